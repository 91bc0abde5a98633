#pragma once

#include <QMap>
#include <QString>

// The value of one colour-map token for one edition key.
struct ColorMap
{
    QString token; // the token as it stands in style texts, e.g. "#COLMAP_B"
    QString color; // its value for the edition: a colour, a size or an image path
    QString brand; // the edition key, e.g. "kavri"
};

// Token -> edition key -> value, both levels in ascending text order.
using ColorMapTable = QMap<QString, QMap<QString, ColorMap>>;
