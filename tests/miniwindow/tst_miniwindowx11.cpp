#include "MiniWindowTestKit.h"
#include "support/FakeTranslator.h"
#include "support/PostedEvents.h"
#include "support/SignalRecorder.h"

#include "app/QApp.h"
#include "miniwindow/DropDownMenuForm.h"
#include "miniwindow/MiniForm.h"
#include "miniwindow/MiniMasterForm.h"
#include "miniwindow/MiniRightForm.h"
#include "miniwindow/MiniUiRef.h"
#include "settings/GlobalSettings.h"
#include "widgets/BalloonWidget.h"
#include "widgets/QMouseFrame.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/shape.h>

#include <memory>

namespace {

// A connection of the test's own to the X server, as another client sees
// the program's windows.
class XClient
{
public:
    XClient()
        : m_display(XOpenDisplay(nullptr))
    {
    }
    ~XClient()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }

    Display *display() const { return m_display; }
    Atom atom(const char *name) const { return XInternAtom(m_display, name, False); }

    QList<Atom> atoms(Window window, const char *property) const
    {
        QList<Atom> list;
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(m_display, window, atom(property), 0, 64, False, AnyPropertyType, &type, &format,
                               &count, &remaining, &data)
                == Success
            && format == 32) {
            const auto *values = reinterpret_cast<const unsigned long *>(data);
            for (unsigned long i = 0; i < count; ++i)
                list << Atom(values[i]);
        }
        if (data)
            XFree(data);
        return list;
    }

    Window activeWindow() const
    {
        const QList<Atom> values = atoms(DefaultRootWindow(m_display), "_NET_ACTIVE_WINDOW");
        return values.isEmpty() ? None : Window(values.first());
    }

    Window focusWindow() const
    {
        Window focus = None;
        int revert = 0;
        XGetInputFocus(m_display, &focus, &revert);
        return focus;
    }

    // A press and release of the left button at a screen point.
    void click(const QPoint &point) const
    {
        XTestFakeMotionEvent(m_display, -1, point.x(), point.y(), 0);
        XTestFakeButtonEvent(m_display, 1, True, 0);
        XTestFakeButtonEvent(m_display, 1, False, 0);
        XSync(m_display, False);
    }

    // The window's shape as the X server keeps it, in window coordinates.
    QRegion boundingShape(Window window) const
    {
        int count = 0;
        int ordering = 0;
        XRectangle *rectangles = XShapeGetRectangles(m_display, window, ShapeBounding, &count, &ordering);
        QRegion region;
        for (int i = 0; i < count; ++i)
            region += QRect(rectangles[i].x, rectangles[i].y, rectangles[i].width, rectangles[i].height);
        if (rectangles)
            XFree(rectangles);
        return region;
    }

    // From now on the X server reports each change of the window's shape
    // (shapeChanges).
    void watchShape(Window window)
    {
        int error = 0;
        XShapeQueryExtension(m_display, &m_shapeEvent, &error);
        XShapeSelectInput(m_display, window, ShapeNotifyMask);
        XSync(m_display, False);
        shapeChanges();
    }

    // How often the window's bounding shape changed since the last call.
    int shapeChanges() const
    {
        XSync(m_display, False);
        int changes = 0;
        XEvent event;
        while (XCheckTypedEvent(m_display, m_shapeEvent + ShapeNotify, &event)) {
            if (reinterpret_cast<const XShapeEvent &>(event).kind == ShapeBounding)
                ++changes;
        }
        return changes;
    }

    // A desktop panel along the left and the top edge, as a dock with
    // struts, so the work area starts right and below of it.
    Window addPanels(int left, int top) const
    {
        const Window root = DefaultRootWindow(m_display);
        XSetWindowAttributes attributes{};
        attributes.background_pixel = 0x556677;
        const Window panel = XCreateWindow(m_display, root, 0, 0, 400, 300, 0, CopyFromParent, InputOutput,
                                           CopyFromParent, CWBackPixel, &attributes);
        const Atom dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
        XChangeProperty(m_display, panel, atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(&dock), 1);
        const long strut[12] = {left, 0, top, 0, 0, 2000, 0, 0, 0, 4000, 0, 0};
        XChangeProperty(m_display, panel, atom("_NET_WM_STRUT_PARTIAL"), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(strut), 12);
        XMapWindow(m_display, panel);
        XSync(m_display, False);
        return panel;
    }

    // The program's top-level windows as the window manager stacks them,
    // bottom first.
    QList<Window> stacking() const
    {
        QList<Window> windows;
        for (Atom window : atoms(DefaultRootWindow(m_display), "_NET_CLIENT_LIST_STACKING"))
            windows << Window(window);
        return windows;
    }

    bool isAbove(Window upper, Window lower) const
    {
        const QList<Window> order = stacking();
        return order.contains(upper) && order.indexOf(upper) > order.indexOf(lower);
    }

    void remove(Window window) const
    {
        XDestroyWindow(m_display, window);
        XSync(m_display, False);
    }

