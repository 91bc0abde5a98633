/*
 * Drives a popup derived from BorderlessWindow through modal runs, button clicks, dragging and
 * plain showing. Popup answers the window's hooks and records what they were told, while Counting
 * stands in for the parent and counts the events that reach it. runModal() queues its action
 * before showModal() blocks, so the action runs inside the modal event loop and its effects are
 * compared after the return. Events are mostly sent straight to widgets, which makes the tests
 * independent of focus and the real pointer.
 */
#include "widgets/BorderlessWindow.h"

#include "settings/GlobalSettings.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

// A popup with a header and three buttons answering 7, 0 and 9.
class Popup : public BorderlessWindow
{
public:
    Popup()
    {
        resize(300, 200);
        header = new QLabel(this);
        header->setGeometry(0, 0, 300, 40);
        seven = new QPushButton(QStringLiteral("7"), this);
        seven->setGeometry(10, 60, 60, 30);
        zero = new QPushButton(QStringLiteral("0"), this);
        zero->setGeometry(80, 60, 60, 30);
        nine = new QPushButton(QStringLiteral("9"), this);
        nine->setGeometry(150, 60, 60, 30);
        setHeader(header);
        // The null entry has to be accepted by setButtons(); each Popup passes one.
        setButtons({seven, zero, nine, nullptr});
    }

    // A value other than 0 ends the modal run and becomes its result; 0 leaves the popup open.
    int onButtonClick(QWidget *button) override
    {
        clicked << button;
        if (button == seven)
            return 7;
        if (button == nine)
            return 9;
        return 0;
    }
    // False refuses the change. Only showing can be refused here; hiding goes through even while
    // vetoShow is set.
    bool onVisiblityChanging(bool visible) override { return !(visible && vetoShow); }
    void onShow() override
    {
        BorderlessWindow::onShow();
        // Hides the popup from within its own showing, before a modal run has reached its event
        // loop.
        if (hideOnShow)
            hide();
    }
    void onLanguageChange() override { ++languageChanges; }

    QLabel *header;
    QPushButton *seven;
    QPushButton *zero;
    QPushButton *nine;
    QList<QWidget *> clicked;
    bool vetoShow = false;
    bool hideOnShow = false;
    int languageChanges = 0;
};

// A window that counts what reaches its own event handling.
class Counting : public QWidget
{
public:
    int input = 0;
    int paints = 0;
    int timers = 0;
    // Counted ahead of QWidget::event(), which is where a disabled widget drops input. Disabling
    // the parent alone would therefore still raise the count; it stays 0 only if the input is
    // stopped before it gets here.
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress)
            ++input;
        return QWidget::event(e);
    }
    void paintEvent(QPaintEvent *) override { ++paints; }
    void timerEvent(QTimerEvent *) override { ++timers; }
};

// Delivered synchronously and without the window system, so focus and the platform's modal
// handling play no part in what is held back.
void sendKey(QObject *receiver)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(receiver, &press);
}

// A move reports no changed button but the left one as held, and a release reports the left button
// as changed with none held, as in a real drag. Local and global positions are independent, so a
// drag can be described by its global points alone.
void sendMouse(QWidget *receiver, QEvent::Type type, const QPoint &local, const QPoint &global)
{
    QMouseEvent event(type, local, global, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(receiver, &event);
}

// Runs `during` once the modal run has started, then ends the run with done()
// unless `during` ended it.
int runModal(Popup &popup, QWidget *parent, const std::function<void()> &during)
{
    // The timer fires only once an event loop runs, which is the one inside showModal(). A failed
    // check in `during` returns from that function only, so done() still ends the run and the test
    // can't hang. The popup is held by reference and must outlive the run.
    QTimer::singleShot(0, [&popup, during]() {
        during();
        if (popup.isVisible())
            popup.done();
    });
    return popup.showModal(nullptr, parent);
}

} // namespace

