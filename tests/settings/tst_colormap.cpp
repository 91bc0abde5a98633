/*
 * Parses one colour-map text and checks the resulting table, the place where the parser leaves the
 * reader, and the replacement of tokens in style texts. The table leads from a token to a brand
 * and from there to an entry with its colour. parse() gives the substitution rows their table,
 * while the last test sends the same text through readXml().
 */
#include "settings/GlobalSettings.h"

#include <QtTest>

namespace {
// Mixes good entries with ones to be passed over: a brand outside any ColorMap, a comment, a
// ColorMap without a value, and children with "value" in place of "color". Four tokens remain, as
// ICON_PADDING_LEFT comes twice. The second root, Settings, lets the tests see what happens after
// the map's end.
const char *const COLOR_MAPS = R"(<ColorMaps>
 <kavri color="#000000"/>
 <!-- colours -->
 <ColorMap value="#COLMAP_B">
  <kavri color="#2c3d4c"/>
  <kavriLux color="#2c3d4c"/>
  <lintervale color="#ff3b00"/>
 </ColorMap>
 <ColorMap value="#COLMAP_J">
  <kavri color="#b0b0b0"/><kavriLux color="#b0b0b0"/><lintervale color="#b0b0b0"/>
 </ColorMap>
 <ColorMap value="Images/tour/PairingAnimationTrans.gif">
  <kavri value="Images/tour/PairingAnimationTrans.gif"/>
  <kavriLux color="Images/tour/bluetooth-animation-placement.png"/>
  <lintervale value="Images/tour/PairingAnimationTransRED.gif"/>
 </ColorMap>
 <ColorMap><kavri color="#111111"/></ColorMap>
 <ColorMap value="ICON_PADDING_LEFT"><kavri color="80px"/></ColorMap>
 <ColorMap value="ICON_PADDING_LEFT"><kavri color="81px"/></ColorMap>
</ColorMaps>
<Settings/>)";

ColorMapTable parse()
{
    QXmlStreamReader reader{QString::fromUtf8(COLOR_MAPS)};
    // Moves from the start of the text onto ColorMaps, which is where parseColorMap() is called
    // from.
    reader.readNextStartElement();
    return GlobalSettings::parseColorMap(reader);
}
} // namespace

class TestColorMap : public QObject
{
    Q_OBJECT
private slots:
    void parsing();
    void stopsAtTheEndOfColorMaps();
    void substitution_data();
    void substitution();
    void readerReplacesTheMap();
};

void TestColorMap::parsing()
{
    const ColorMapTable map = parse();
    // The keys come sorted, not in the order of the text: "#" sorts before letters, and "IC"
    // before "Im".
    QCOMPARE(map.keys(), QStringList({"#COLMAP_B", "#COLMAP_J", "ICON_PADDING_LEFT",
                                      "Images/tour/PairingAnimationTrans.gif"}));
    QCOMPARE(map.value("#COLMAP_B").value("lintervale").color, QString("#ff3b00"));
    // Each entry repeats the brand and token it is filed under.
    QCOMPARE(map.value("#COLMAP_B").value("kavri").brand, QString("kavri"));
    QCOMPARE(map.value("#COLMAP_B").value("kavri").token, QString("#COLMAP_B"));
    QCOMPARE(map.value("ICON_PADDING_LEFT").value("kavri").color, QString("81px")); // the later entry wins
    // children without "color" contribute nothing
    QCOMPARE(map.value("Images/tour/PairingAnimationTrans.gif").keys(), QStringList{"kavriLux"});
    for (const char *brand : {"kavri", "kavriLux", "lintervale"})
        QCOMPARE(map.value("#COLMAP_J").value(brand).color, QString("#b0b0b0"));
}

void TestColorMap::stopsAtTheEndOfColorMaps()
{
    QXmlStreamReader reader{QString::fromUtf8(COLOR_MAPS)};
    reader.readNextStartElement();
    GlobalSettings::parseColorMap(reader);
    // The reader rests on the closing tag, so a caller can go on with the element that follows.
    QVERIFY(reader.isEndElement());
    QCOMPARE(reader.name(), QLatin1String("ColorMaps"));
}

void TestColorMap::substitution_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The expected values are those of the kavri brand: #COLMAP_B becomes #2c3d4c, not the #ff3b00
    // of lintervale.
    QTest::newRow("colour") << "color:#COLMAP_B;" << "color:#2c3d4c;";
    // #COLMAP_J stands in the text twice, and both places must change.
    QTest::newRow("two tokens") << "a:#COLMAP_J; b:#COLMAP_B; c:#COLMAP_J"
                                << "a:#b0b0b0; b:#2c3d4c; c:#b0b0b0";
    QTest::newRow("the later of two tokens alike") << "color:#COLMAP_J;" << "color:#b0b0b0;";
    QTest::newRow("tokens of two kinds") << "color:#COLMAP_J; padding-left:ICON_PADDING_LEFT;"
                                         << "color:#b0b0b0; padding-left:81px;";
    QTest::newRow("lower case stays") << "color:#colmap_b;" << "color:#colmap_b;";
    QTest::newRow("no token") << "QLabel { margin: 2px; }" << "QLabel { margin: 2px; }";
    // This token is in the table, but only with an entry for kavriLux. The text must stay as it is
    // instead of losing the path to an empty value.
    QTest::newRow("token without this edition's value stays")
        << "image: url(:/Images/tour/PairingAnimationTrans.gif);"
        << "image: url(:/Images/tour/PairingAnimationTrans.gif);";
}

void TestColorMap::substitution()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(GlobalSettings::applyColorMap(text, parse()), expected);
}

void TestColorMap::readerReplacesTheMap()
{
    GlobalSettings settings;
    QXmlStreamReader reader{QString::fromUtf8(COLOR_MAPS)};
    // the text has a second root: the reader applies what came before
    QVERIFY(!settings.readXml(reader));
    // The four tokens are the two colours, the padding, counted once, and the image path.
    QCOMPARE(settings.getColorMap().size(), 4);
}

QTEST_GUILESS_MAIN(TestColorMap)
#include "tst_colormap.moc"
