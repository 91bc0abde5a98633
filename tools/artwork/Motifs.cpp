/*
 * Draws two text bars and a tilted pen above them, then restores the painter's state.
 */
#include "Motifs.h"

#include "Palette.h"

#include <QPainter>
#include <QPainterPath>

void paintScanMotif(QPainter &painter)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::white());
    painter.drawRoundedRect(QRectF(12, 36, 32, 4), 2, 2);
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.drawRoundedRect(QRectF(12, 44, 20, 4), 2, 2);

    // The origin moves to the pen's tip, so the tilt turns about (30, 34), just above the upper
    // bar's top at y 36.
    painter.translate(30, 34);
    painter.rotate(35);
    painter.setBrush(Palette::white());
    painter.drawRoundedRect(QRectF(-6, -28, 12, 21), 4, 4);
    QPainterPath tip;
    tip.moveTo(-6, -7.5);
    tip.lineTo(6, -7.5);
    tip.lineTo(2.5, 0);
    tip.lineTo(-2.5, 0);
    tip.closeSubpath();
    painter.drawPath(tip);
    painter.setBrush(Palette::slate());
    painter.drawRect(QRectF(-6, -12, 12, 2.5));
    painter.restore();
}