class TestBorderlessWindow : public QObject
{
    Q_OBJECT
private slots:
    void isFramelessStayOnTopPopup();
    void modalResults_data();
    void modalResults();
    void buttonAnsweringZeroKeepsPopupOpen();
    void buttonNeedsPressReleaseWithoutLeaving();
    void disabledButtonDoesNothing();
    void parentIsBlockedForInputOnly();
    void secondRunBlocksParentAgain();
    void withoutParentPopupIsApplicationModal();
    void positionIsUsedOrScreenCentred();
    void firstShowCentresUnlessPlaced_data();
    void firstShowCentresUnlessPlaced();
    void dragStopsAtMenuBar();
    void hiddenBeforeLoopReturnsAtOnce_data();
    void hiddenBeforeLoopReturnsAtOnce();
    void closeOutsideRunOnlyHides();
    void languageChangeReachesHook();
};

void TestBorderlessWindow::isFramelessStayOnTopPopup()
{
    Popup popup;
    // The window type bit is masked out, as it is set for a top-level widget anyway; what remains
    // has to be exactly these two hints.
    QCOMPARE(int(popup.windowFlags() & ~Qt::Window), int(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint));
    QVERIFY(popup.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(popup.testAttribute(Qt::WA_NoSystemBackground));
    QVERIFY(popup.isHidden());
}

// Ending without an answer, by closing or hiding, gives 2; done() gives 1; a button gives the
// value onButtonClick() returned for it.
void TestBorderlessWindow::modalResults_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("result");
    QTest::newRow("close request") << 0 << 2;
    QTest::newRow("done") << 1 << 1;
    QTest::newRow("button 7") << 2 << 7;
    QTest::newRow("button 9") << 3 << 9;
    QTest::newRow("hide") << 4 << 2;
}

void TestBorderlessWindow::modalResults()
{
    QFETCH(int, action);
    QFETCH(int, result);
    Popup popup;
    const int answer = runModal(popup, nullptr, [&popup, action]() {
        switch (action) {
        case 0:
            // close() reports false because the close request is turned down; the popup is hidden
            // instead, and that ends the run with 2.
            QVERIFY(!popup.close());
            break;
        case 1:
            popup.done();
            break;
        case 2:
            QTest::mouseClick(popup.seven, Qt::LeftButton);
            break;
        case 3:
            QTest::mouseClick(popup.nine, Qt::LeftButton);
            break;
        case 4:
            popup.hide();
            break;
        }
    });
    QCOMPARE(answer, result);
    QVERIFY(popup.isHidden());
}

void TestBorderlessWindow::buttonAnsweringZeroKeepsPopupOpen()
{
    Popup popup;
    bool stayedOpen = false;
    const int answer = runModal(popup, nullptr, [&]() {
        QTest::mouseClick(popup.zero, Qt::LeftButton);
        // Read here because runModal() calls done() right after this function, which hides the
        // popup.
        stayedOpen = popup.isVisible();
    });
    QVERIFY(stayedOpen);
    QCOMPARE(popup.clicked, QList<QWidget *>{popup.zero});
    // The 1 comes from that done(), so the click itself left no result behind.
    QCOMPARE(answer, 1);
}

// A release counts as a click only after a press on the same button with no Leave in between. The
// first half omits the press, the second puts a Leave between press and release.
void TestBorderlessWindow::buttonNeedsPressReleaseWithoutLeaving()
{
    Popup popup;
    popup.show();
    QTest::mouseRelease(popup.seven, Qt::LeftButton);
    QVERIFY(popup.clicked.isEmpty());

    QTest::mousePress(popup.seven, Qt::LeftButton);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(popup.seven, &leave);
    QTest::mouseRelease(popup.seven, Qt::LeftButton);
    QVERIFY(popup.clicked.isEmpty());
    QVERIFY(popup.isVisible());
}

void TestBorderlessWindow::disabledButtonDoesNothing()
{
    Popup popup;
    popup.show();
    QTest::mousePress(popup.seven, Qt::LeftButton);
    // The press came while the button was enabled, so only its state at the release can prevent
    // the click.
    popup.seven->setEnabled(false);
    sendMouse(popup.seven, QEvent::MouseButtonRelease, QPoint(5, 5), popup.seven->mapToGlobal(QPoint(5, 5)));
    QVERIFY(popup.clicked.isEmpty());
    QVERIFY(popup.isVisible());
}

