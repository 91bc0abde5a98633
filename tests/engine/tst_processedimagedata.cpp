/*
 * Checks what a single ProcessedImageData does with its text, its images and its translations.
 * Before each test init() installs a recording translator and points the settings path at a
 * temporary folder; cleanup() takes both away. In the threaded tests a reader waits in the
 * blocking getter until setTranslation(), called from a job thread, releases it. The transfer-text
 * test encodes a generated strip, lets a separate program decode it and compares the result pixel
 * by pixel.
 */
#include "app/QApp.h"
#include "engine/ProcessedImageData.h"
#include "settings/GlobalSettings.h"
#include "support/RecordingItemTranslator.h"
#include "support/ScopedProgramObject.h"
#include "support/SignalRecorder.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cctype>
#include <optional>
#include <thread>

namespace {

using Item = QSharedPointer<ProcessedImageData>;

LanguageMeta language(const QString &id)
{
    LanguageMeta meta;
    meta.id = id;
    return meta;
}

// The text is passed by address, and the string is gone once the caller's argument ends, so the
// item has to keep a copy of its own.
Item itemWithText(const QString &text, ScanType type = SCAN_TEXT)
{
    Item item(new ProcessedImageData);
    item->setScanType(type);
    item->set_Text(&text);
    return item;
}

// A strip of the given size whose set pixels (255) draw a diagonal band and
// a border row.
QByteArray strip(int width, int height)
{
    // Rows follow each other without padding, one byte per pixel. In row 1 the columns 0 and 1 are
    // set (1 and 2), 2 to 5 are clear (3 to 6) and 6 is set again (7 % 7 = 0). The band looks the
    // same with row and column swapped; the filled first row breaks that symmetry, so exchanged
    // axes are noticed.
    QByteArray pixels(width * height, '\0');
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            if (row == 0 || (row + column) % 7 < 3)
                pixels[row * width + column] = char(255);
        }
    }
    return pixels;
}

// Decodes a JBIG85 file with jbigkit's own decoder into PBM rows.
QByteArray decodeJbig(const QByteArray &jbig, const QString &folder, int *width, int *height)
{
    const QString in = folder + QStringLiteral("/check.jbg");
    const QString out = folder + QStringLiteral("/check.pbm");
    QFile file(in);
    if (!file.open(QIODevice::WriteOnly) || file.write(jbig) != jbig.size())
        return QByteArray();
    // Closing writes out what is still buffered, so the decoder finds the complete file.
    file.close();
    // The program must be on the search path. execute() waits for it to end and gives a negative
    // number if it cannot start, so that case ends here as well.
    if (QProcess::execute(QStringLiteral("jbgtopbm85"), {in, out}) != 0)
        return QByteArray();
    QFile pbm(out);
    if (!pbm.open(QIODevice::ReadOnly))
        return QByteArray();
    // "P4", width and height separated by any white space, then one white
    // space character before the rows.
    const QByteArray bytes = pbm.readAll();
    QList<QByteArray> header;
    int at = 0;
    // Collects three words: for a header "P4 128 20" these are the mark, the width and the height.
    // Afterwards the position is at the white space behind the height.
    while (header.size() < 3 && at < bytes.size()) {
        while (at < bytes.size() && std::isspace(uchar(bytes.at(at))))
            ++at;
        const int start = at;
        while (at < bytes.size() && !std::isspace(uchar(bytes.at(at))))
            ++at;
        header.append(bytes.mid(start, at - start));
    }
    if (header.size() < 3 || header.at(0) != "P4")
        return QByteArray();
    *width = header.at(1).toInt();
    *height = header.at(2).toInt();
    // Skips exactly one byte. The first pixel byte may have the value of a space or a line break,
    // so skipping all white space could eat image data.
    return bytes.mid(at + 1);
}

} // namespace

class TestProcessedImageData : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void processedText_data();
    void processedText();
    void nullTextIsIgnored();
    void itemsAreNumberedInTurn();
    void imagesViewOwnCopies();
    void shortPixelsAreRefused();
    void blockedReaderIsReleasedByTranslation();
    void failedTranslationReleasesReadersAndDoesNotBlockAgain();
    void withoutTranslatorTranslationFailsAtOnce();
    void scanLanguageIsAnsweredWithoutTranslator();
    void itemWithoutTextAsksNothing();
    void rawImageAsTransferText();
    void rawImageThatCannotBeEncoded_data();
    void rawImageThatCannotBeEncoded();

