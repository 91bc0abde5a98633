/*
 * Checks how OcrEngineIterator keeps a history of scanned items and a current position in it, and
 * which signals it sends, in which order, as either changes. A History builds the starting state
 * by registering items and moving to each, then begins to record, so a test sees the signals of
 * its own calls. The expected sequences are put together from the announcement helpers, and
 * order() tells which item stands where. The translation tests install a RecordingItemTranslator,
 * which collects the requests that translateCurrent() leads to.
 */
#include "app/QApp.h"
#include "engine/OcrEngineIterator.h"
#include "settings/GlobalSettings.h"
#include "support/RecordingItemTranslator.h"
#include "support/ScopedProgramObject.h"
#include "support/SignalRecorder.h"

#include <QtTest>

namespace {

using Item = QSharedPointer<ProcessedImageData>;

// The four signals that describe a position, in the order they are sent. With index 1 of 3 both
// directions are open, as 1 < 2 and 1 > 0. With index -1 and one item there is a next (-1 < 0) but
// no previous; with index -1 of 0 there is neither.
QStringList state(int index, int count)
{
    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    return {
        QStringLiteral("ocrCountChanged(%1)").arg(count),
        QStringLiteral("haveNext(%1)").arg(flag(index < count - 1)),
        QStringLiteral("havePrevius(%1)").arg(flag(index > 0)),
        QStringLiteral("currentIndexesState(%1, %2)").arg(index).arg(count),
    };
}

// Expects ocrCountChanged twice with the same number: once by itself and once as the first signal
// of state().
QStringList countAnnouncement(int index, int count)
{
    return QStringList{QStringLiteral("ocrCountChanged(%1)").arg(count)} + state(index, count);
}

// A move names the new index first and then describes the position as state() does.
QStringList moveAnnouncement(int index, int count)
{
    return QStringList{QStringLiteral("currentIndexChanged(%1)").arg(index)} + state(index, count);
}

// A history of count items, each looked at when it came as the mini window
// does, then the given current position; and the items in the order they
// were made.
struct History {
    OcrEngineIterator iterator;
    QList<Item> made;
    SignalRecorder recorder;

    // Passing 0 and -1 gives an empty history without a current item.
    History(int count, int current)
    {
        for (int i = 0; i < count; ++i) {
            add();
            // Moving to the new item makes the next one go behind it. Without this step the
            // position would stay at -1, and each new item would be put in front of the earlier
            // ones.
            iterator.moveToIndex(i, nullptr);
        }
        iterator.moveToIndex(current, nullptr);
        // Recording starts last, so the signals of the set-up do not appear in the expected lists.
        recorder.watchAll(&iterator);
    }

    // Adds an item without moving to it, as happens when a scan arrives while another item is
    // shown. The current index stays where it was.
    Item add()
    {
        Item item(new ProcessedImageData);
        made.append(item);
        iterator.registerDataObject(item);
        return item;
    }

    // The positions in the history of the items made, in history order.
    QList<int> order()
    {
        QList<int> positions;
        for (int i = 0;; ++i) {
            // A new null pointer for each pass: a position past the end leaves it null, which ends
            // the loop.
            Item item;
            iterator.getOcrTextAT(i, &item);
            if (!item)
                return positions;
            positions.append(made.indexOf(item));
        }
    }
};

} // namespace

class TestOcrEngineIterator : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void firstItemGoesToPositionZero();
    void newItemGoesAfterTheCurrentOne();
    void moves();
    void deleteCurrentAtZero();
    void deleteOnlyItem();
    void clearHistory();
    void trimAfterShowingAgain();
    void trimKeepsOlderItemsBehindTheCurrentOne();
    void trimWithoutMarkRemovesEverything();
    void translateNumbersItem();
    void translateCurrentItem();
};

void TestOcrEngineIterator::initTestCase()
{
    QApp::initTypes();
}

// The item is announced at index 0 although nothing becomes current; the index stays -1 until
// somebody moves.
void TestOcrEngineIterator::firstItemGoesToPositionZero()
{
    History history(0, -1);
    history.add();
    QCOMPARE(history.recorder.lines(), countAnnouncement(-1, 1) + QStringList({QStringLiteral("ocrNewDataReadyAtIndex(0)")}));
    // Starts at 0 so that a getter that writes nothing would fail the comparison with -1.
    int current = 0;
    history.iterator.getCurrentIndex(current);
    QCOMPARE(current, -1);
}