void TestBorderlessWindow::parentIsBlockedForInputOnly()
{
    Counting parent;
    auto *child = new Counting;
    // The parent now owns the child and deletes it. Attaching it before parent.show() makes it
    // visible together with the parent.
    child->setParent(&parent);
    parent.resize(400, 300);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    Popup popup;

    bool disabledDuringRun = false;
    runModal(popup, &parent, [&]() {
        disabledDuringRun = !parent.isEnabled();
        // Reset so that only painting during the run counts.
        parent.paints = 0;
        const int timer = parent.startTimer(1);
        parent.repaint();
        // Keeps processing events until the timer has fired, which shows that the blocked parent
        // still gets its timer events.
        QTRY_VERIFY(parent.timers > 0);
        parent.killTimer(timer);
        QVERIFY(parent.paints > 0);

        sendKey(&parent);
        sendKey(child);
        sendMouse(&parent, QEvent::MouseButtonPress, QPoint(5, 5), parent.mapToGlobal(QPoint(5, 5)));
        QCOMPARE(parent.input, 0);
        QCOMPARE(child->input, 0);
        QVERIFY(popup.isVisible());
    });
    QVERIFY(disabledDuringRun);
    QVERIFY(parent.isEnabled());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // The same key that was swallowed during the run now arrives, so the block has been lifted
    // from the child as well.
    sendKey(child);
    QCOMPARE(child->input, 1);
    QVERIFY(parent.input > 0); // the key the child left travels on
}

// Whatever blocks the parent is lifted when a run ends, so the second run has to set it up again,
// for the child too.
void TestBorderlessWindow::secondRunBlocksParentAgain()
{
    Counting parent;
    auto *child = new Counting;
    child->setParent(&parent);
    Popup popup;
    for (int run = 0; run < 2; ++run) {
        runModal(popup, &parent, [&]() {
            sendKey(&parent);
            sendKey(child);
        });
    }
    QCOMPARE(parent.input, 0);
    QCOMPARE(child->input, 0);
}

