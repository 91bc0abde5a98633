/*
 * Checks the pictures built into the program by loading them and looking at their pixels. The data
 * functions build the rows that Qt Test hands to the test of the same name through QFETCH; the
 * paths come from real forms, style texts, application sheets and lists written out here. The
 * pixel tests then compare sizes, opacity and colours, and differingShare supplies the measure for
 * telling two pictures apart. The last test works out the contrast between logo and header
 * directly from their colours.
 */
#include "MiniWindowTestKit.h"

#include "miniwindow/MiniForm.h"
#include "miniwindow/MiniRightForm.h"
#include "miniwindow/SideFormStyles.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QtMath>
#include <QtTest>

// The pictures the side forms, their style texts and the application style
// sheets name, and the difference between a normal and an "error" picture.
class TestMiniWindowPictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyNamedPictureIsBuiltIn_data();
    void everyNamedPictureIsBuiltIn();
    void blocksAreOpaque_data();
    void blocksAreOpaque();
    void disconnectedPicturesDiffer_data();
    void disconnectedPicturesDiffer();
    void batteryLevelsDiffer();
    void disconnectedLogoReadsOnItsHeader();
};

namespace {

// Tests append file names straight to this prefix, so the closing slash has to stay.
const QString kWidget = QStringLiteral(":/Images/widget/Images/widget/");

QStringList picturesIn(const QString &text)
{
    // Captures what stands between the brackets: "url( :/a.png )" gives ":/a.png" after trimming.
    // At least one character is required, so "url()" does not match at all, while "url( )" matches
    // and yields an empty string.
    static const QRegularExpression url(QStringLiteral("url\\(([^)]+)\\)"));
    QStringList found;
    for (auto it = url.globalMatch(text); it.hasNext();)
        found << it.next().captured(1).trimmed();
    return found;
}

// A path that cannot be opened gives a null string, in which picturesIn finds nothing.
QString resourceText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Share of pixels whose colour differs noticeably.
double differingShare(const QImage &a, const QImage &b)
{
    // One common format makes the channel values comparable. The loops take their bounds from the
    // first picture, so the second must be at least as large. A null first picture would end in
    // 0.0 / 0, which is NaN and fails any >= or > check.
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QColor p = left.pixelColor(x, y);
            const QColor q = right.pixelColor(x, y);
            const int distance = qAbs(p.red() - q.red()) + qAbs(p.green() - q.green()) + qAbs(p.blue() - q.blue())
                + qAbs(p.alpha() - q.alpha());
            // The distance adds up four channels. Red, green and blue each off by 20 make 60 and
            // do not count; each off by 21 make 63 and do.
            if (distance > 60)
                ++differing;
        }
    }
    return double(differing) / (left.width() * left.height());
}

} // namespace

void TestMiniWindowPictures::initTestCase()
{
    MiniWindowTestKit::freshSettings();
}