// With five items and the current one at 1, the new item goes to index 2 and moves the three
// behind it up by one. The current index remains 1.
void TestOcrEngineIterator::newItemGoesAfterTheCurrentOne()
{
    History history(5, 1);
    history.add();
    QCOMPARE(history.recorder.lines(), countAnnouncement(1, 6) + QStringList({QStringLiteral("ocrNewDataReadyAtIndex(2)")}));
    QCOMPARE(history.order(), QList<int>({0, 1, 5, 2, 3, 4}));
}

// From index 1 of 3 the steps lead to 2, to 0, to 0 again and to 2. Going back from the first item
// stays there but is still announced. Index 7 does not exist: the pointer, which held an item
// before, is cleared and no signal is sent, so five calls give four announcements.
void TestOcrEngineIterator::moves()
{
    History history(3, 1);
    Item out;
    history.iterator.getNextOcrText(&out);
    QCOMPARE(out, history.made.at(2));
    history.iterator.getFirstOcrText(&out);
    QCOMPARE(out, history.made.at(0));
    history.iterator.getPreviusOcrText(&out);
    QCOMPARE(out, history.made.at(0));
    history.iterator.getLastOcrText(&out);
    QCOMPARE(out, history.made.at(2));
    history.iterator.moveToIndex(7, &out);
    QVERIFY(out.isNull());
    QCOMPARE(history.recorder.lines(),
             moveAnnouncement(2, 3) + moveAnnouncement(0, 3) + moveAnnouncement(0, 3) + moveAnnouncement(2, 3));
}

// The index remains 0 while the second item made moves up into that place. The signals therefore
// report a move to 0, although the number is unchanged, because a different item is now shown.
void TestOcrEngineIterator::deleteCurrentAtZero()
{
    History history(3, 0);
    history.iterator.deleteCurrent();
    QCOMPARE(history.recorder.lines(),
             countAnnouncement(0, 2) + moveAnnouncement(0, 2) + QStringList({QStringLiteral("ocrMoveDataReadyAtIndex(0)")}));
    Item out;
    history.iterator.getOcrTextAT(0, &out);
    QCOMPARE(out, history.made.at(1));
}

// With nothing left the index becomes -1. Here currentIndexChanged is not followed by the position
// signals, unlike in moveAnnouncement(), so the list is written out.
void TestOcrEngineIterator::deleteOnlyItem()
{
    History history(1, 0);
    history.iterator.deleteCurrent();
    QCOMPARE(history.recorder.lines(),
             countAnnouncement(-1, 0)
                 + QStringList({QStringLiteral("currentIndexChanged(-1)"), QStringLiteral("ocrMoveDataReadyAtIndex(-1)")}));
}

// The count is announced as for a removed last item, and clearItems comes before the change of
// index to -1.
void TestOcrEngineIterator::clearHistory()
{
    History history(2, 1);
    history.iterator.clearHistory();
    QCOMPARE(history.recorder.lines(),
             QStringList({QStringLiteral("ocrCountChanged(0)"), QStringLiteral("ocrCountChanged(0)"),
                          QStringLiteral("haveNext(false)"), QStringLiteral("havePrevius(false)"),
                          QStringLiteral("currentIndexesState(-1, 0)"), QStringLiteral("clearItems()"),
                          QStringLiteral("currentIndexChanged(-1)"), QStringLiteral("ocrMoveDataReadyAtIndex(-1)")}));
}

// The index is marked at 3, then two items are added, which makes six. Trimming removes them one
// by one, so the counts 5 and 4 are announced separately with the index still at 3. One data-ready
// signal follows both, and then the position once more.
void TestOcrEngineIterator::trimAfterShowingAgain()
{
    History history(4, 3);
    QCOMPARE(history.iterator.saveCurrentIndex(), 3);
    history.add();
    history.add();
    history.recorder.clear();
    history.iterator.deleteItemsAfterIndex();
    QCOMPARE(history.recorder.lines(), countAnnouncement(3, 5) + countAnnouncement(3, 4)
                                           + QStringList({QStringLiteral("ocrMoveDataReadyAtIndex(3)")}) + state(3, 4));
    QCOMPARE(history.order(), QList<int>({0, 1, 2, 3}));
}

