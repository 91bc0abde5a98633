/*
 * Drives MiniForm, MiniMasterForm and MiniWindowHistory together and compares the widgets, the
 * clipboard and the controller's signals with what is expected. An item enters through
 * m_history->scan(), the controller displays it, and clicks or slot calls then move, delete or
 * copy it. A test that needs a translation switches translation on, scans, and stores the result
 * on the item itself with setTranslation(). init() builds the objects anew for each test and
 * cleanup() destroys them, while the settings directories and the installed translator last for
 * the whole run. Results that may arrive through the event loop are awaited with QTRY macros or
 * processEvents().
 */
#include "MiniWindowHistory.h"
#include "MiniWindowTestKit.h"
#include "support/RecordingItemTranslator.h"
#include "support/ScopedProgramObject.h"
#include "support/SignalRecorder.h"
#include "support/TempSettingsDir.h"

#include "app/QApp.h"
#include "miniwindow/MiniForm.h"
#include "miniwindow/MiniMasterForm.h"
#include "miniwindow/MiniUiRef.h"
#include "settings/GlobalSettings.h"

#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

using Item = QSharedPointer<ProcessedImageData>;

// The view's blocks that hold text, each "text|direction|colour".
QStringList shownBlocks(const QTextEdit *view)
{
    QStringList blocks;
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        // trimmed() counts the no-break space as white space, so the filler line would be dropped
        // with the blank blocks. The second condition keeps a block that is exactly one no-break
        // space, which lets the rows check for the filler.
        const QString text = block.text();
        if (text.trimmed().isEmpty() && text != QStringLiteral("\u00a0"))
            continue;
        const QString direction =
            block.blockFormat().layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr");
        // Only the first fragment's colour is read, so a block in several colours is reported by
        // its start. Text without a foreground of its own reads as #000000, the colour of a
        // default QBrush.
        const QString colour = block.begin().fragment().charFormat().foreground().color().name();
        blocks << QStringLiteral("%1|%2|%3").arg(text, direction, colour);
    }
    return blocks;
}

} // namespace

// The results view of the mini window over a real history: new and moved
// items on screen, translations, the counter, browsing, deleting, copying
// and pasting.
class TestMiniResults : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rendering_data();
    void rendering();
    void loneItemStaysOnTheSecondLine();
    void announcements();
    void pasteRouting_data();
    void pasteRouting();
    void deleteGuard();
    void deleteAll();
    void counter();
    void navigationShowsTheItem();
    void copyAllItems();
    void copyNeverWaitsOnThisThread();
    void translationIsShownAsText();
    void resultsForOtherItemsChangeNothing_data();
    void resultsForOtherItemsChangeNothing();
    void translationErrorAndRecovery();

private:
    MiniUiRef &ui() { return *m_form->uiRef(); }
    // The new item is returned so that a test can later store a translation on the very object the
    // window shows.
    Item scanFor(const QString &text, ScanType type = SCAN_TEXT) { return m_history->scan(text, type); }
    EngineLanguageMeta engineLanguage(const QString &id) const;

    // Members are destroyed in reverse order, so the directories outlive everything below that may
    // still use the settings.
    TempSettingsDir m_dirs;
    GlobalSettings *m_settings = nullptr;
    RecordingItemTranslator m_translator;
    // Declared after m_translator because it holds a pointer to it: it is destroyed first, while
    // the translator still exists.
    const ScopedTranslator m_installedTranslator{&m_translator};
    std::unique_ptr<MiniForm> m_form;
    std::unique_ptr<MiniMasterForm> m_controller;
    std::unique_ptr<MiniWindowHistory> m_history;
};

void TestMiniResults::initTestCase()
{
    // Runs once before the first init(), so the directories are already redirected to the
    // temporary ones when the settings are first loaded there.
    GlobalSettings::setDirectories(m_dirs.allUsersPath(), m_dirs.userPath());
    QApp::setCurrentLanguage(QStringLiteral("en_US"));
}

void TestMiniResults::init()
{
    m_settings = MiniWindowTestKit::freshSettings();
    QVERIFY(m_settings->init(true));
    m_form = std::make_unique<MiniForm>();
    m_controller = std::make_unique<MiniMasterForm>();
    // The shown item is one per program; each test starts without one.
    m_controller->setCurrentData({});
    // The history is given the bare controller pointer, so the controller must exist before it and
    // must outlive it.
    m_history = std::make_unique<MiniWindowHistory>(m_controller.get(), m_settings);
    m_controller->setUI(m_form.get(), WIDGET_SIDE_LEFT);
    m_controller->show();
}

