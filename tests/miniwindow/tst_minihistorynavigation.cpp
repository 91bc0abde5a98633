/*
 * Checks the history arrows, the counter, the four steps and the delete button of
 * MiniHistoryNavigation without a window or a real history. Arrows supplies the five buttons it
 * drives, and init() attaches a fresh set for each run. The navigation holds no items: a step
 * emits a request with a pointer to an empty item, the receiver fills it in before the emit
 * returns, and a filled one is announced through reached(). The tests play that receiver and log
 * the signals in order.
 */
#include "engine/ProcessedImageData.h"
#include "miniwindow/MiniHistoryNavigation.h"
#include "miniwindow/MiniUiRef.h"

#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <QtTest>

#include <iterator>
#include <memory>

namespace {

using Item = QSharedPointer<ProcessedImageData>;
using Wanted = void (MiniHistoryNavigation::*)(Item *);
using Step = void (MiniHistoryNavigation::*)();

// Each step and the request it makes of the history.
const struct {
    // Names the test rows and is also the line logged when the matching request arrives.
    const char *name;
    Step step;
    // The signal as a member pointer, so steps() can connect all four requests in a loop.
    Wanted wanted;
} kSteps[] = {{"first", &MiniHistoryNavigation::first, &MiniHistoryNavigation::firstWanted},
              {"previous", &MiniHistoryNavigation::previous, &MiniHistoryNavigation::previousWanted},
              {"next", &MiniHistoryNavigation::next, &MiniHistoryNavigation::nextWanted},
              {"last", &MiniHistoryNavigation::last, &MiniHistoryNavigation::lastWanted}};

// The widgets the navigation drives, on a form of their own.
struct Arrows
{
    // Fills just the five pointers the navigation is expected to use. The buttons are children of
    // the form, which deletes them; the reference only points at them.
    Arrows()
    {
        ref.pbtnFirstOcr = new QPushButton(&form);
        ref.pbtnPrevOcr = new QPushButton(&form);
        ref.pbtnNextOcr = new QPushButton(&form);
        ref.pbtnLastOcr = new QPushButton(&form);
        ref.lblOcrStack = new QPushButton(&form);
    }
    // First, previous, next, last: "1" enabled, "0" disabled.
    QString enabled() const
    {
        QString flags;
        // Fixed order, read left to right: "0011" means first and previous are off, next and last
        // are on.
        for (const QPushButton *arrow : {ref.pbtnFirstOcr, ref.pbtnPrevOcr, ref.pbtnNextOcr, ref.pbtnLastOcr})
            flags += arrow->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return flags;
    }
    // The counter and the four arrows are shown.
    bool shown() const
    {
        // isVisibleTo() asks whether a button would show if the form did. The form itself is never
        // shown, so isVisible() would be false throughout. One hidden button is enough to answer
        // false.
        for (const QPushButton *widget : {ref.lblOcrStack, ref.pbtnFirstOcr, ref.pbtnPrevOcr, ref.pbtnNextOcr,
                                          ref.pbtnLastOcr})
            if (!widget->isVisibleTo(&form))
                return false;
        return true;
    }

    QWidget form;
    MiniUiRef ref;
};

} // namespace

class TestMiniHistoryNavigation : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void arrows_data();
    void arrows();
    void counter_data();
    void counter();
    void stateFollowsTheAttachedForm();
    void steps_data();
    void steps();
    void deleteWaitsForTheNextItem_data();
    void deleteWaitsForTheNextItem();

private:
    // Declared before the navigation, so the buttons outlive it when the test object is destroyed.
    std::unique_ptr<Arrows> m_arrows;
    std::unique_ptr<MiniHistoryNavigation> m_navigation;
};

void TestMiniHistoryNavigation::init()
{
    m_arrows = std::make_unique<Arrows>();
    m_navigation = std::make_unique<MiniHistoryNavigation>();
    // Attaching supplies the widgets, applyState() puts the navigation's state on them; a test
    // starts with both done.
    m_navigation->attach(&m_arrows->ref);
    m_navigation->applyState();
}

void TestMiniHistoryNavigation::arrows_data()
{
    QTest::addColumn<bool>("previous");
    QTest::addColumn<bool>("next");
    // First always pairs with previous and last with next, so two flags give four digits: previous
    // off and next on is "0011".
    QTest::addColumn<QString>("enabled");
    QTest::newRow("neither") << false << false << "0000";
    QTest::newRow("at the start") << false << true << "0011";
    QTest::newRow("in the middle") << true << true << "1111";
    QTest::newRow("at the end") << true << false << "1100";
}

void TestMiniHistoryNavigation::arrows()
{
    QFETCH(bool, previous);
    QFETCH(bool, next);
    m_navigation->setPreviousAvailable(previous);
    m_navigation->setNextAvailable(next);
    // QTEST compares with the current row's column of that name, so no QFETCH is needed for it.
    QTEST(m_arrows->enabled(), "enabled");
    QCOMPARE(m_navigation->previousAvailable(), previous);
    QCOMPARE(m_navigation->nextAvailable(), next);
}

void TestMiniHistoryNavigation::counter_data()
{
    // Counted from 0, while the text counts from 1: index 2 of 3 reads "3/3".
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("length"); // announced afterwards
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");
    QTest::newRow("first of three") << 0 << 3 << 3 << "1/3" << true;
    QTest::newRow("last of three") << 2 << 3 << 3 << "3/3" << true;
    // The position alone would read "3/3"; the length 0 announced afterwards turns it into "0/0"
    // and hides the counter with its arrows, while count() stays 3.
    QTest::newRow("emptied") << 2 << 3 << 0 << "0/0" << false;
}