void TestBorderlessWindow::withoutParentPopupIsApplicationModal()
{
    QWidget other;
    other.show();
    Popup popup;
    QWidget *modalDuringRun = nullptr;
    runModal(popup, nullptr, [&]() { modalDuringRun = QApplication::activeModalWidget(); });
    QCOMPARE(modalDuringRun, &popup);
    // The modality applies to the run only; afterwards the popup can be shown as an ordinary
    // window.
    QCOMPARE(popup.windowModality(), Qt::NonModal);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestBorderlessWindow::positionIsUsedOrScreenCentred()
{
    Popup popup;
    QPoint placed;
    QPoint at(40, 70);
    // The position is read inside the run, while the popup is still shown.
    QTimer::singleShot(0, [&]() {
        placed = popup.pos();
        popup.done();
    });
    popup.showModal(&at, nullptr);
    QCOMPARE(placed, at);

    // The popup still stands at (40, 70) from the first run; without a position it is centred
    // again rather than left there.
    runModal(popup, nullptr, [&]() { placed = popup.pos(); });
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // QRect::center() rounds down: a popup of 300 by 200 has its centre at (149, 99) and a screen
    // of 1920 by 1080 at (959, 539), which puts the popup at (810, 440).
    QCOMPARE(placed, screen.center() - QRect(QPoint(0, 0), popup.size()).center());
}

void TestBorderlessWindow::firstShowCentresUnlessPlaced_data()
{
    QTest::addColumn<bool>("placed");
    QTest::newRow("unplaced") << false;
    QTest::newRow("placed before showing") << true;
}

// A form gives its popup its size after the base is built: the popup is
// centred at that size when it first shows. A popup placed before, or
// dragged since, keeps its place.
void TestBorderlessWindow::firstShowCentresUnlessPlaced()
{
    QFETCH(bool, placed);
    BorderlessWindow popup;
    popup.resize(420, 260);
    if (placed)
        popup.move(40, 70);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    const QPoint centred = QGuiApplication::primaryScreen()->geometry().center() - popup.rect().center();
    // Retried because a window manager may apply the position some time after the window is
    // exposed.
    QTRY_COMPARE(popup.pos(), placed ? QPoint(40, 70) : centred);

    popup.hide();
    // Moved after the first show, so the second show must not centre it again.
    popup.move(90, 120);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QTRY_COMPARE(popup.pos(), QPoint(90, 120));
}

void TestBorderlessWindow::dragStopsAtMenuBar()
{
    Popup popup;
    popup.move(200, 300);
    popup.show();
    const int minY = GlobalSettings::getMinScreenYValue();
    // The header starts at the popup's own origin, so this point is also the pointer's offset
    // within the popup: the new position is the global point minus the grip.
    const QPoint grip(12, 8);
    sendMouse(popup.header, QEvent::MouseButtonPress, grip, popup.header->mapToGlobal(grip));

    sendMouse(popup.header, QEvent::MouseMove, grip, QPoint(350, 420));
    QCOMPARE(popup.pos(), QPoint(350 - 12, 420 - 8));

    // Upwards past the menu bar and sideways past the screen's left edge.
    sendMouse(popup.header, QEvent::MouseMove, grip, QPoint(-40, minY - 30));
    // Only y is limited. With minY = 25 the pointer is at -5, which would put the popup at -13, so
    // it stops at 25, while x goes to -52 unhindered.
    QCOMPARE(popup.pos(), QPoint(-40 - 12, std::max(minY - 30 - 8, minY)));

    sendMouse(popup.header, QEvent::MouseButtonRelease, grip, QPoint(-40, minY - 30));
    // sendMouse() reports the left button as held for this move too, so it is the earlier release
    // that has to end the drag.
    sendMouse(popup.header, QEvent::MouseMove, grip, QPoint(500, 500));
    QCOMPARE(popup.pos(), QPoint(-40 - 12, std::max(minY - 30 - 8, minY)));
}

void TestBorderlessWindow::hiddenBeforeLoopReturnsAtOnce_data()
{
    QTest::addColumn<bool>("veto");
    QTest::newRow("show vetoed") << true;
    QTest::newRow("hidden while showing") << false;
}

// A hide normally ends the modal loop, but here the popup is already hidden before the loop would
// start. showModal() must notice this and return 2, or it would wait for a hide that never comes.
void TestBorderlessWindow::hiddenBeforeLoopReturnsAtOnce()
{
    QFETCH(bool, veto);
    QWidget parent;
    Popup popup;
    popup.vetoShow = veto;
    popup.hideOnShow = !veto;
    bool rescued = false;
    QTimer rescue;
    rescue.setSingleShot(true);
    connect(&rescue, &QTimer::timeout, [&]() {
        rescued = true;
        // The flags are cleared first, otherwise the show would be refused or hide itself. The
        // hide that follows ends a stuck loop, so the test fails after five seconds and doesn't
        // hang.
        popup.hideOnShow = false;
        popup.vetoShow = false;
        popup.show();
        popup.hide();
    });
    rescue.start(5000);
    QCOMPARE(popup.showModal(nullptr, &parent), 2);
    QVERIFY(!rescued);
    // The early return has to release the parent just as a finished run does.
    QVERIFY(parent.isEnabled());
}

void TestBorderlessWindow::closeOutsideRunOnlyHides()
{
    Popup popup;
    int closed = 0;
    connect(&popup, &QCloseableWidget::windowClosedEvent, [&closed]() { ++closed; });
    popup.show();
    QVERIFY(!popup.close());
    QVERIFY(popup.isHidden());
    // Outside a modal run the popup doesn't emit the inherited signal, so a receiver can't decide
    // about the close.
    QCOMPARE(closed, 0);
}

void TestBorderlessWindow::languageChangeReachesHook()
{
    Popup popup;
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&popup, &change);
    // One event has to lead to exactly one call of the hook.
    QCOMPARE(popup.languageChanges, 1);
}

QTEST_MAIN(TestBorderlessWindow)
#include "tst_borderlesswindow.moc"