private:
    RecordingItemTranslator *m_Translator = nullptr;
    // Holds the installation of m_Translator for one test; it has to be reset before the
    // translator is deleted.
    std::optional<ScopedTranslator> m_InstalledTranslator;
    QTemporaryDir *m_Folder = nullptr;
};

void TestProcessedImageData::init()
{
    m_Translator = new RecordingItemTranslator;
    m_InstalledTranslator.emplace(m_Translator);
    // A folder whose name Latin-1 cannot hold.
    m_Folder = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/\u00dcbersicht \u20ac-XXXXXX"));
    // The trailing slash is needed because file names are appended to this path as they are.
    GlobalSettings::s_UserSettingsPath = m_Folder->path() + QLatin1Char('/');
}

void TestProcessedImageData::cleanup()
{
    // Uninstalls the translator before it is deleted, so the program is not left with a pointer to
    // a dead object. Deleting the folder object also removes the directory from the disk.
    m_InstalledTranslator.reset();
    delete m_Translator;
    delete m_Folder;
}

// A single-word scan with exactly three parts gives the middle one, even if that is empty: "one
// two" splits at each space into one, nothing and two. With another number of parts the longest
// wins, and the first among equals. Numbers keep digits and spaces and are then trimmed, so "12 a
// 34" keeps the two spaces around the removed letter.
void TestProcessedImageData::processedText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("processed");

    QTest::newRow("single word: three parts") << int(SCAN_SINGLE_WORD) << QStringLiteral("one two three") << QStringLiteral("two");
    QTest::newRow("single word: longest") << int(SCAN_SINGLE_WORD) << QStringLiteral("alpha be") << QStringLiteral("alpha");
    QTest::newRow("single word: first of equals") << int(SCAN_SINGLE_WORD) << QStringLiteral("ab cd") << QStringLiteral("ab");
    QTest::newRow("single word: empty middle") << int(SCAN_SINGLE_WORD) << QStringLiteral("one  two") << QString();
    QTest::newRow("single word: four parts") << int(SCAN_SINGLE_WORD) << QStringLiteral("a bb ccc dd") << QStringLiteral("ccc");
    QTest::newRow("numbers") << int(SCAN_NUMBERS) << QStringLiteral("Tel: 555-1234 ext") << QStringLiteral("5551234");
    QTest::newRow("numbers keep inner spaces") << int(SCAN_NUMBERS) << QStringLiteral("12 a 34") << QStringLiteral("12  34");
    QTest::newRow("text trimmed") << int(SCAN_TEXT) << QStringLiteral("  Hello world\n") << QStringLiteral("Hello world");
    QTest::newRow("page break") << int(SCAN_PAGE_BREAK) << QStringLiteral("[New Page]") << QStringLiteral("[New Page]");
}

void TestProcessedImageData::processedText()
{
    QFETCH(int, type);
    QFETCH(QString, raw);
    QFETCH(QString, processed);
    const Item item = itemWithText(raw, ScanType(type));
    QCOMPARE(item->get_Text(), processed);
    QCOMPARE(item->get_PlainText(), processed);
}

void TestProcessedImageData::nullTextIsIgnored()
{
    const Item item = itemWithText(QStringLiteral("kept"));
    item->set_Text(nullptr);
    QCOMPARE(item->get_Text(), QStringLiteral("kept"));
}

// The numbers come from a counter shared by the items, so the test compares two neighbours instead
// of expecting a fixed value.
void TestProcessedImageData::itemsAreNumberedInTurn()
{
    ProcessedImageData first;
    ProcessedImageData second;
    QCOMPARE(second.getItemNumber(), first.getItemNumber() + 1);
}

void TestProcessedImageData::imagesViewOwnCopies()
{
    ProcessedImageData item;
    QByteArray pixels("abcdefghijkl");
    // The raw setter takes rows before columns, the processed one width before height. The same
    // twelve bytes thus give a raw image 4 wide and 3 high and a processed one 6 wide and 2 high.
    item.set_RawImage(&pixels, 3, 4);
    item.set_ProcessedImage(&pixels, 6, 2);
    // Overwrites the source after both calls; an image that still looked into this array would now
    // show z everywhere.
    pixels.fill('z');
    const QImage *raw = item.get_RawImage();
    QCOMPARE(raw->format(), QImage::Format_Indexed8);
    QCOMPARE(raw->size(), QSize(4, 3));
    QCOMPARE(raw->bytesPerLine(), 4);
    // Column 1 of row 2 is byte 2 * 4 + 1 = 9, the letter j.
    QCOMPARE(raw->pixelIndex(1, 2), int('j'));
    QCOMPARE(item.get_RawImageW(), 4);
    QCOMPARE(item.get_RawImageH(), 3);
    QCOMPARE(item.get_ProcessedImage()->size(), QSize(6, 2));
    // Column 5 of row 1 is byte 6 + 5 = 11, the letter l, which holds just if the lines are 6
    // bytes long and not rounded up to 8.
    QCOMPARE(item.get_ProcessedImage()->pixelIndex(5, 1), int('l'));
}

