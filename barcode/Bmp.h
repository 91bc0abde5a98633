#pragma once

// Uncompressed BMP writing and BMP reading (1, 4, 8, 24 and 32 bits per
// pixel; RLE4 and RLE8) for the barcode library, which hands its synthetic
// images to the OCR engine as BMP files. Integers in the files are
// little-endian.

#include <cstdio>

enum BmpPictureType {
    BMP_PICTURE_INDEXED = 0, // 8-bit indices into the three colour maps
    BMP_PICTURE_RGB = 1,     // red, green, blue bytes per pixel, rows without padding
    BMP_PICTURE_RGB_32 = 9,  // held as BMP_PICTURE_RGB; written and read as 32 bits per pixel
};

enum BmpColourStyle {
    BMP_STYLE_FULL_COLOUR = 0,
    BMP_STYLE_GREYSCALE = 1,
    BMP_STYLE_BLACK_AND_WHITE = 2,
};

// The format code LoadBMP records for a BMP file.
constexpr int BMP_FORMAT_CODE = 6;

// A picture read by LoadBMP.
struct PICINFO
{
    // width x height bytes (indexed) or width x height x 3 (RGB), rows from
    // the top; allocated with malloc and the caller's to free.
    unsigned char *pixels;
    int width;
    int height;
    int type; // a BmpPictureType
    unsigned char red[256];
    unsigned char green[256];
    unsigned char blue[256];
    int normalWidth;
    int normalHeight;
    int format;     // BMP_FORMAT_CODE
    int colourType; // 0
    char fullInfo[128];
    char shortInfo[128];
    char *comment; // null
    int bitDepth;  // bits per pixel in the file
};

// Writes the width x height picture to file as an uncompressed BMP, bottom
// row first. Indexed pictures get a palette of their distinct colours and 1,
// 4 or 8 bits per pixel (1 for BMP_STYLE_BLACK_AND_WHITE: the lowest bit of
// each index); RGB pictures 24 bits, or an 8-bit grey palette with
// BMP_STYLE_GREYSCALE; BMP_PICTURE_RGB_32 32 bits. red, green, blue and
// colourCount (at most 256 are used) matter only for indexed pictures.
// Returns 0, or -1 when the stream failed or the arguments describe no
// picture (nothing is written then).
int WriteBMP(FILE *file, const unsigned char *picture, int pictureType, int width, int height,
             const unsigned char *red, const unsigned char *green, const unsigned char *blue, int colourCount,
             int colourStyle);

// Reads the BMP file at path into picture; 1 on success, 0 when the file
// does not open or is not a BMP this reader takes (the reason goes to
// standard output). A file that ends early loads with the rows read so far.
// Files stored top row first, and palettes of more than 256 colours, are
// refused.
int LoadBMP(const char *path, PICINFO *picture);

// Four bytes of file, least significant first.
int getint(FILE *file);
// Writes value to file as four bytes, least significant first.
void putint(FILE *file, int value);

// The part of path after its last backslash, at most 999 characters, in
// storage that the next call overwrites.
const char *BaseName(const char *path);

// fopen.
FILE *xv_fopen(const char *name, const char *mode);
