#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// Pen strips made at test time from a barcode that zint draws: the code's
// bars and spaces as bands that cross the strip, slanted as the pen moves
// unevenly along them. Rows an identifier never reads carry noise and the
// row padding is black, so reading either shows in the result.
namespace BarcodeStrips {

// The widths of the bars and spaces (the first a bar) of the code zint
// draws for symbology (zint's name, e.g. "EANX") and data, module pixels per
// module; empty when zint fails.
QVector<int> codeRuns(const QString &symbology, const QString &data, int module);

struct Strip
{
    int width = 0;
    int height = 0;
    int padding = 0;
    QByteArray pixels; // stride x height bytes

    int stride() const;
    unsigned char *data() { return reinterpret_cast<unsigned char *>(pixels.data()); }
};

// A strip in which row line, read from the left, crosses the code's bands
// one after the other, each band as high in that column as its width.
Strip rowStrip(const QVector<int> &runs, int height, int line, quint32 seed);
// A strip whose columns, read upwards from row end - 1 to row start, show
// successive stretches of the code, the first column at the first black
// pixel of row end - 1 starting with the code's first bar, the last as the
// white after the code's end reaches row start (the pen lifted there).
Strip columnStrip(const QVector<int> &runs, int height, int start, int end, quint32 seed);
// The strip mirrored left to right, for identifiers that read leftwards.
Strip mirrored(const Strip &strip);
// Every white sample given a random value from 1 to 255.
void greyWhites(Strip &strip, quint32 seed);

// The runs of the first row of a synthetic image, the first one white.
QVector<int> imageRuns(const unsigned char *image, int width);
// Whether all height rows of the image equal its first.
bool rowsEqual(const unsigned char *image, int width, int height);

} // namespace BarcodeStrips