void TestMiniHistoryNavigation::counter()
{
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(int, length);
    m_navigation->setPosition(index, count);
    m_navigation->showLength(length);
    QTEST(m_arrows->ref.lblOcrStack->text(), "text");
    QTEST(m_arrows->shown(), "shown");
    // The length is the one announced with the position.
    QCOMPARE(m_navigation->count(), count);
}

// The other side's form shows the arrows the first one showed, whatever it
// showed before; the length stays.
void TestMiniHistoryNavigation::stateFollowsTheAttachedForm()
{
    m_navigation->setPosition(1, 4);
    m_navigation->setPreviousAvailable(true);
    m_navigation->setNextAvailable(true);
    Arrows other;
    m_navigation->attach(&other.ref);
    m_navigation->applyState();
    QCOMPARE(other.enabled(), QStringLiteral("1111"));
    QCOMPARE(m_navigation->count(), 4);

    // From here on a change goes to the attached form alone: its next and last go off, "1100", and
    // the first form keeps the "1111" it had when it was left.
    m_navigation->setNextAvailable(false);
    QCOMPARE(other.enabled(), QStringLiteral("1100"));
    QCOMPARE(m_arrows->enabled(), QStringLiteral("1111"));
}

void TestMiniHistoryNavigation::steps_data()
{
    QTest::addColumn<int>("step"); // in kSteps
    QTest::addColumn<bool>("answered");
    // Two rows for each of the four steps, eight in all: "next" finds an item, "next past the end"
    // is answered with none.
    for (int i = 0; i < int(std::size(kSteps)); ++i) {
        QTest::addRow("%s", kSteps[i].name) << i << true;
        QTest::addRow("%s past the end", kSteps[i].name) << i << false;
    }
}

// Reading stops before the history moves; only an item reached is shown.
void TestMiniHistoryNavigation::steps()
{
    QFETCH(int, step);
    QFETCH(bool, answered);
    // Item::create() gives a non-null item to recognise later; Item() is null, which is how the
    // history says there is nothing there.
    const Item answer = answered ? Item::create() : Item();
    QStringList events;
    connect(m_navigation.get(), &MiniHistoryNavigation::stopReadingWanted, this,
            [&events]() { events << QStringLiteral("stop"); });
    // All four requests are connected, not just the expected one, so a step that emits the wrong
    // signal leaves the wrong name in the log.
    for (const auto &request : kSteps) {
        const QString name = QString::fromLatin1(request.name);
        // Relies on a direct call, which a connection within one thread is: the pointer must be
        // filled before the emit returns to the step that reads it.
        connect(m_navigation.get(), request.wanted, this, [&events, name, answer](Item *item) {
            events << name;
            *item = answer;
        });
    }
    // Another item than the one handed over gets a line of its own, so a mix-up fails the
    // comparison.
    connect(m_navigation.get(), &MiniHistoryNavigation::reached, this,
            [&events, answer](const Item &item) {
                events << (item == answer ? QStringLiteral("reached") : QStringLiteral("reached another"));
            });

    (m_navigation.get()->*kSteps[step].step)();
    // For "next" with an answer the log must read stop, next, reached; without one it ends after
    // next.
    QStringList expected{QStringLiteral("stop"), QString::fromLatin1(kSteps[step].name)};
    if (answered)
        expected << QStringLiteral("reached");
    QCOMPARE(events, expected);
}

void TestMiniHistoryNavigation::deleteWaitsForTheNextItem_data()
{
    // Carried as a plain number and turned back into Qt::KeyboardModifiers in the test.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("wanted");
    QTest::newRow("plain") << int(Qt::NoModifier) << "current";
    QTest::newRow("Control") << int(Qt::ControlModifier) << "all";
    // Control has to be the only modifier for deleting all; with Shift added the request is for
    // the current item again.
    QTest::newRow("Control and Shift") << int(Qt::ControlModifier | Qt::ShiftModifier) << "current";
}

void TestMiniHistoryNavigation::deleteWaitsForTheNextItem()
{
    QFETCH(int, modifiers);
    QFETCH(QString, wanted);
    QStringList events;
    connect(m_navigation.get(), &MiniHistoryNavigation::deleteCurrentWanted, this,
            [&events]() { events << QStringLiteral("current"); });
    connect(m_navigation.get(), &MiniHistoryNavigation::deleteAllWanted, this,
            [&events]() { events << QStringLiteral("all"); });
    const auto request = Qt::KeyboardModifiers(modifiers);

    m_navigation->deleteShown(request);
    m_navigation->deleteShown(request);
    // Two calls, one request: the second is swallowed because no item has been shown since the
    // first. This keeps a double click from deleting an item the user has not seen yet.
    QCOMPARE(events, QStringList{wanted});

    // Reports the next item as shown, which lets the following delete through and makes the log
    // two lines long.
    m_navigation->itemShown();
    m_navigation->deleteShown(request);
    QCOMPARE(events, (QStringList{wanted, wanted}));

    // A step that reaches nothing frees the button as well.
    m_navigation->next();
    m_navigation->deleteShown(request);
    QCOMPARE(events, (QStringList{wanted, wanted, wanted}));
}

QTEST_MAIN(TestMiniHistoryNavigation)
#include "tst_minihistorynavigation.moc"