private:
    Display *m_display;
    int m_shapeEvent = 0;
};

// A plain application window that has the keyboard focus, as a text editor
// into which scanned text is typed.
class TargetWindow : public QWidget
{
public:
    TargetWindow()
    {
        setWindowTitle(QStringLiteral("Quovi test target"));
        setStyleSheet(QStringLiteral("background:#f4f1e8;"));
        auto *layout = new QVBoxLayout(this);
        auto *title = new QLabel(QStringLiteral("A document in another application"), this);
        title->setStyleSheet(QStringLiteral("font-size:20px; color:#333;"));
        layout->addWidget(title);
        edit = new QLineEdit(this);
        layout->addWidget(edit);
        layout->addStretch();
        resize(1500, 700);
    }

    QLineEdit *edit = nullptr;
};

} // namespace

class TestMiniWindowX11 : public QObject, protected MiniWindowTestKit::SideFormsFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void staysOnTopOutOfTaskbarWithoutFocus_data();
    void staysOnTopOutOfTaskbarWithoutFocus();
    void clickingKeepsTheActiveWindow_data();
    void clickingKeepsTheActiveWindow();
    void transparentPartsPassClicksOn();
    void shapeChangesOnceForManySteps_data();
    void shapeChangesOnceForManySteps();
    void placementUsesTheWorkArea_data();
    void placementUsesTheWorkArea();
    void openMenuStandsAboveTheAlertBalloon_data();
    void openMenuStandsAboveTheAlertBalloon();
    void screenshots();

private:
    void activateTarget();
    QPoint globalCentre(QWidget *widget) const { return widget->mapToGlobal(widget->rect().center()); }

    XClient m_x;
    std::unique_ptr<TargetWindow> m_target;
};

void TestMiniWindowX11::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs the X server of scripts/with-display");
    QVERIFY(m_x.display());
}

void TestMiniWindowX11::init()
{
    // The hint about scanning into other applications takes the focus when
    // it shows; these tests are about the window alone.
    MiniWindowTestKit::loadShowScanToAppMsg(MiniWindowTestKit::freshSettings(), false);
    MiniWindowTestKit::installApplicationSheet(Qt::LeftToRight);
    m_target = std::make_unique<TargetWindow>();
    makeWindow();
    QApp::HandleStyleChange(m_left.get());
    QApp::HandleStyleChange(m_right.get());
}

void TestMiniWindowX11::cleanup()
{
    dropWindow();
    m_target.reset();
}

void TestMiniWindowX11::activateTarget()
{
    m_target->move(200, 150);
    m_target->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_target.get()));
    m_target->activateWindow();
    m_target->edit->setFocus();
    QTRY_COMPARE(m_x.activeWindow(), Window(m_target->winId()));
    QTRY_VERIFY(m_target->isActiveWindow());
}

