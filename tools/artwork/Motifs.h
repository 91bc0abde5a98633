#pragma once

class QPainter;

// The program's motif: a pen scanning a line of text, in white, drawn in a
// 56 x 56 box at the painter's origin. Callers scale and translate.
void paintScanMotif(QPainter &painter);