// Scans made while the window was hidden were inserted after the current
// item, in the middle of the list: they go, the user's older scans stay.
void TestOcrEngineIterator::trimKeepsOlderItemsBehindTheCurrentOne()
{
    History history(4, 1);
    history.iterator.saveCurrentIndex();
    history.add();
    history.add();
    // Both new items went to index 2, the later one in front of the earlier, since the current
    // index stayed 1.
    QCOMPARE(history.order(), QList<int>({0, 1, 5, 4, 2, 3}));
    history.iterator.deleteItemsAfterIndex();
    QCOMPARE(history.order(), QList<int>({0, 1, 2, 3}));
    int current = 0;
    history.iterator.getCurrentIndex(current);
    // After trimming, the last remaining item is current, not the one at the marked index 1.
    QCOMPARE(current, 3);
}

// No saveCurrentIndex() was called, so there is no mark to keep items in front of, and both go.
void TestOcrEngineIterator::trimWithoutMarkRemovesEverything()
{
    History history(2, 1);
    history.iterator.deleteItemsAfterIndex();
    QVERIFY(history.order().isEmpty());
    int current = 0;
    history.iterator.getCurrentIndex(current);
    QCOMPARE(current, -1);
}

// An item of digits without a language has nothing to translate: the iterator reports that
// translation is not possible for it and the translator is not asked.
void TestOcrEngineIterator::translateNumbersItem()
{
    RecordingItemTranslator translator;
    const ScopedTranslator installed(&translator);
    History history(0, -1);
    Item item = history.add();
    item->setScanType(SCAN_NUMBERS);
    item->setScanLanguage(EngineLanguageMeta::getNone());
    history.iterator.moveToIndex(0, nullptr);
    history.recorder.clear();
    history.iterator.translateCurrent();
    QCOMPARE(history.recorder.lines(), QStringList{QStringLiteral("isTranslationOptional(false)")});
    QVERIFY(translator.calls().isEmpty());
}

void TestOcrEngineIterator::translateCurrentItem()
{
    // Declared before the scope that installs it, so it is uninstalled before it is destroyed.
    RecordingItemTranslator translator;
    const ScopedTranslator installed(&translator);
    bool on = true;
    // The setter takes a variable and may change it, so reading the variable back shows whether
    // activation was accepted.
    QApp::getSettings()->setTranslationActivation(on);
    QVERIFY(on);
    History history(0, -1);
    // The iterator asks for the target language through a reference argument. A direct connection
    // writes the answer before the emitting call goes on, so the request can already name fr.
    connect(&history.iterator, &OcrEngineIterator::needTranslationDestLanguage, this,
            [](LanguageMeta &target) { target.id = QStringLiteral("fr"); });
    Item item = history.add();
    const QString text = QStringLiteral("good morning");
    item->set_Text(&text);
    history.iterator.moveToIndex(0, nullptr);
    // Drops the signals of the move so that the lists below hold those of translateCurrent().
    history.recorder.clear();
    history.iterator.translateCurrent();
    QCOMPARE(translator.calls(), QStringList{QStringLiteral("item %1: en -> fr").arg(item->getItemNumber())});
    QCOMPARE(history.recorder.names(),
             QStringList({QStringLiteral("isTranslationOptional"), QStringLiteral("needTranslationDestLanguage")}));

    QString received;
    connect(&history.iterator, &OcrEngineIterator::iteratorTranslationReady, this,
            [&received](QSharedPointer<ProcessedImageData>, QString *translation, LanguageMeta language, bool isError) {
                received = QStringLiteral("%1 %2 %3").arg(*translation, language.id).arg(isError);
            });
    const QString translation = QStringLiteral("bonjour");
    LanguageMeta french;
    french.id = QStringLiteral("fr");
    // Plays the translator's part by handing the result to the item. The iterator must pass it on
    // with its language and error state, so the false at the end shows up as 0 in the received
    // text.
    item->setTranslation(item, french, &translation, false);
    QCOMPARE(received, QStringLiteral("bonjour fr 0"));
    // Switches translation off again, as the settings belong to the application and outlast this
    // test.
    on = false;
    QApp::getSettings()->setTranslationActivation(on);
}

QTEST_MAIN(TestOcrEngineIterator)
#include "tst_ocrengineiterator.moc"
