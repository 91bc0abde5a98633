/*
 * Checks that each listed picture can be read from its resource path, has the pixel size given for
 * it and is, or is not, an animation. The data function supplies path, size and flag, and the test
 * function runs once for each row with a QImageReader of its own. No widget is made, so a main
 * without a GUI is enough.
 */
#include "resources/QuoviResources.h"

#include <QImageReader>
#include <QtTest>

// The pictures the widgets and popups load by resource path, at the sizes
// their forms and drawing code are laid out for.
class TestPictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pictureIsBuiltIn_data();
    void pictureIsBuiltIn();
};

void TestPictures::initTestCase()
{
    // Has to run before the rows, because Qt resolves paths that start with a colon only among
    // registered resources.
    initQuoviResources();
}

void TestPictures::pictureIsBuiltIn_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("animated");
    // The folder occurs twice in the path, as in the single rows further down; the file name is
    // appended to it unchanged.
    const QString balloon = QStringLiteral(":/Images/notificationAndtooltip/Images/notificationAndtooltip/");
    // The sizes have to fit together: the pieces along the top are 17 high, those along the bottom
    // 7, and the side pieces 8 wide. Each name serves both as the end of the path and as the row's
    // name, so its spelling must match the resource exactly.
    const struct {
        const char *name;
        QSize size;
    } pieces[] = {
        {"top_treangle.png", QSize(23, 17)}, {"top_middle.png", QSize(1, 17)},  {"top_left.png", QSize(8, 17)},
        {"top_right.png", QSize(8, 17)},     {"left_middle.png", QSize(8, 2)},  {"right_middle.png", QSize(8, 2)},
        {"bottom_left.png", QSize(8, 7)},    {"right_bottom.png", QSize(8, 7)}, {"bottop_middle.png", QSize(1, 7)},
    };
    for (const auto &piece : pieces)
        QTest::newRow(piece.name) << balloon + QLatin1String(piece.name) << piece.size << false;

    QTest::newRow("splash background") << QStringLiteral(":/Images/Splash/Images/Splash/splash-bg-qv.png")
                                       << QSize(581, 320) << false;
    QTest::newRow("splash loading bar") << QStringLiteral(":/Images/Splash/Images/Splash/loading-animation-qv.gif")
                                        << QSize(490, 4) << true;
    QTest::newRow("loading bar style")
        << QStringLiteral(":/Images/tour/Images/tour/loading-animation-red.gif") << QSize(490, 4) << true;
    QTest::newRow("scan tip left") << QStringLiteral(":/Images/MessageForm/Images/MessageForm/BG-left.png")
                                   << QSize(17, 80) << false;
    QTest::newRow("scan tip right") << QStringLiteral(":/Images/MessageForm/Images/MessageForm/BG-right.png")
                                    << QSize(17, 80) << false;
    QTest::newRow("scan tip middle") << QStringLiteral(":/Images/MessageForm/Images/MessageForm/BG-middle.png")
                                     << QSize(8, 80) << false;
    QTest::newRow("scan tip icon") << QStringLiteral(":/Images/MessageForm/Images/MessageForm/QV_msg_icon.png")
                                   << QSize(57, 57) << false;
    QTest::newRow("error book") << QStringLiteral(":/Images/Icons/Images/icon/error_book_KAVRI.png")
                                << QSize(160, 140) << false;
    QTest::newRow("link arrow") << QStringLiteral(":/Images/Icons/Images/icon/up_arrow_KAVRI.png") << QSize(14, 14)
                                << false;
    QTest::newRow("close cross") << QStringLiteral(":/Images/quickstart/Images/quickstart/quick-start-x-close.png")
                                 << QSize(16, 16) << false;
}

void TestPictures::pictureIsBuiltIn()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, animated);
    QImageReader reader(path);
    // Fails for a path that does not exist as well as for data no image plugin can decode; the
    // printed error string tells the two apart.
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    QCOMPARE(reader.size(), size);
    // Both halves are needed: a format that can animate may still hold a single frame, and such a
    // file counts as a still picture here.
    QCOMPARE(reader.supportsAnimation() && reader.imageCount() > 1, animated);
}

QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