void TestMiniWindowX11::staysOnTopOutOfTaskbarWithoutFocus_data()
{
    MiniWindowTestKit::addSides();
}

void TestMiniWindowX11::staysOnTopOutOfTaskbarWithoutFocus()
{
    QFETCH(int, side);
    attach(side);
    m_controller->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    const Window window = m_form->winId();
    QTRY_VERIFY(m_x.atoms(window, "_NET_WM_STATE").contains(m_x.atom("_NET_WM_STATE_ABOVE")));
    QTRY_VERIFY(m_x.atoms(window, "_NET_WM_STATE").contains(m_x.atom("_NET_WM_STATE_SKIP_TASKBAR")));
    QVERIFY(m_x.atoms(window, "_NET_WM_STATE").contains(m_x.atom("_NET_WM_STATE_SKIP_PAGER")));
    XWMHints *hints = XGetWMHints(m_x.display(), window);
    QVERIFY(hints);
    const bool takesInput = (hints->flags & InputHint) && hints->input;
    XFree(hints);
    QVERIFY(!takesInput);

    // Hidden and shown again, the window keeps its hints. The window manager
    // clears the states of a withdrawn window.
    m_controller->hide();
    QTRY_VERIFY(m_x.atoms(window, "_NET_WM_STATE").isEmpty());
    m_controller->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    QTRY_VERIFY(m_x.atoms(window, "_NET_WM_STATE").contains(m_x.atom("_NET_WM_STATE_SKIP_TASKBAR")));
    QTRY_VERIFY(m_x.atoms(window, "_NET_WM_STATE").contains(m_x.atom("_NET_WM_STATE_ABOVE")));
}

void TestMiniWindowX11::clickingKeepsTheActiveWindow_data()
{
    MiniWindowTestKit::addSides();
}

// The user types into another application while the window is shown: neither
// showing the window nor clicking it takes the keyboard focus away.
void TestMiniWindowX11::clickingKeepsTheActiveWindow()
{
    QFETCH(int, side);
    activateTarget();
    const Window target = m_target->winId();
    const Window focus = m_x.focusWindow();

    attach(side);
    m_controller->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    QTRY_VERIFY(m_form->isVisible());

    SignalRecorder recorder;
    recorder.watch(m_controller.get(), "hidePopup()");
    // A press on the header's background reaches the window ...
    m_x.click(m_form->uiRef()->frameMain->mapToGlobal(QPoint(60, 110)));
    QTRY_COMPARE(recorder.lines().size(), 1);
    // ... and so does a click on a button.
    QVERIFY(m_controller->getIsOCRControlsVisable());
    m_x.click(globalCentre(m_form->uiRef()->pbOpenHideOcrAndTrans));
    QTRY_VERIFY(!m_controller->getIsOCRControlsVisable());

    XSync(m_x.display(), False);
    QCoreApplication::processEvents();
    QCOMPARE(m_x.activeWindow(), target);
    QCOMPARE(m_x.focusWindow(), focus);
    QVERIFY(m_target->isActiveWindow());
    QVERIFY(!m_form->isActiveWindow());
}