void TestMiniResults::cleanup()
{
    // The reverse of the order in init(): the history was handed the controller and the controller
    // was handed the form, so each goes before the object it points to.
    m_history.reset();
    m_controller.reset();
    m_form.reset();
}

EngineLanguageMeta TestMiniResults::engineLanguage(const QString &id) const
{
    return MiniWindowTestKit::engineLanguage(m_settings, id);
}

void TestMiniResults::rendering_data()
{
    QTest::addColumn<QStringList>("scans"); // "type:text", type t(ext), c(lick), p(age break), h(ebrew text)
    QTest::addColumn<QStringList>("blocks");
    const QString grey = QStringLiteral("|ltr|#767676");
    const QString black = QStringLiteral("|ltr|#000000");
    // A lone item is preceded by a filler line holding a no-break space. From the second item on,
    // the previous item takes that line in grey and the newest is black below it.
    QTest::newRow("first item") << QStringList{"t:one"} << QStringList{"\u00a0|ltr|#000000", "one" + black};
    QTest::newRow("second item, first grey") << QStringList{"t:one", "t:two"}
                                             << QStringList{"one" + grey, "two" + black};
    // A page break hides the item before it: "one" is gone and only the filler is left, since
    // shownBlocks() leaves out blank blocks.
    QTest::newRow("page break newest") << QStringList{"t:one", "p:"} << QStringList{"\u00a0|ltr|#000000"};
    // A page break is not shown as a previous item either, so "two" gets the filler line just like
    // a first item.
    QTest::newRow("page break previous") << QStringList{"p:", "t:two"}
                                         << QStringList{"\u00a0|ltr|#000000", "two" + black};
    // The scanned text is a space, a tab and a space. It is not shown as a blank line but replaced
    // by a visible placeholder.
    QTest::newRow("whitespace") << QStringList{"t: \t "} << QStringList{"\u00a0|ltr|#000000", "[Empty Scan]" + black};
    QTest::newRow("click") << QStringList{"c:"} << QStringList{"\u00a0|ltr|#000000", "[Click!]" + black};
    QTest::newRow("right to left") << QStringList{"t:one", "h:שלום"}
                                   << QStringList{"one" + grey, "שלום|rtl|#000000"};
    // The letters decide, not the OCR language the line was scanned with.
    QTest::newRow("Hebrew letters, other language") << QStringList{"t:one", "t:שלום, עולם."}
                                                    << QStringList{"one" + grey, "שלום, עולם.|rtl|#000000"};
    // Here the previous item keeps its own direction when it turns grey: the first line is right
    // to left and the second left to right, though both were scanned as Hebrew.
    QTest::newRow("Latin letters, Hebrew language") << QStringList{"h:שלום", "h:one."}
                                                    << QStringList{"שלום|rtl|#767676", "one." + black};
    // Digits give no direction of their own, so in this case the OCR language decides and "123" is
    // laid out right to left.
    QTest::newRow("no letters, Hebrew language") << QStringList{"h:123"}
                                                 << QStringList{"\u00a0|ltr|#000000", "123|rtl|#000000"};
    // Markup in a scan must appear as typed. If the view took it for HTML, the tags around y would
    // vanish from the block's text.
    QTest::newRow("escaped") << QStringList{"t:a<b", "t:x & <i>y</i>"}
                             << QStringList{"a<b" + grey, "x & <i>y</i>" + black};
}

void TestMiniResults::rendering()
{
    QFETCH(QStringList, scans);
    QFETCH(QStringList, blocks);
    for (const QString &scan : scans) {
        // Skips the type letter and the colon: "t:one" gives "one", and "p:" gives an empty string
        // that the page break case does not use.
        const QString text = scan.mid(2);
        switch (scan.at(0).toLatin1()) {
        case 'c': scanFor(QString(), SCAN_CLICK); break;
        case 'p': scanFor(QString(), SCAN_PAGE_BREAK); break;
        case 'h': m_history->scan(text, SCAN_TEXT, engineLanguage(QStringLiteral("iw"))); break;
        default: scanFor(text); break;
        }
    }
    QCOMPARE(shownBlocks(ui().txtOCRText), blocks);
    // The view under test is the text edit; the label that could show the same text has to stay
    // hidden.
    QVERIFY(ui().lblOCRText->isHidden());
}

