/*
 * Checks how a reader object takes apart the binary header of a scanned image and then collects
 * the pixels that follow it. Headers are built from a plain structure, fed to the reader in two
 * pieces as they would arrive from a connection, and read back through its getters. The reader has
 * to be reset before its first header, and its values are worked out only once the header is
 * complete. Further tests cover pixels arriving in parts, a signature that does not match, and the
 * state left by a reset.
 */
#include "engine/MacImageData.h"
#include "tools/EngineWire.h"

#include <QtTest>

namespace {

// Feeds a header as a session does: the first 39 bytes, then the rest.
bool feedHeader(MacImageData &reader, const QByteArray &header)
{
    // An incomplete header must not be reported as complete, so true is the failure here.
    if (reader.setStructData(header.constData(), 39))
        return true;
    // Tells a reader waiting for the rest from one that has rejected the signature: both returned
    // false above, but the rejecting one has 0 bytes left to read.
    if (reader.getBytesLeftToRead() != EngineWire::HeaderSize - 39)
        return false;
    if (!reader.setStructData(header.constData() + 39, EngineWire::HeaderSize - 39))
        return false;
    // Comes after the last header byte, since it works out the values that the getters return from
    // the complete header.
    reader.setVars();
    return true;
}

// Returns a reader that has taken the whole header, or null if any step went wrong, which is why
// callers check the pointer first. The reader belongs to the parent in both cases, so nobody
// deletes it.
MacImageData *readerWith(const EngineWire::ImageHeader &header, QObject *parent)
{
    auto *reader = new MacImageData(parent);
    reader->resetData();
    if (!feedHeader(*reader, EngineWire::imageHeader(header)))
        return nullptr;
    return reader;
}

} // namespace

class TestImageData : public QObject
{
    Q_OBJECT
private slots:
    void verdict_data();
    void verdict();
    void imageValidation_data();
    void imageValidation();
    void ocrText_data();
    void ocrText();
    void headerFields();
    void clickWithProcessedLength();
    void emptyPayloadCompletesAtOnce();
    void payloadInParts();
    void wrongSignatureResets();
    void stateAfterReset();
};

// The verdict is a numbered case and not a sum of flags: slow is 1, jerky 2 and text out 3, while
// the pairs are slow and jerky 4, slow and text out 5, jerky and text out 6, and all three give 7.
void TestImageData::verdict_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("verdict");
    QTest::newRow("all three") << QByteArray("slow_bad jerky_bad textout_bad") << 7;
    QTest::newRow("slow and text out") << QByteArray("slow_bad x textout_bad") << 5;
    QTest::newRow("jerky alone") << QByteArray("a jerky_bad c") << 2;
    QTest::newRow("slow alone") << QByteArray("slow_bad b c") << 1;
    QTest::newRow("text out alone") << QByteArray("a b textout_bad") << 3;
    QTest::newRow("slow and jerky") << QByteArray("slow_bad jerky_bad c") << 4;
    QTest::newRow("jerky and text out") << QByteArray("a jerky_bad textout_bad") << 6;
    // Each word counts only in its own place, slow first, jerky second, text out third; swapped
    // words give 0.
    QTest::newRow("words out of place") << QByteArray("jerky_bad slow_bad x") << 0;
    QTest::newRow("leading space") << QByteArray(" a b c") << 0;
    // The same text without the last space gives 1: the text has to split into exactly three
    // parts, and a trailing space spoils that.
    QTest::newRow("trailing space") << QByteArray("slow_bad b c ") << 0;
    QTest::newRow("two words") << QByteArray("slow_bad jerky_bad") << 0;
    QTest::newRow("four words") << QByteArray("slow_bad jerky_bad textout_bad x") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    // It is enough for the part to contain the word, whereas a run of spaces or tabs, as in the
    // next row, separates just once.
    QTest::newRow("substring") << QByteArray("very_slow_bad_x ok ok") << 1;
    QTest::newRow("tabs and runs") << QByteArray("slow_bad\t\tjerky_bad  textout_bad") << 7;
    // Upper case is not recognised, so the first part is ignored and jerky alone gives 2.
    QTest::newRow("case") << QByteArray("SLOW_BAD jerky_bad ok") << 2;
}

void TestImageData::verdict()
{
    QFETCH(QByteArray, text);
    QFETCH(int, verdict);
    EngineWire::ImageHeader header;
    header.validationText = text;
    MacImageData *reader = readerWith(header, this);
    QVERIFY(reader);
    QCOMPARE(int(reader->getValidationResultsStatus()), verdict);
}

void TestImageData::imageValidation_data()
{
    QTest::addColumn<QByteArray>("bits");
    QTest::addColumn<bool>("flagged");
    QTest::newRow("none") << QByteArray(4, '\0') << false;
    // The length is passed explicitly because a plain literal would end at its first zero byte.
    // This row and the next set a bit at either end of the four bytes, so a check that looked at
    // one byte alone would fail.
    QTest::newRow("last bit") << QByteArray("\0\0\0\1", 4) << true;
    QTest::newRow("first byte") << QByteArray("\x80\0\0\0", 4) << true;
}

void TestImageData::imageValidation()
{
    QFETCH(QByteArray, bits);
    QFETCH(bool, flagged);
    EngineWire::ImageHeader header;
    header.imageValidationBits = bits;
    MacImageData *reader = readerWith(header, this);
    QVERIFY(reader);
    QCOMPARE(reader->getImageValidationResultsStatus(), flagged);
}

