#pragma once

// File-to-file JBIG85 (ITU-T T.85) coding of the pen's bi-level strip images
// over jbigkit. A strip is an 8-bit image of 128 rows, one byte per pixel,
// row after row; only the value 255 is a set pixel. The JBIG image is the
// strip transposed: JBIG line i is strip column i, its pixel j is row j.
//
// Messages go to standard output; the system's reason for a failed file
// operation follows on standard error. Every call keeps its buffers, coder
// state and streams to itself, so calls on different files may run on
// several threads at once.

#include <cstdint>
#include <sys/types.h>

struct jbg85_dec_state;

// Line count at which line_out asks the decoder to pause; 0 means never.
extern std::uint64_t ymax;
// Kept for the library's existing users; nothing here reads them.
extern std::int32_t ypos_error;
extern off_t ypos;
extern std::uint64_t y_0;
extern const char *progname;

// Allocates size bytes with malloc; on failure prints a message and returns
// null. The caller releases the block with free.
char *checkedmalloc(unsigned long size);

// Always 0: the coder keeps no buffer between calls.
int get_currentJBig85BufferLength();
int get_maxJBig85BufferLength();

// Packs the 128 pixels at image[start + j * step] (j = 0 .. 127) into the
// 16 bytes at line, pixel 0 in bit 7 of byte 0, 1 for a pixel of 255.
void getBitsLineFromImage(unsigned char *line, int start, int step, unsigned char *image);

// Writes the width x height strip as a JBIG85 file (lines per stripe 35,
// largest template offset 127, typical prediction on) to path, or to
// standard output when path is null. Only strips of 128 rows are accepted:
// any other height returns 1 and writes nothing. 0 on success, 1 on failure.
int JBig85Compress(int width, int height, unsigned char *image, char *path);

// Decodes the JBIG85 file inPath (standard input when null) into a raw line
// file outPath (standard output when null): every decoded line as
// ceil(width / 8) bytes, first pixel in bit 7, no header. 0 on success,
// 1 on failure; lines written before a failure stay in the output.
int JBig85Expand(char *inPath, char *outPath);

// The decoder's line callback: writes the len bytes at start to the FILE
// given as file and returns 1 (pause) when y + 1 equals ymax, else 0.
int line_out(const jbg85_dec_state *state, unsigned char *start, unsigned long len,
             unsigned long y, void *file);

// Reads a raw line file of 16-byte lines into image as an 8-bit picture of
// n columns (n = number of complete lines) and height rows: line j becomes
// column j, its first pixel the bottom row. image must hold width x height
// bytes and 1 <= height <= 128. Returns 1 and sets width to n when the
// picture was read (an empty file leaves image untouched and width 0).
// Returns 0 and sets width and height to 0 when the file cannot be opened
// or does not fit: more lines than width, or more than height * 1875 / 16.
int GetImageFromFile(char *path, unsigned char *image, int &width, int &height);
