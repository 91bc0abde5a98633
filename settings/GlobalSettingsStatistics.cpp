// Scan counters of GlobalSettings.
#include "settings/GlobalSettings.h"

#include <QXmlStreamReader>

namespace {
// The counted scan types by name; other types are not counted.
QString scanTypeName(ScanType type)
{
    switch (type) {
    case SCAN_TEXT:
        return QStringLiteral("Text");
    case SCAN_SINGLE_WORD:
        return QStringLiteral("SingleWord");
    case SCAN_IMAGE:
        return QStringLiteral("Image");
    case SCAN_NUMBERS:
        return QStringLiteral("Numbers");
    case SCAN_TABLE:
        return QStringLiteral("Table");
    case SCAN_BARCODE:
        return QStringLiteral("Barcode");
    default:
        return QString();
    }
}

int attributeInt(const QXmlStreamAttributes &attributes, const QString &name)
{
    return attributes.value(name).toInt();
}
} // namespace

void GlobalSettings::addScanStats(ScanType scanType, const EngineLanguageMeta &langFrom, const LanguageMeta &langTo,
                                  bool isTranslate, bool isSayAloud)
{
    const QString type = scanTypeName(scanType);
    if (type.isEmpty())
        return;
    // Number and barcode scans take no target language even when isTranslate is set, so langTo is
    // ignored for them.
    const bool untranslated = !isTranslate || scanType == SCAN_NUMBERS || scanType == SCAN_BARCODE;
    const QString to = untranslated ? QString() : langTo.id;
    const ScanStatistic counter(type, langFrom.id, to, !to.isEmpty(), isSayAloud, 1);
    // The key must not vary with count: a counter that the settings reader stored with count 7 has
    // to be found by the one built here with count 1.
    const QString key = counter.toString();
    auto it = m_ScanStatistics.find(key);
    if (it != m_ScanStatistics.end())
        ++it.value().count;
    else
        m_ScanStatistics.insert(key, counter);
}

void GlobalSettings::resetStatistics()
{
    // The entries stay in place at 0. The next matching scan raises one to 1, and writeStatistics
    // leaves out those still at 0.
    for (auto it = m_ScanStatistics.begin(); it != m_ScanStatistics.end(); ++it)
        it.value().count = 0;
}

void GlobalSettings::sendStatistics()
{
    // The list also holds counters that resetStatistics has set to 0.
    emit sendStatistics(m_ScanStatistics.values());
}

ScanStatistic GlobalSettings::parseStatistic(QXmlStreamReader &reader)
{
    if (!reader.isStartElement())
        return ScanStatistic();
    const QXmlStreamAttributes attributes = reader.attributes();
    // Whether there is a target language is not stored as an attribute of its own. An empty or
    // absent langTo means none, which matches what writeStatistics writes for such a counter.
    const QString langTo = attributes.value(QLatin1String("langTo")).toString();
    return ScanStatistic(attributes.value(QLatin1String("type")).toString(),
                         attributes.value(QLatin1String("langFrom")).toString(), langTo, !langTo.isEmpty(),
                         attributeInt(attributes, QStringLiteral("isSayAloud")) != 0,
                         attributeInt(attributes, QStringLiteral("count")));
}
