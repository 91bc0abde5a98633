/*
 * Builds the text key of a scan counter; the count itself stays out of it, and without a
 * translation language langTo is written empty.
 */
#include "settings/ScanStatistic.h"

ScanStatistic::ScanStatistic(const QString &type, const QString &langFrom, const QString &langTo, bool hasLangTo,
                             bool isSayAloud, int count)
    : type(type)
    , langFrom(langFrom)
    , langTo(langTo)
    , isSayAloud(isSayAloud)
    , hasLangTo(hasLangTo)
    , count(count)
{
}

QString ScanStatistic::toString() const
{
    // Filling all places in one call keeps a "%1" inside a value from being replaced.
    return QStringLiteral("scan type=\"%3\" langFrom=\"%1\" langTo=\"%2\" isSayAloud=\"%4\"")
        .arg(langFrom, hasLangTo ? langTo : QString(), type, QString::number(isSayAloud ? 1 : 0));
}