void TestImageData::ocrText_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("read");
    QTest::newRow("plain") << QStringLiteral("Hello world") << QStringLiteral("Hello world");
    // The text ends at the first U+0000, and whatever follows it in the field is dropped.
    QTest::newRow("cut at U+0000") << QStringLiteral("abc") + QChar(0) + QStringLiteral("def") << QStringLiteral("abc");
    // With no U+0000 to end it, the reader has to stop by length, neither losing the last unit nor
    // running on into the bytes after the text.
    const QString full(498, QLatin1Char('w'));
    QTest::newRow("498 units, no U+0000, kept whole") << full << full;
    // U+1F600 takes two UTF-16 units, so this row fails if the halves of a surrogate pair are
    // split or swapped.
    QTest::newRow("beyond the BMP") << QStringLiteral("\U0001F600 \u05e9\u05dc\u05d5\u05dd")
                                    << QStringLiteral("\U0001F600 \u05e9\u05dc\u05d5\u05dd");
    QTest::newRow("empty") << QString() << QString();
}

void TestImageData::ocrText()
{
    QFETCH(QString, written);
    QFETCH(QString, read);
    EngineWire::ImageHeader header;
    header.state = EngineWire::ProcessedImageState;
    header.text = written;
    MacImageData *reader = readerWith(header, this);
    QVERIFY(reader);
    QCOMPARE(reader->get_Text(), read);
}

void TestImageData::headerFields()
{
    EngineWire::ImageHeader header;
    header.rawWidth = 300;
    header.rawHeight = 128;
    // The lengths match one byte per pixel: 300 x 128 = 38400, and below 280 x 127 = 35560. All
    // six numbers differ, so fields read from each other's place would show.
    header.rawLength = 38400;
    header.processedWidth = 280;
    header.processedHeight = 127;
    header.processedLength = 35560;
    MacImageData *reader = readerWith(header, this);
    QVERIFY(reader);
    QVERIFY(reader->isControlPatternOK());
    QVERIFY(reader->toGetRawImage());
    QVERIFY(!reader->toGetProcessedImage());
    QCOMPARE(reader->getState(), IMAGE_STATE_DURING_RAW_IMAGE_DELIVERY);
    QCOMPARE(reader->getRawImageWidth(), 300);
    QCOMPARE(reader->getRawImageHeight(), 128);
    QCOMPARE(reader->getRawImageLengthInBytes(), 38400);
    QCOMPARE(reader->getProcessedWidth(), 280);
    QCOMPARE(reader->getProcessedHeight(), 127);
    QCOMPARE(reader->getProcessedImageOCRLengthInBytes(), 35560);
    QVERIFY(!reader->isClickImage());
}

void TestImageData::clickWithProcessedLength()
{
    EngineWire::ImageHeader header;
    header.state = EngineWire::ProcessedImageState;
    header.click = true;
    header.processedLength = 500;
    MacImageData *reader = readerWith(header, this);
    QVERIFY(reader);
    QVERIFY(reader->isClickImage());
    // A click does not cancel the image: with 500 bytes announced, the reader still asks for the
    // processed data.
    QVERIFY(reader->toGetProcessedImage());
}

void TestImageData::emptyPayloadCompletesAtOnce()
{
    MacImageData *reader = readerWith(EngineWire::ImageHeader(), this);
    QVERIFY(reader);
    // With no pixel bytes announced, a call without data already completes the image; otherwise a
    // session would wait for bytes that never come.
    QVERIFY(reader->setRawImageData(nullptr, 0));
    QCOMPARE(reader->getBytesLeftToRead(), 0);
}

void TestImageData::payloadInParts()
{
    EngineWire::ImageHeader header;
    header.rawWidth = 4;
    header.rawHeight = 3;
    header.rawLength = 12;
    MacImageData *reader = readerWith(header, this);
    QVERIFY(reader);
    const QByteArray pixels("abcdefghijkl");
    // The same empty call as in the test above, but with 12 bytes announced it changes nothing.
    // The count then goes from 12 to 7 after five bytes and to 0 after the other seven, and only
    // that last call returns true.
    QVERIFY(!reader->setRawImageData(nullptr, 0));
    QCOMPARE(reader->getBytesLeftToRead(), 12);
    QVERIFY(!reader->setRawImageData(pixels.constData(), 5));
    QCOMPARE(reader->getBytesLeftToRead(), 7);
    QVERIFY(reader->setRawImageData(pixels.constData() + 5, 7));
    QCOMPARE(reader->get_RawImageBytes(), pixels);
}

void TestImageData::wrongSignatureResets()
{
    EngineWire::ImageHeader header;
    header.signature = "Brevane Lintervalx";
    const QByteArray bytes = EngineWire::imageHeader(header);
    MacImageData reader;
    reader.resetData();
    // The first 39 bytes are enough to reject the header. False alone would also be the normal
    // answer to a partial header, so the 0 bytes left are what shows the rejection.
    QVERIFY(!reader.setStructData(bytes.constData(), 39));
    QCOMPARE(reader.getBytesLeftToRead(), 0);
    QVERIFY(!reader.isControlPatternOK());
}

void TestImageData::stateAfterReset()
{
    EngineWire::ImageHeader header;
    header.state = EngineWire::ProcessedImageState;
    header.click = true;
    header.text = QStringLiteral("x");
    MacImageData *reader = readerWith(header, this);
    QVERIFY(reader);
    // A reader that has seen a complete header must carry nothing over to the next image: click
    // mark, signature result, state and text all go back to their empty values.
    reader->resetData();
    QVERIFY(!reader->isClickImage());
    QVERIFY(!reader->isControlPatternOK());
    QCOMPARE(reader->getState(), IMAGE_STATE_NULL);
    QCOMPARE(reader->get_Text(), QString());
}

QTEST_GUILESS_MAIN(TestImageData)
#include "tst_imagedata.moc"