void TestMiniWindowPictures::everyNamedPictureIsBuiltIn_data()
{
    QTest::addColumn<QString>("path");
    // Many widgets may name the same picture. The set keeps one row for each path, because the
    // path is also the row's name.
    QSet<QString> paths;
    MiniForm left;
    MiniRightForm right;
    // The casts give both list elements one type, which the braced list needs for its element type
    // to be deduced.
    for (QWidget *form : {static_cast<QWidget *>(&left), static_cast<QWidget *>(&right)}) {
        for (QWidget *widget : MiniWindowTestKit::widgetTree(form)) {
            for (const QString &path : picturesIn(widget->styleSheet()))
                paths.insert(path);
        }
    }
    // A form's widgets carry just the styles of the state it was built in. These texts add the
    // pictures for both sides and both layout directions.
    const QString styleTexts[] = {SideFormStyles::leftStrip(), SideFormStyles::rightStrip(),
                                  SideFormStyles::panelSwitch(QString()),
                                  SideFormStyles::panelSwitch(QStringLiteral("RTL/")),
                                  SideFormStyles::plainTranslationArrow(), SideFormStyles::mirroredTranslationArrow(),
                                  resourceText(QStringLiteral(":/StyleSheetLTR.qss")),
                                  resourceText(QStringLiteral(":/StyleSheetRTL.qss"))};
    for (const QString &text : styleTexts) {
        for (const QString &path : picturesIn(text))
            paths.insert(path);
    }
    for (const char *name : {"error.png", "help-activated.png", "hand-icon.png", "battery-2.png", "battery-3.png",
                             "battery-4.png", "battery-5.png", "battery-6.png"})
        paths.insert(kWidget + QLatin1String(name));
    for (const char *name : {"Text_Small_White", "Translate_Mid_white", "Image_Small_White", "Numbers_Small_White",
                             "Tables_Small_White", "Barcode_Small_White"})
        paths.insert(QStringLiteral(":/Images/Icons/Images/icon/%1.png").arg(QLatin1String(name)));
    paths.remove(QString()); // "url()" clears a picture
    // A QSet has no fixed order, so the paths are sorted to keep the rows in the same order from
    // run to run.
    QStringList sorted = paths.values();
    sorted.sort();
    // Guards the search itself. The names written out above come to 14, so if the forms and sheets
    // yielded nothing the test would otherwise pass on those few.
    QVERIFY(sorted.size() > 50);
    for (const QString &path : qAsConst(sorted))
        QTest::newRow(qPrintable(path)) << path;
}

void TestMiniWindowPictures::everyNamedPictureIsBuiltIn()
{
    QFETCH(QString, path);
    QImageReader reader(path);
    // canRead only looks whether the data seems to be a known image format and gives a reason if
    // not. The full read below also catches a picture that starts well but cannot be decoded.
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    QVERIFY(!reader.read().isNull());
}

void TestMiniWindowPictures::blocksAreOpaque_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    const QString content = QStringLiteral(":/Images/content/Images/content/");
    QTest::newRow("strip left") << kWidget + "LTR/widget-mini-mode-LTR.png" << QSize(73, 45);
    QTest::newRow("strip right") << kWidget + "RTL/widget-mini-mode-RTL.png" << QSize(73, 45);
    // The header and strip sizes equal the minimum sizes tst_sideforms.cpp expects of frameMain
    // and miniFrame, so a redrawn picture of another size has to change there too.
    QTest::newRow("header left") << kWidget + "LTR/widget-normal-mode-LTR.png" << QSize(210, 122);
    QTest::newRow("header right") << kWidget + "RTL/widget-normal-mode-RTL.png" << QSize(212, 122);
    QTest::newRow("block end left") << content + "LTR/content-background-end-LTR.png" << QSize(38, 122);
    QTest::newRow("block end right") << content + "RTL/content-background-end-RTL.png" << QSize(41, 122);
}

// The window's shape follows these blocks: a transparent pixel in them would
// show black where no compositor runs.
void TestMiniWindowPictures::blocksAreOpaque()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image(path);
    // Comes before the pixels for a reason: a picture that fails to load has size 0 x 0, and the
    // loops below would then check nothing and pass.
    QCOMPARE(image.size(), size);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(qAlpha(image.pixel(x, y)), 255);
    }
}

