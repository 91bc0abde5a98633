/*
 * Checks what a DataReq yields for a scanned item: a picture padded to the width in the settings,
 * or text, either the item's own or its translation. Each test fills a ProcessedImageData, wraps
 * it in a request with a destination language and a flag asking for the translation, and reads the
 * result back. The request shares the item instead of taking a snapshot, which the last tests rely
 * on.
 */
#include "app/QApp.h"
#include "engine/DataReq.h"
#include "settings/GlobalSettings.h"
#include "support/RecordingItemTranslator.h"
#include "support/ScopedProgramObject.h"

#include <QtTest>

namespace {

using Item = QSharedPointer<ProcessedImageData>;

// The pixels are all zero bytes, which come out in the picture as something other than white, so
// the tests can tell image from padding.
Item imageItem(int width, int height, const QString &languageName)
{
    Item item(new ProcessedImageData);
    EngineLanguageMeta language;
    language.name = languageName;
    item->setScanLanguage(language);
    item->setScanType(SCAN_IMAGE);
    const QByteArray pixels(width * height, '\0');
    item->set_ProcessedImage(&pixels, width, height);
    const QString text = QStringLiteral("caption");
    item->set_Text(&text);
    return item;
}

LanguageMeta french()
{
    LanguageMeta meta;
    meta.id = QStringLiteral("fr");
    return meta;
}

// Columns of the picture's middle row that are white.
int whiteColumns(const QImage &picture)
{
    // One row is enough, since the test image is the same in every row.
    int white = 0;
    for (int x = 0; x < picture.width(); ++x)
        white += picture.pixel(x, picture.height() / 2) == qRgb(255, 255, 255) ? 1 : 0;
    return white;
}

} // namespace

class TestDataReq : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void paddedPicture_data();
    void paddedPicture();
    void imageWithTranslationIsText();
    void pageBreak();
    void failedTranslationIsAskedAgain();
    void copiesShareTheItem();
};

void TestDataReq::initTestCase()
{
    QApp::initTypes();
    // The rows of paddedPicture take 4000 as given; another default fails here, and Qt Test then
    // runs none of the tests.
    QCOMPARE(QApp::getSettings()->getPasteImagePadding(), 4000);
}

void TestDataReq::paddedPicture_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("pictureWidth");
    QTest::addColumn<int>("imageX");

    QTest::newRow("left edge") << 300 << QStringLiteral("APP_ENGINE_LNG_ENGLISH") << 4000 << 0;
    // 4000 - 300 = 3700, so the image's last column is 3999, the picture's right edge.
    QTest::newRow("Hebrew at the right edge") << 300 << QStringLiteral("APP_ENGINE_LNG_HEBREW") << 4000 << 3700;
    QTest::newRow("name compared exactly") << 300 << QStringLiteral("app_engine_lng_hebrew") << 4000 << 0;
    // 4100 already exceeds 4000: nothing is added, and the image starts at 0 even for Hebrew.
    QTest::newRow("wider than the padding") << 4100 << QStringLiteral("APP_ENGINE_LNG_HEBREW") << 4100 << 0;
}

void TestDataReq::paddedPicture()
{
    QFETCH(int, width);
    QFETCH(QString, language);
    QFETCH(int, pictureWidth);
    QFETCH(int, imageX);

    DataReq request(imageItem(width, 40, language), french(), false);
    QVERIFY(request.isImage());
    const QImage picture = request.getPixMap()->toImage();
    QCOMPARE(picture.size(), QSize(pictureWidth, 40));
    QCOMPARE(whiteColumns(picture), pictureWidth - width);
    QVERIFY(picture.pixel(imageX, 20) != qRgb(255, 255, 255));
    QVERIFY(picture.pixel(imageX + width - 1, 20) != qRgb(255, 255, 255));
}

void TestDataReq::imageWithTranslationIsText()
{
    RecordingItemTranslator translator;
    const ScopedTranslator installed(&translator);
    const Item item = imageItem(300, 40, QStringLiteral("APP_ENGINE_LNG_ENGLISH"));
    DataReq request(item, french(), true);
    QVERIFY(!request.isImage());
    QVERIFY(request.getPixMap()->isNull());
    const QString translation = QStringLiteral("l\u00e9gende");
    // Set only after the request was made, so getText has to look at the item when it is called.
    item->setTranslation(item, french(), &translation, false);
    QCOMPARE(request.getText(), translation);
}

void TestDataReq::pageBreak()
{
    Item item(new ProcessedImageData);
    item->setScanType(SCAN_PAGE_BREAK);
    const QString text = QStringLiteral("[New Page]");
    item->set_Text(&text);
    DataReq request(item, french(), false);
    QVERIFY(!request.isImage());
    QVERIFY(request.isNewPage());
    QVERIFY(!request.isClick());
    QCOMPARE(request.getText(), text);
}

void TestDataReq::failedTranslationIsAskedAgain()
{
    RecordingItemTranslator translator;
    const ScopedTranslator installed(&translator);
    Item item(new ProcessedImageData);
    const QString text = QStringLiteral("good morning");
    item->set_Text(&text);
    // A null text with true as the last argument records a failed translation.
    item->setTranslation(item, french(), nullptr, true);
    DataReq request(item, french(), true);
    QCOMPARE(request.getText(), QString());
    QCOMPARE(request.getText(), QString());
    // Each read asked the translator once more: the failure is not kept as a final answer.
    QCOMPARE(translator.calls().size(), 2);
}

void TestDataReq::copiesShareTheItem()
{
    Item item(new ProcessedImageData);
    item->setScanType(SCAN_TABLE);
    const QString text = QStringLiteral("a\tb");
    item->set_Text(&text);
    const DataReq original(item, french(), false);
    DataReq copy(original);
    QVERIFY(copy.isTable());
    QCOMPARE(copy.getText(), QStringLiteral("a\tb"));
    QCOMPARE(copy.getDestLanguage().id, QStringLiteral("fr"));
    const QWeakPointer<ProcessedImageData> weak = item;
    // With the test's own reference gone, the weak pointer stays valid only if the requests own a
    // share of the item.
    item.reset();
    QVERIFY(!weak.isNull());
}

QTEST_MAIN(TestDataReq)
#include "tst_datareq.moc"