void TestMiniResults::loneItemStaysOnTheSecondLine()
{
    scanFor(QStringLiteral("one"));
    const QTextDocument *document = ui().txtOCRText->document();
    QCOMPARE(document->findBlockByNumber(0).text(), QStringLiteral("\u00a0"));
    QCOMPARE(document->lastBlock().text(), QStringLiteral("one"));
    // Block number 1 for the last block means the document has two blocks and no trailing blank
    // one. rendering() cannot notice such an extra block because shownBlocks() filters it out.
    QCOMPARE(document->lastBlock().blockNumber(), 1);
}

// With translation off an item is announced on its first display only, and
// not when it repeats the item before it.
void TestMiniResults::announcements()
{
    SignalRecorder recorder;
    recorder.watch(m_controller.get(), "newOCRText()");
    scanFor(QStringLiteral("one"));
    scanFor(QStringLiteral("two"));
    QCOMPARE(recorder.lines().size(), 2);
    // Going back to "one" and forward to "two" displays both a second time, which must leave the
    // count at 2.
    m_controller->on_pbtnPrevOcr_clicked();
    m_controller->on_pbtnNextOcr_clicked();
    QCOMPARE(recorder.lines().size(), 2);
    // This is a third item in the history, but its text equals that of the item before it, so it
    // adds no announcement.
    scanFor(QStringLiteral("two"));
    QCOMPARE(recorder.lines().size(), 2);
}

void TestMiniResults::pasteRouting_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("panelOpen");
    QTest::addColumn<bool>("translate");
    QTest::addColumn<int>("requests");
    // With mode 1 and the panel open, a scan asks for no copy or paste. Closing the panel, or
    // using mode 0 even with the panel open, brings one request of each kind.
    QTest::newRow("panel open") << 1 << true << false << 0;
    QTest::newRow("panel closed") << 1 << false << false << 1;
    QTest::newRow("strip") << 0 << true << false << 1;
    QTest::newRow("panel closed, translated") << 1 << false << true << 1;
}

void TestMiniResults::pasteRouting()
{
    QFETCH(int, mode);
    QFETCH(bool, panelOpen);
    QFETCH(bool, translate);
    QFETCH(int, requests);
    // Mode, panel and translation must be set before the scan, because the decision to paste is
    // taken for the item as it arrives.
    m_controller->setMode(OCRWindowMode(mode));
    m_controller->setIsOCRControlsVisable(panelOpen);
    m_controller->setIsTranslationActive(translate);
    QCOMPARE(m_controller->getIsTranslationActive(), translate);

    QList<DataReq> copies;
    // Keeps the requests themselves and not just their number, so that the language and text they
    // carry can be read further down.
    connect(m_controller.get(), &MiniMasterForm::copyToClipboard, this,
            [&copies](DataReq request) { copies.append(request); });
    SignalRecorder recorder;
    recorder.watch(m_controller.get(), "pasteRequest()");
    const Item item = scanFor(QStringLiteral("hello"));

    QCOMPARE(copies.size(), requests);
    QCOMPARE(recorder.lines().size(), requests);
    // Without a request the list is empty, and calling first() on it would be invalid.
    if (!requests)
        return;
    const LanguageMeta target = m_settings->getTranslateTo();
    if (translate) {
        const QString translation = QStringLiteral("hallo");
        // The request was already sent when the translation is stored. That its text reads "hallo"
        // below shows that a request looks up the text when asked and does not freeze it at the
        // time of the scan.
        item->setTranslation(item, target, &translation, false);
    }
    // An untranslated request names the language the item was scanned in as its destination, so
    // that nothing is left to translate.
    QCOMPARE(copies.first().getDestLanguage(), translate ? target : item->getScanLanguage().toLanguageMeta());
    QCOMPARE(copies.first().getText(), translate ? QStringLiteral("hallo") : QStringLiteral("hello"));
}