void TestMiniWindowPictures::disconnectedPicturesDiffer_data()
{
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("disconnected");
    // The smallest share of pixels that must differ. A strip of 73 x 45 has 3285 pixels, so 0.8
    // asks for 2628 of them, while pictures that change in a small part get a low share.
    QTest::addColumn<double>("share");
    QTest::newRow("strip left") << "LTR/widget-mini-mode-LTR.png" << "LTR/widget-mini-disconnected.png" << 0.8;
    QTest::newRow("strip right") << "RTL/widget-mini-mode-RTL.png" << "RTL/widget-mini-disconnected.png" << 0.8;
    QTest::newRow("strip right flipped")
        << "LTR/widget-mini-mode-LTR.png" << "RTL/widget-mini-disconnected-flip.png" << 0.8;
    QTest::newRow("header left") << "LTR/widget-normal-mode-LTR.png" << "LTR/widget-normal-mode-disconnected-LTR.png"
                                 << 0.8;
    QTest::newRow("header right") << "RTL/widget-normal-mode-RTL.png"
                                  << "RTL/widget-normal-mode-disconnected-RTL.png" << 0.8;
    QTest::newRow("logo") << "logo-blue.png" << "logo-disconnected.png" << 0.1;
    QTest::newRow("switch") << "switch-quovi.png" << "switch-quovi-disconnected.png" << 0.05;
    QTest::newRow("switch other apps") << "switch-otherapps.png" << "switch-otherapps-disconnected.png" << 0.05;
    QTest::newRow("switch right") << "RTL/switch-quovi.png" << "RTL/switch-quovi-disconnected.png" << 0.05;
    QTest::newRow("switch right other apps")
        << "RTL/switch-otherapps.png" << "RTL/switch-otherapps-disconnected.png" << 0.05;
    QTest::newRow("tips") << "tips-btn.png" << "DIS-TIPS-DISCO.png" << 0.05;
    QTest::newRow("help and alert") << "help.png" << "error.png" << 0.3;
}

void TestMiniWindowPictures::disconnectedPicturesDiffer()
{
    QFETCH(QString, normal);
    QFETCH(QString, disconnected);
    QFETCH(double, share);
    const QImage a(kWidget + normal);
    const QImage b(kWidget + disconnected);
    // Two null pictures have equal sizes, so the size check alone would not notice that both are
    // missing.
    QVERIFY(!a.isNull() && !b.isNull());
    QCOMPARE(a.size(), b.size());
    QVERIFY2(differingShare(a, b) >= share, qPrintable(QString::number(differingShare(a, b))));
}

void TestMiniWindowPictures::batteryLevelsDiffer()
{
    // Compares neighbouring levels, from 1 with 2 up to 5 with 6. A picture has 12 x 18 = 216
    // pixels, so a share above 0.05 means at least 11 differing pixels.
    for (int level = 1; level < 6; ++level) {
        const QImage fuller(kWidget + QStringLiteral("battery-%1.png").arg(level));
        const QImage emptier(kWidget + QStringLiteral("battery-%1.png").arg(level + 1));
        QCOMPARE(fuller.size(), QSize(12, 18));
        QVERIFY(differingShare(fuller, emptier) > 0.05);
    }
}

// The product's name on the grey header of a window without a scanner reads
// at 4.5:1 at least (WCAG 2, level AA), as the header's own texts do.
void TestMiniWindowPictures::disconnectedLogoReadsOnItsHeader()
{
    const QImage header(kWidget + QStringLiteral("LTR/widget-normal-mode-disconnected-LTR.png"));
    const QImage logo(kWidget + QStringLiteral("logo-disconnected.png"));
    QVERIFY(!header.isNull() && !logo.isNull());
    // Relative luminance: each channel is turned from its sRGB value into linear light, then
    // weighted. Black gives 0 and white gives 1.
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](qreal c) { return c <= 0.03928 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    // One pixel near the top of the middle column stands for the header's whole ground.
    const QColor ground = header.pixelColor(header.width() / 2, 5);
    // Starts at the largest possible ratio, white on black: (1 + 0.05) / (0 + 0.05) = 21. Each
    // opaque logo pixel can only lower it.
    qreal least = 21;
    for (int y = 0; y < logo.height(); ++y) {
        for (int x = 0; x < logo.width(); ++x) {
            const QColor ink = logo.pixelColor(x, y);
            // Partly transparent pixels are the soft edges of the letters. They blend into the
            // header, so their stored colour is not the one a reader sees.
            if (ink.alpha() < 255)
                continue;
            const qreal a = luminance(ink);
            const qreal b = luminance(ground);
            // Putting the lighter value on top keeps the ratio at 1 or more whichever of the two
            // is lighter.
            least = qMin(least, (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05));
        }
    }
    QVERIFY2(least >= 4.5, qPrintable(QStringLiteral("%1:1 on %2").arg(least).arg(ground.name())));
}

QTEST_MAIN(TestMiniWindowPictures)
#include "tst_miniwindowpictures.moc"