// Where the window is transparent a click reaches the window behind it.
void TestMiniWindowX11::transparentPartsPassClicksOn()
{
    activateTarget();
    attach(0);
    m_controller->moveWindow(300);
    m_controller->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    QTRY_COMPARE(m_x.boundingShape(m_form->winId()), m_form->paintedRegion());

    // Below the panel, inside the window's rectangle, nothing is painted.
    const QPoint transparent = m_form->mapToGlobal(QPoint(400, 260));
    QVERIFY(m_form->frameGeometry().contains(transparent));
    QVERIFY(m_target->frameGeometry().contains(transparent));
    QVERIFY(!m_form->paintedRegion().contains(QPoint(400, 260)));
    m_target->edit->clear();
    int targetPresses = 0;
    struct PressCounter : QObject
    {
        int *count;
        explicit PressCounter(int *c) : count(c) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::MouseButtonPress)
                ++*count;
            return false;
        }
    } counter(&targetPresses);
    m_target->installEventFilter(&counter);
    m_x.click(transparent);
    QTRY_COMPARE(targetPresses, 1);

    // The strip alone takes clicks in strip mode.
    m_controller->setMode(OCR_WINDOW_MINIMIZED);
    QTRY_COMPARE(m_x.boundingShape(m_form->winId()), m_form->paintedRegion());
    const MiniUiRef &ui = *m_form->uiRef();
    QCOMPARE(m_form->paintedRegion(), QRegion(QRect(ui.miniFrame->mapTo(m_form, QPoint(0, 0)), ui.miniFrame->size())));
}

void TestMiniWindowX11::shapeChangesOnceForManySteps_data()
{
    MiniWindowTestKit::addSides();
}

// From the strip to the panel's header in one go, as the program opens the
// window: the shape goes straight to the header's. A compositing manager
// kept showing a part that a shape shrinking step by step had left out.
void TestMiniWindowX11::shapeChangesOnceForManySteps()
{
    QFETCH(int, side);
    attach(side);
    m_controller->show();
    m_controller->setMode(OCR_WINDOW_MINIMIZED);
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    QTRY_COMPARE(m_x.boundingShape(m_form->winId()), m_form->paintedRegion());
    m_x.watchShape(m_form->winId());

    m_controller->setMode(OCR_WINDOW_PANEL);
    m_controller->setIsOCRControlsVisable(false);
    QTRY_COMPARE(m_x.boundingShape(m_form->winId()), m_form->paintedRegion());
    QCOMPARE(m_x.shapeChanges(), 1);
}

void TestMiniWindowX11::placementUsesTheWorkArea_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("placed"); // -1: 300 above the work area's bottom
    QTest::newRow("left, above the top bar") << 0 << 10 << 40;
    QTest::newRow("left, inside") << 0 << 420 << 420;
    QTest::newRow("left, past the bottom") << 0 << 5000 << -1;
    QTest::newRow("right, above the top bar") << 1 << -20 << 40;
    QTest::newRow("right, past the bottom") << 1 << 5000 << -1;
}

// With desktop panels along the left (60 pixels) and top (40 pixels) edges
// the window keeps below the top bar and docks at the work area's left edge.
void TestMiniWindowX11::placementUsesTheWorkArea()
{
    QFETCH(int, side);
    QFETCH(int, requested);
    QFETCH(int, placed);
    const Window panels = m_x.addPanels(60, 40);
    QScreen *screen = QGuiApplication::primaryScreen();
    QTRY_COMPARE(screen->availableGeometry().topLeft(), QPoint(60, 40));
    QCOMPARE(GlobalSettings::getMinScreenYValue(), 40);

    attach(side);
    m_controller->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    m_controller->moveWindow(requested);
    const QRect available = screen->availableGeometry();
    if (placed < 0)
        placed = available.bottom() + 1 - 300;
    const int x = side ? available.right() + 1 - m_form->uiRef()->stackedWidget->width() : 60;
    QCOMPARE(m_form->pos(), QPoint(x, placed));
    // The window manager puts the window there too.
    QTRY_COMPARE(m_form->mapToGlobal(QPoint(0, 0)), QPoint(x, placed));
    m_x.remove(panels);
    QTRY_COMPARE(screen->availableGeometry().topLeft(), QPoint(0, 0));
}

// Pictures of the screen with the window on either side, with a scanner and
// without, for a person to look at; written to the folder named by
// QUOVI_SCREENSHOT_DIR (else the working folder's "miniwindow-screens").
void TestMiniWindowX11::openMenuStandsAboveTheAlertBalloon_data()
{
    MiniWindowTestKit::addSides();
}