// Eleven bytes are one too few for 3 * 4 pixels. The item must warn and keep a null image instead
// of one that reads past the end.
void TestProcessedImageData::shortPixelsAreRefused()
{
    ProcessedImageData item;
    const QByteArray pixels(11, 'x');
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused a raw image")));
    item.set_RawImage(&pixels, 3, 4);
    QVERIFY(item.get_RawImage()->isNull());
    QCOMPARE(item.get_RawImageW(), 0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused a processed image")));
    item.set_ProcessedImage(&pixels, 4, 3);
    QVERIFY(item.get_ProcessedImage()->isNull());
}

// A reader in a second thread asks for a translation and must be held until the result arrives
// from a third one. The finished flag is atomic because it is read while the reader runs; the
// result string is not touched here until join() has ended that thread.
void TestProcessedImageData::blockedReaderIsReleasedByTranslation()
{
    const Item item = itemWithText(QStringLiteral("good morning"));
    SignalRecorder recorder;
    recorder.watch(item.data(), SIGNAL(processedImageTranslationReady(QSharedPointer<ProcessedImageData>, LanguageMeta, bool)));
    std::atomic<bool> done{false};
    QString result;
    std::thread reader([&] {
        result = item->getTranslationTextBlocking(item, language(QStringLiteral("fr")));
        done = true;
    });
    // Waiting for the request shows that the reader has reached the translator before the test
    // checks that it is held.
    QTRY_COMPARE(m_Translator->calls(), QStringList{QStringLiteral("item %1: en -> fr").arg(item->getItemNumber())});
    // Measures that time passes: a reader not held would have returned by now.
    QTest::qWait(50);
    QVERIFY(!done);

    std::thread job([&] {
        // This string ends with the lambda, so what the reader gets later has to be the item's own
        // copy.
        const QString text = QStringLiteral("bonjour");
        item->setTranslation(item, language(QStringLiteral("fr")), &text, false);
    });
    job.join();
    reader.join();
    QCOMPARE(result, QStringLiteral("bonjour"));
    QCOMPARE(item->getTranslationText(language(QStringLiteral("fr"))), QStringLiteral("bonjour"));
    QCOMPARE(recorder.arguments().size(), 1);
    // The third argument of the signal is the error state.
    QCOMPARE(recorder.arguments().constFirst().at(2).toBool(), false);
}

void TestProcessedImageData::failedTranslationReleasesReadersAndDoesNotBlockAgain()
{
    const Item item = itemWithText(QStringLiteral("good morning"));
    const LanguageMeta french = language(QStringLiteral("fr"));
    // A starting value other than empty proves that the reader really received the empty answer.
    QString result = QStringLiteral("unset");
    std::thread reader([&] { result = item->getTranslationTextBlocking(item, french); });
    QTRY_COMPARE(m_Translator->calls().size(), 1);
    // A failed job delivers a null text with the error flag set, and the waiting reader must still
    // be let go.
    std::thread job([&] { item->setTranslation(item, french, nullptr, true); });
    job.join();
    reader.join();
    QCOMPARE(result, QString());

    // The waiter stays signalled: a second reader returns at once while a
    // new job is asked for.
    QCOMPARE(item->getTranslationTextBlocking(item, french), QString());
    QCOMPARE(m_Translator->calls().size(), 2);
}

void TestProcessedImageData::withoutTranslatorTranslationFailsAtOnce()
{
    // Replaces the translator from init() with none for the length of this test.
    const ScopedTranslator none(nullptr);
    const Item item = itemWithText(QStringLiteral("good morning"));
    SignalRecorder recorder;
    recorder.watch(item.data(), SIGNAL(processedImageTranslationReady(QSharedPointer<ProcessedImageData>, LanguageMeta, bool)));
    // Called without a helper thread, since the failure has to be set at once and not waited for.
    // The signal then carries the error state true.
    QCOMPARE(item->getTranslationTextBlocking(item, language(QStringLiteral("fr"))), QString());
    QCOMPARE(recorder.arguments().size(), 1);
    QCOMPARE(recorder.arguments().constFirst().at(2).toBool(), true);
}

// If the wanted language is the one the item was scanned in, its own text is the translation. The
// translator is not asked, but the ready signal is still sent, without an error.
void TestProcessedImageData::scanLanguageIsAnsweredWithoutTranslator()
{
    Item item(new ProcessedImageData);
    EngineLanguageMeta german;
    german.id = QStringLiteral("de");
    item->setScanLanguage(german);
    const QString text = QStringLiteral("Guten Morgen");
    item->set_Text(&text);
    SignalRecorder recorder;
    recorder.watch(item.data(), SIGNAL(processedImageTranslationReady(QSharedPointer<ProcessedImageData>, LanguageMeta, bool)));

    QCOMPARE(item->getTranslationTextBlocking(item, language(QStringLiteral("de"))), text);
    QVERIFY(m_Translator->calls().isEmpty());
    QCOMPARE(recorder.arguments().size(), 1);
    QCOMPARE(recorder.arguments().constFirst().at(2).toBool(), false);
}

void TestProcessedImageData::itemWithoutTextAsksNothing()
{
    const Item item(new ProcessedImageData);
    QCOMPARE(item->getTranslationTextBlocking(item, language(QStringLiteral("fr"))), QString());
    QVERIFY(m_Translator->calls().isEmpty());
}

// The text is the word jbig followed by the encoded image as Base64 with percent escapes, so plus,
// slash and equals signs do not occur in it. The test undoes these steps in reverse, has the image
// decoded and compares all pixels.
void TestProcessedImageData::rawImageAsTransferText()
{
    constexpr int Width = 20;
    // A multiple of 8, so that each line of the transposed image fills whole bytes (128 / 8 = 16)
    // and the size check below is exact.
    constexpr int Rows = 128;
    ProcessedImageData item;
    const QByteArray pixels = strip(Width, Rows);
    item.set_RawImage(&pixels, Rows, Width);

    const QString text = item.get_RawImageStr();
    QVERIFY2(text.startsWith(QLatin1String("jbig")), qPrintable(text.left(20)));
    QVERIFY(!text.contains(QLatin1Char('+')) && !text.contains(QLatin1Char('/')) && !text.contains(QLatin1Char('=')));
    // After the call no file of this name may remain in the settings folder.
    QVERIFY(!QFile::exists(GlobalSettings::s_UserSettingsPath + QStringLiteral("HelpReq.data")));

    // The percent escapes are undone before the Base64, as they were put on last; mid(4) drops the
    // prefix.
    const QByteArray jbig = QByteArray::fromBase64(QByteArray::fromPercentEncoding(text.mid(4).toLatin1()));
    int lineLength = 0;
    int lines = 0;
    const QByteArray pbm = decodeJbig(jbig, m_Folder->path(), &lineLength, &lines);
    // The JBIG image is the strip transposed: line i is column i.
    QCOMPARE(lineLength, Rows);
    QCOMPARE(lines, Width);
    QCOMPARE(pbm.size(), Width * Rows / 8);
    for (int column = 0; column < Width; ++column) {
        for (int row = 0; row < Rows; ++row) {
            // Finds one pixel in the packed lines, highest bit first. For column 3 and row 10 it
            // is byte 3 * 16 + 1 = 49, shifted right by 7 - 2 = 5. The strip has (10 + 3) % 7 = 6
            // there, so the bit must be clear.
            const bool set = (uchar(pbm.at(column * Rows / 8 + row / 8)) >> (7 - row % 8)) & 1;
            QCOMPARE(set, uchar(pixels.at(row * Width + column)) == 255);
        }
    }
    // A second call must give the same text, so the first one may not use up or change the image.
    QCOMPARE(item.get_RawImageStr(), text);
}

void TestProcessedImageData::rawImageThatCannotBeEncoded_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("no raw image") << 0;
    QTest::newRow("100 rows") << 100;
}

// An image that cannot be encoded gives an empty string and leaves no file behind. With 0 rows the
// setter is not called at all, so the item has no raw image.
void TestProcessedImageData::rawImageThatCannotBeEncoded()
{
    QFETCH(int, rows);
    ProcessedImageData item;
    const QByteArray pixels = strip(20, rows);
    if (rows > 0)
        item.set_RawImage(&pixels, rows, 20);
    QCOMPARE(item.get_RawImageStr(), QString());
    QVERIFY(!QFile::exists(GlobalSettings::s_UserSettingsPath + QStringLiteral("HelpReq.data")));
}

QTEST_GUILESS_MAIN(TestProcessedImageData)
#include "tst_processedimagedata.moc"