void TestMiniResults::deleteGuard()
{
    scanFor(QStringLiteral("a"));
    scanFor(QStringLiteral("b"));
    scanFor(QStringLiteral("c"));
    SignalRecorder recorder;
    recorder.watch(m_controller.get(), "deleteCurrent()");
    // The history shows the next item at once; a click while a delete is
    // pending is what the guard drops.
    {
        // Blocking the iterator's signals keeps the controller from learning that another item
        // became current, so the first delete stays pending and the second click is dropped. The
        // counter still reads 3/3 for the same reason.
        const QSignalBlocker blocker(&m_history->iterator());
        m_controller->on_pbDeleteOcr_clicked();
        m_controller->on_pbDeleteOcr_clicked();
    }
    QCOMPARE(recorder.lines().size(), 1);
    QCOMPARE(ui().lblOcrStack->text(), QStringLiteral("3/3"));

    // Showing an item again ends the pending state. With the signals flowing, each of the two
    // clicks below is answered by a new current item, so both count: 1 + 2 = 3.
    m_controller->on_pbtnPrevOcr_clicked();
    QTest::mouseClick(ui().pbDeleteOcr, Qt::LeftButton);
    QTest::mouseClick(ui().pbDeleteOcr, Qt::LeftButton);
    QCOMPARE(recorder.lines().size(), 3);
}

void TestMiniResults::deleteAll()
{
    scanFor(QStringLiteral("a"));
    scanFor(QStringLiteral("b"));
    // Control turns the delete button into "delete everything". Two items were scanned, and a
    // plain click would have left one.
    QTest::mouseClick(ui().pbDeleteOcr, Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(ui().lblOcrStack->text(), QStringLiteral("0/0"));
    QVERIFY(!ui().frameNoScanAvailable->isHidden());
    QVERIFY(ui().pbCopyOcr->isHidden());
    QVERIFY(!m_controller->getCurrentData());
}

void TestMiniResults::counter()
{
    QCOMPARE(ui().lblOcrStack->text(), QStringLiteral("0/0"));
    scanFor(QStringLiteral("a"));
    scanFor(QStringLiteral("b"));
    scanFor(QStringLiteral("c"));
    QCOMPARE(ui().lblOcrStack->text(), QStringLiteral("3/3"));
    m_controller->on_pbtnPrevOcr_clicked();
    // The first number is the position and the second the total: after "a", "b" and "c" one step
    // back gives 2/3. From the middle both directions are open, so both buttons are enabled.
    QCOMPARE(ui().lblOcrStack->text(), QStringLiteral("2/3"));
    QVERIFY(ui().pbtnNextOcr->isEnabled());
    QVERIFY(ui().pbtnPrevOcr->isEnabled());
    QVERIFY(!ui().pbCopyOcr->isHidden());
    QVERIFY(ui().frameNoScanAvailable->isHidden());
}

void TestMiniResults::navigationShowsTheItem()
{
    scanFor(QStringLiteral("a"));
    scanFor(QStringLiteral("b"));
    scanFor(QStringLiteral("c"));
    SignalRecorder recorder;
    // Watched only after the scans, so the final count of 2 stands for the two jumps, one to the
    // first item and one to the last.
    recorder.watch(m_controller.get(), "stopSayOutAload()");
    m_controller->on_pbtnFirstOcr_clicked();
    QCOMPARE(ui().txtOCRText->document()->lastBlock().text(), QStringLiteral("a"));
    QVERIFY(!ui().pbtnFirstOcr->isEnabled());
    m_controller->on_pbtnLastOcr_clicked();
    QCOMPARE(ui().txtOCRText->document()->lastBlock().text(), QStringLiteral("c"));
    QCOMPARE(m_controller->getCurrentData()->get_Text(), QStringLiteral("c"));
    QCOMPARE(recorder.lines().size(), 2);
}

void TestMiniResults::copyAllItems()
{
    scanFor(QStringLiteral("a"));
    scanFor(QStringLiteral("b"));
    scanFor(QStringLiteral("c"));
    // Emptied first, so that text left over from an earlier test cannot satisfy the comparison.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(ui().pbCopyOcr, Qt::LeftButton, Qt::ControlModifier);
    // Copying all items ends each with a line feed, the last one too. The plain click below copies
    // the current item alone, without one.
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("a\nb\nc\n"));
    QTest::mouseClick(ui().pbCopyOcr, Qt::LeftButton);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("c"));
}