// The offline balloon stays until the connection returns; a menu opened
// meanwhile is read over it, also when the balloon comes again.
void TestMiniWindowX11::openMenuStandsAboveTheAlertBalloon()
{
    QFETCH(int, side);
    activateTarget();
    attach(side);
    m_controller->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    QApp::getSettings()->handleInternetConnectionChanged(false);
    m_controller->setIsTranslationActive(true);
    m_controller->setAlert();
    QVERIFY(ui().frameBalloon->isVisible());
    const Window mini = m_form->winId();
    // The mini window is the latest the window manager raised when the menu
    // opens.
    m_form->raise();
    QTRY_COMPARE(m_x.stacking().isEmpty() ? None : m_x.stacking().last(), mini);

    DropDownMenuForm menu;
    menu.showInit(ui().pbQuickStartModeShowPopUp, side ? Qt::RightToLeft : Qt::LeftToRight);
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QTRY_VERIFY(m_x.isAbove(menu.winId(), mini));

    m_form->raise();
    QTRY_VERIFY(m_x.isAbove(mini, menu.winId()));
    m_controller->setAlert();
    QVERIFY(ui().frameBalloon->isVisible());
    QTRY_VERIFY(m_x.isAbove(menu.winId(), mini));
    menu.hideOption();
    QApp::getSettings()->handleInternetConnectionChanged(true);
}

void TestMiniWindowX11::screenshots()
{
    QDir folder(qEnvironmentVariable("QUOVI_SCREENSHOT_DIR", QDir::current().filePath(QStringLiteral("miniwindow-screens"))));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    // Wording as the translation files give it.
    FakeTranslator wording;
    wording.add("MiniMasterForm", "CONNECTED_SCAN_SCANNING_TEXT", QStringLiteral("Scan a line to begin"));
    wording.add("MiniMasterForm", "DISCONNECTED_SCAN_SCANNING_TEXT", QStringLiteral("Connect your scanner"));
    QCoreApplication::installTranslator(&wording);
    activateTarget();
    QScreen *screen = QGuiApplication::primaryScreen();
    for (int side = 0; side < 2; ++side) {
        attach(side);
        m_controller->moveWindow(420);
        m_controller->show();
        m_form->uiRef()->txtOCRText->setHtml(
            QStringLiteral("<p style=\"color:#767676\">The quick brown fox</p><p>jumps over the lazy dog.</p>"));
        QVERIFY(QTest::qWaitForWindowExposed(m_form));
        for (int connected = 1; connected >= 0; --connected) {
            m_controller->setScannerConnected(connected);
            if (connected)
                m_controller->handleBattaryPrecentageChanged(72, false);
            for (int mode : {OCR_WINDOW_PANEL, OCR_WINDOW_MINIMIZED}) {
                m_controller->setMode(OCRWindowMode(mode));
                QTRY_COMPARE(QRegion(m_x.boundingShape(m_form->winId())), m_form->paintedRegion());
                // The new shape's paint is a posted update; the picture, taken
                // over the same X connection, comes after what it draws.
                QVERIFY(handlePostedEvents());
                const QString name = QStringLiteral("%1-%2-%3.png")
                                         .arg(side ? QStringLiteral("right") : QStringLiteral("left"),
                                              connected ? QStringLiteral("connected") : QStringLiteral("disconnected"),
                                              mode == OCR_WINDOW_PANEL ? QStringLiteral("panel") : QStringLiteral("strip"));
                QVERIFY(screen->grabWindow(0).save(folder.filePath(name)));
            }
            m_controller->setMode(OCR_WINDOW_PANEL);
        }
        m_controller->hide();
    }
    QCoreApplication::removeTranslator(&wording);
    qInfo().noquote() << "screenshots in" << folder.absolutePath();
}

QTEST_MAIN(TestMiniWindowX11)
#include "tst_miniwindowx11.moc"
