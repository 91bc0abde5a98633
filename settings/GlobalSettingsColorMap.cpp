// Colour map of GlobalSettings.
#include "settings/GlobalSettings.h"
#include "settings/SettingsFileStore.h"

#include <QXmlStreamReader>

namespace {
const QString EDITION_KEY = QStringLiteral("kavri");
// Tokens sharing this many first characters (the colours' "#COLMAP_", the
// pictures' folders) form one run of the sorted map.
constexpr int kTokenRunLength = 8;
}

ColorMapTable GlobalSettings::parseColorMap(QXmlStreamReader &reader)
{
    ColorMapTable map;
    const QString containerName = reader.name().toString();
    QString token;
    while (!reader.atEnd() && !reader.hasError()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QXmlStreamAttributes attributes = reader.attributes();
            if (reader.name() == QLatin1String("ColorMap")) {
                token = attributes.value(QLatin1String("value")).toString();
            } else if (attributes.hasAttribute(QLatin1String("color")) && !token.isEmpty()) {
                const QString brand = reader.name().toString();
                map[token].insert(brand, ColorMap{token, attributes.value(QLatin1String("color")).toString(), brand});
            }
        }
        if (reader.name() == containerName)
            break;
    }
    return map;
}

ColorMapTable GlobalSettings::getColorMap()
{
    // Only the built-in map exists, and the style is applied before the
    // settings folders are known: no folder is involved.
    if (m_ColorMap.isEmpty()) {
        bool ok = false;
        QXmlStreamReader reader(SettingsFileStore::resourceText(QStringLiteral(":/ColorMapper.xml"), &ok));
        if (ok)
            readXml(reader);
    }
    return m_ColorMap;
}

// A token without a value for this edition stays in the text: blanking it
// would lose picture paths that are themselves tokens. Every widget's
// texts pass here at each restyle and few hold a token: looking for one
// costs much less than a replacement that finds nothing, and a text without
// the beginning of a run of tokens rules out the whole run at once.
QString GlobalSettings::applyColorMap(QString text, const ColorMapTable &map)
{
    if (text.isEmpty())
        return text;
    QStringRef runStart;
    bool runInText = false;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const QStringRef start = it.key().leftRef(kTokenRunLength);
        if (start != runStart) {
            runStart = start;
            runInText = text.contains(start);
        }
        if (!runInText || !text.contains(it.key()))
            continue;
        const auto entry = it.value().constFind(EDITION_KEY);
        if (entry != it.value().constEnd())
            text.replace(it.key(), entry.value().color);
    }
    return text;
}
