#pragma once

// The entry points of libBarcodeProbe. A host program that holds a scanned
// pen strip showing a barcode, and an OCR engine instance with a
// page-recognition object, asks the library for the barcode's text. The
// library turns the strip into clean synthetic barcode images, one per
// identifier (BarcodeIdentifierFactory), writes each to the temporary BMP
// file "<XDG data home>/Quovi 7/tmp/barcode.bmp" and has the engine read
// it; the first image that yields text ends the search.
//
// There are no threads or locks: calls must not overlap, in one process or
// several (the identifiers and the temporary file are shared). Diagnostics
// go to standard output.

#include "platform/Ravex.h"

extern "C" {

// Reads a barcode from the strip: height rows of width 8-bit samples, each
// row padded to a multiple of padding (no padding when padding <= 0); 0 is
// black, anything else white. The strip is binarised in place (padding
// untouched). outText must hold 101 wide characters.
// Returns 1 with the text (at most 100 characters, each a UTF-16 unit of
// the engine's result) in outText, followed by 0, and its length in
// *outLength. Returns 0 with *outLength 0 and outText untouched when no
// identifier's image yielded text, when a result was longer than 100
// characters, or when the arguments describe no strip (null pointers,
// width <= 0, height < 0, a stride beyond int).
int BarcodeProbe(RAVEX::CPageRecognition *recognition, RAVEX::CRAVEX *sdk, wchar_t *outText, int *outLength,
                 unsigned char *image, int width, int height, int padding);

// Writes the width x height synthetic image (8-bit, rows without padding)
// to the temporary BMP file and has recognition read its barcodes on a page
// of sdk. Appends every result's text to outText from index *outLength on,
// advancing *outLength (no terminator; the caller provides room for all
// results), and sets *outValue from each result read (the last wins;
// untouched when none). Returns 0 after a completed recognition, -1 when the
// engine threw (printed by ShowException), when the temporary file could
// not be written, or for null pointers or an empty image.
int RunOcr(RAVEX::CPageRecognition *recognition, RAVEX::CRAVEX *sdk, const unsigned char *image, int width,
           int height, wchar_t *outText, int *outLength, int *outValue);

// "6.0".
const char *GetBarcodeProbeVersion();

// Prints the engine's exception to standard output; returns the character
// count of the last piece printed.
int ShowException(const RAVEX::CRAVEXException *exception);
}