// The translator answers nothing until the test stores the translations;
// the copy meanwhile returns and the window stays usable.
void TestMiniResults::copyNeverWaitsOnThisThread()
{
    m_controller->setIsTranslationActive(true);
    // Elements of a braced list are evaluated from left to right, so "a" is scanned before "b" and
    // is the first in the history.
    const QList<Item> items{scanFor(QStringLiteral("a")), scanFor(QStringLiteral("b"))};
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::mouseClick(ui().pbCopyOcr, Qt::LeftButton, Qt::ControlModifier);
    // Both translations are still outstanding. The click has returned and the old clipboard text
    // is intact, so nothing partial or untranslated was copied.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    m_controller->on_pbtnPrevOcr_clicked();
    QCOMPARE(ui().lblOcrStack->text(), QStringLiteral("1/2"));

    const LanguageMeta target = m_settings->getTranslateTo();
    for (const Item &item : items) {
        const QString translation = item->get_Text().toUpper();
        item->setTranslation(item, target, &translation, false);
    }
    // The copy completes only once the event loop runs with both translations stored, and it keeps
    // the history's order.
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("A\nB\n"));
}

void TestMiniResults::translationIsShownAsText()
{
    m_controller->setIsTranslationActive(true);
    SignalRecorder recorder;
    recorder.watch(m_controller.get(), "newOCRText()");
    const Item item = scanFor(QStringLiteral("a"));
    const QString translation = QStringLiteral("x < y & z");
    item->setTranslation(item, m_settings->getTranslateTo(), &translation, false);
    QTRY_COMPARE(recorder.lines().size(), 1);
    // The label holds markup, so its text is parsed as HTML and compared as plain text. If "<" and
    // "&" were not escaped properly, the translation would not come back as it was stored.
    QTextDocument rendered;
    rendered.setHtml(ui().lblTranslationText->text());
    QCOMPARE(rendered.toPlainText(), translation);
    // The same translation announced again is not announced again.
    item->retriveTranslation(item, m_settings->getTranslateTo());
    // Gives a queued announcement the chance to arrive. Without it the check below could pass just
    // because nothing had been delivered yet.
    QCoreApplication::processEvents();
    QCOMPARE(recorder.lines().size(), 1);
}

void TestMiniResults::resultsForOtherItemsChangeNothing_data()
{
    QTest::addColumn<bool>("isError");
    QTest::addColumn<QString>("otherLanguage"); // OCR language id of the other item
    QTest::newRow("translation") << false << QStringLiteral("en");
    QTest::newRow("error") << true << QStringLiteral("en");
    // The other item's language is the special case here: it must not disturb the shown item even
    // if no translation is possible for it.
    QTest::newRow("untranslatable language") << false << QStringLiteral("CMC7");
}

void TestMiniResults::resultsForOtherItemsChangeNothing()
{
    QFETCH(bool, isError);
    QFETCH(QString, otherLanguage);
    m_controller->setIsTranslationActive(true);
    // Scanned first, so that the second scan makes "shown" the current item and leaves this one in
    // the background.
    const Item other = m_history->scan(QStringLiteral("other"), SCAN_TEXT, engineLanguage(otherLanguage));
    const Item shown = scanFor(QStringLiteral("shown"));
    const LanguageMeta target = m_settings->getTranslateTo();
    const QString translation = QStringLiteral("gezeigt");
    shown->setTranslation(shown, target, &translation, false);
    QTRY_VERIFY(ui().lblTranslationText->text().contains(translation));
    const QString before = ui().lblTranslationText->text();

    const QString otherTranslation = QStringLiteral("anders");
    // An error is stored with a null translation and the flag set. Neither that nor a valid text
    // may reach the label, which belongs to the shown item.
    other->setTranslation(other, target, isError ? nullptr : &otherTranslation, isError);
    QCoreApplication::processEvents();
    QCOMPARE(ui().lblTranslationText->text(), before);
    QVERIFY(!m_controller->getIsTranslatedTextError());
}

void TestMiniResults::translationErrorAndRecovery()
{
    m_controller->setIsTranslationActive(true);
    const Item item = scanFor(QStringLiteral("a"));
    item->setTranslation(item, m_settings->getTranslateTo(), nullptr, true);
    QTRY_VERIFY(m_controller->getIsTranslatedTextError());
    QVERIFY(ui().lblTranslationText->text().startsWith(QStringLiteral("Error Retriving Translation")));
    const QString translation = QStringLiteral("A");
    // A later success must replace the error on the same item: the flag is cleared and the label
    // shows the translation.
    item->setTranslation(item, m_settings->getTranslateTo(), &translation, false);
    QTRY_VERIFY(!m_controller->getIsTranslatedTextError());
    QVERIFY(ui().lblTranslationText->text().contains(translation));
}

// Widgets need a QApplication, which this macro creates before it runs the tests. The moc file is
// included because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestMiniResults)
#include "tst_miniresults.moc"
