/*
 * Tests the left and right side forms, first on their own and then driven by a MiniMasterForm:
 * names, size limits, styles, button wiring, painted shape and placement. Side 0 is the left form
 * and 1 the right one throughout. Simple tests build a bare form with makeForm; the others call
 * attach, which builds the form and its controller, joins them through setUI and shows the window,
 * and init drops both before the next row. Tests that change the application's layout direction
 * set it back before their checks, because a failing check returns at once and would leave the
 * change to later tests.
 */
#include "MiniWindowTestKit.h"
#include "support/SignalRecorder.h"

#include "app/QApp.h"
#include "settings/GlobalSettings.h"
#include "miniwindow/MiniForm.h"
#include "miniwindow/MiniMasterForm.h"
#include "miniwindow/MiniRightForm.h"
#include "miniwindow/MiniUiRef.h"
#include "widgets/BalloonWidget.h"
#include "widgets/QMouseFrame.h"
#include "widgets/QMousePushButton.h"
#include "widgets/QResizePB.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

// The application object's slots that the side forms' requests reach.
class TipsApplication : public QApplication
{
    Q_OBJECT
public:
    using QApplication::QApplication;
    // Counts over the whole run, since the application object outlives the single tests. A test
    // has to compare with the value it read beforehand.
    int tipsShown = 0;
    QStringList speechErrors;

public slots:
    void showPreferencesScanningTips() { ++tipsShown; }
    // Joins side and text into one line, so that a single comparison checks both: side 1 with text
    // "x" is kept as "1: x".
    void showMessageFormTtsError(WidgetSide side, QString text)
    {
        speechErrors << QStringLiteral("%1: %2").arg(int(side)).arg(text);
    }
};

namespace {

// One expected member of MiniUiRef: the object name and class it must have, and a function that
// reads it from a given form's record.
struct Field
{
    const char *name;
    const char *className;
    // Returns QObject because the record holds layouts as well as widgets, and QObject is their
    // common base.
    std::function<QObject *(const MiniUiRef &)> get;
};

// The member's own identifier becomes the expected object name: FIELD(pbAlert, "QMousePushButton")
// reads r.pbAlert and expects the name "pbAlert". Renaming a member therefore needs the same
// change of the object name in both forms.
#define FIELD(member, type) Field{#member, type, [](const MiniUiRef &r) -> QObject * { return r.member; }}

// Built at the first call and kept, so an index handed over in a data row still means the same
// entry when the test runs.
const QList<Field> &fields()
{
    static const QList<Field> list{
        FIELD(stackedWidget, "QStackedWidget"),
        FIELD(page0, "QWidget"),
        FIELD(frameSmall, "QMouseFrame"),
        FIELD(horizontalLayout_5, "QHBoxLayout"),
        FIELD(horizontalLayout_7, "QHBoxLayout"),
        FIELD(horizontalLayout_10, "QHBoxLayout"),
        FIELD(miniFrame, "QMouseFrame"),
        FIELD(layoutWidget, "QWidget"),
        FIELD(horizontalLayout_2, "QHBoxLayout"),
        FIELD(frameDragStripsSmall, "QFrame"),
        FIELD(pbMaximize, "QPushButton"),
        FIELD(page1, "QWidget"),
        FIELD(layoutWidget1, "QWidget"),
        FIELD(gridLayout_5, "QGridLayout"),
        FIELD(frameMain, "QFrame"),
        FIELD(frameMainInner, "QFrame"),
        FIELD(pbMinimize, "QPushButton"),
        FIELD(lblLogo, "QLabel"),
        FIELD(frameDragStrips, "QFrame"),
        FIELD(lblActionHeader, "QLabel"),
        FIELD(lblFromToLang_2, "QLabel"),
        FIELD(pbOpenHideOcrAndTrans, "QPushButton"),
        FIELD(widget, "QWidget"),
        FIELD(horizontalLayout, "QHBoxLayout"),
        FIELD(pbBattery, "QPushButton"),
        FIELD(pbCharger, "QPushButton"),
        FIELD(pbQuickStartModeShowPopUp, "QPushButton"),
        FIELD(pbAlert, "QMousePushButton"),
        FIELD(gridLayout_2, "QGridLayout"),
        FIELD(f1, "QFrame"),
        FIELD(OCRFrame, "QFrame"),
        FIELD(lblOCRText, "QLabel"),
        FIELD(frameNoScanAvailable, "QWidget"),
        FIELD(layoutWidget2, "QWidget"),
        FIELD(horizontalLayout_3, "QHBoxLayout"),
        FIELD(lblScanningText, "QLabel"),
        FIELD(label_2, "QLabel"),
        FIELD(txtOCRText, "QTextEdit"),
        FIELD(pbtnNextOcr, "QPushButton"),
        FIELD(pbSayOutAloud, "QPushButton"),
        FIELD(pbShowInfo, "QResizePB"),
        FIELD(pbtnPrevOcr, "QPushButton"),
        FIELD(pbDeleteOcr, "QPushButton"),
        FIELD(lblOcrStack, "QPushButton"),
        FIELD(pbCopyOcr, "QPushButton"),
        FIELD(pbShowTranslation, "QPushButton"),
        FIELD(pbtnFirstOcr, "QPushButton"),
        FIELD(pbtnLastOcr, "QPushButton"),
        FIELD(pbtnNewPage, "QPushButton"),
        FIELD(pbLangMenu, "QResizePB"),
        FIELD(widget1, "QWidget"),
        FIELD(f2, "QFrame"),
        FIELD(lblTranslationText, "QLabel"),
        FIELD(pbSayOutAloudTranslation, "QPushButton"),
        FIELD(pbDestLanguage, "QResizePB"),
        FIELD(lblToLanguage, "QLabel"),
        FIELD(endOCRFrameTriangle, "QFrame"),
        FIELD(pbCloseTranslation, "QPushButton"),
        FIELD(midOCRFrameTriangle, "QFrame"),
        FIELD(frameBalloon, "BalloonWidget"),
        FIELD(frameBalloonSettings, "BalloonWidget"),
        FIELD(frameBalloonActionText, "BalloonWidget"),
        FIELD(frameBalloonMinimize, "BalloonWidget"),
        FIELD(frameBalloonBattery, "BalloonWidget"),
        FIELD(frameBalloonExternal, "BalloonWidget"),
        FIELD(frameBalloonInternal, "BalloonWidget"),
        FIELD(externalToolTipPoint, "QWidget"),
        FIELD(verticalLayout, "QVBoxLayout"),
        FIELD(internalToolTipPoint, "QWidget"),
        FIELD(verticalLayout_2, "QVBoxLayout"),
    };
    return list;
}

// Record members that are null in the right form. An object called "layoutWidget1" does exist
// there, but it is a different container and the record does not point to it.
const QStringList kLeftOnlyFields{QStringLiteral("layoutWidget1"), QStringLiteral("layoutWidget2"),
                                  QStringLiteral("widget1")};

// The form has no parent widget, so the returned pointer is its sole owner. Any side other than 0
// gives the right form.
std::unique_ptr<MiniInterface> makeForm(int side)
{
    if (side == 0)
        return std::make_unique<MiniForm>();
    return std::make_unique<MiniRightForm>();
}

} // namespace

// Holds the form and controller of the current row. Qt Test calls init before each row, so what
// attach built stays alive until the next row begins or the test object is destroyed.
class TestSideForms : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void recordFieldsCarryTheirNamesAndClasses_data();
    void recordFieldsCarryTheirNamesAndClasses();
    void everyObjectNameOccursOnce_data();
    void everyObjectNameOccursOnce();
    void rightFormContainersHaveTheirOwnNames();
    void contradictoryLimitsKeepTheMinimum_data();
    void contradictoryLimitsKeepTheMinimum();
    void freshFormState_data();
    void freshFormState();
    void directionStyles_data();
    void directionStyles();
    void noTokenLeftAfterStyleChange_data();
    void noTokenLeftAfterStyleChange();
    void buttonsAreBoundByName_data();
    void buttonsAreBoundByName();
    void buttonsForwardToController_data();
    void buttonsForwardToController();
    void copyButtonWithoutItemChangesNothing();
    void detachedFormDoesNothing();
    void deleteGuard_data();
    void deleteGuard();
    void shapeFollowsPaintedBlocks();
    void shapeEndsAtTheDockingEdge_data();
    void shapeEndsAtTheDockingEdge();
    void tealEdgeAtTheOuterSide_data();
    void tealEdgeAtTheOuterSide();
    void targetLanguageWordStandsBesideIt_data();
    void targetLanguageWordStandsBesideIt();
    void speechErrorsShowBesideTheDockingSide_data();
    void speechErrorsShowBesideTheDockingSide();
    void stripStaysAtTheDockingEdge_data();
    void stripStaysAtTheDockingEdge();
    void translationTextClearsItsArrow_data();
    void translationTextClearsItsArrow();

private:
    void attach(int side);

    // Declared before the controller and so destroyed after it, because setUI gave the controller
    // a plain pointer to this form.
    std::unique_ptr<MiniInterface> m_form;
    std::unique_ptr<MiniMasterForm> m_controller;
};

void TestSideForms::initTestCase()
{
    // Recorded signal lines show directions by name.
    qRegisterMetaType<Qt::LayoutDirection>();
    MiniWindowTestKit::freshSettings();
}

void TestSideForms::init()
{
    MiniWindowTestKit::freshSettings();
    // The controller goes first, while the form it was given still exists.
    m_controller.reset();
    m_form.reset();
}

// Call this once per row, after init has cleared both members. A second call would destroy the old
// form while the old controller is still attached to it.
void TestSideForms::attach(int side)
{
    m_form = makeForm(side);
    m_controller = std::make_unique<MiniMasterForm>();
    // The controller needs its form before show, which works on the form set here.
    m_controller->setUI(m_form.get(), WidgetSide(side));
    // The request for scanning tips leaves the form as a signal. Joining it to the application's
    // counter lets buttonsForwardToController see it. The cast relies on main having created a
    // TipsApplication.
    connect(m_form.get(), &MiniInterface::scanningTipsRequested, qobject_cast<TipsApplication *>(qApp),
            &TipsApplication::showPreferencesScanningTips);
    m_controller->show();
}

void TestSideForms::recordFieldsCarryTheirNamesAndClasses_data()
{
    QTest::addColumn<int>("side");
    // The row carries an index into fields(), since a Field with its function is not a type that a
    // test column can hold without being registered.
    QTest::addColumn<int>("field");
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < fields().size(); ++i)
            QTest::addRow("%s %s", side ? "right" : "left", fields().at(i).name) << side << i;
    }
}

void TestSideForms::recordFieldsCarryTheirNamesAndClasses()
{
    QFETCH(int, side);
    QFETCH(int, field);
    const auto form = makeForm(side);
    const Field &expected = fields().at(field);
    QObject *object = expected.get(*form->uiRef());
    // For the right form these members must be null. The row ends here, as there is no object
    // whose name or class could be checked.
    if (side == 1 && kLeftOnlyFields.contains(QLatin1String(expected.name))) {
        QCOMPARE(object, nullptr);
        return;
    }
    QVERIFY(object);
    QCOMPARE(object->objectName(), QLatin1String(expected.name));
    // Compares the exact class name, so a plain QPushButton in place of a QMousePushButton fails
    // although it would work as a button in most ways.
    QCOMPARE(QLatin1String(object->metaObject()->className()), QLatin1String(expected.className));
    // isAncestorOf takes a widget. A layout is not one, so the widget that the layout manages is
    // checked instead.
    QVERIFY(form->isAncestorOf(qobject_cast<QWidget *>(object) ? static_cast<QWidget *>(object)
                                                                  : static_cast<QLayout *>(object)->parentWidget()));
}

void TestSideForms::everyObjectNameOccursOnce_data()
{
    MiniWindowTestKit::addSides();
}

void TestSideForms::everyObjectNameOccursOnce()
{
    QFETCH(int, side);
    const auto form = makeForm(side);
    for (const Field &field : fields()) {
        if (side == 1 && kLeftOnlyFields.contains(QLatin1String(field.name)))
            continue;
        // findChildren searches all levels below the form. A name used twice would make findChild,
        // which other tests rely on, return just one of the two matches.
        QCOMPARE(form->findChildren<QObject *>(QLatin1String(field.name)).size(), 1);
    }
}

void TestSideForms::rightFormContainersHaveTheirOwnNames()
{
    MiniRightForm form;
    const MiniUiRef &ui = *form.uiRef();
    // The same object name can stand for different containers on the two sides: "layoutWidget1"
    // holds the action header on the right, but frameMain on the left. Code that looks up
    // containers by name has to know which form it is dealing with.
    QCOMPARE(ui.frameMain->parentWidget()->objectName(), QStringLiteral("gridWidget"));
    QCOMPARE(ui.gridLayout_5->parentWidget()->objectName(), QStringLiteral("gridWidget"));
    QCOMPARE(ui.lblActionHeader->parentWidget()->objectName(), QStringLiteral("layoutWidget1"));
    QCOMPARE(ui.f2->parentWidget()->objectName(), QStringLiteral("widget_2"));
    QCOMPARE(ui.lblScanningText->parentWidget()->objectName(), QStringLiteral("layoutWidget_3"));
    // On the right the balloon is a child of the form itself, on the left a child of page1. Its
    // position is therefore relative to a different widget on each side.
    QCOMPARE(ui.frameBalloon->parentWidget(), &form);

    MiniForm left;
    QCOMPARE(left.uiRef()->frameMain->parentWidget(), left.uiRef()->layoutWidget1);
    QCOMPARE(left.uiRef()->lblActionHeader->parentWidget(), left.uiRef()->layoutWidget2);
    QCOMPARE(left.uiRef()->f2->parentWidget(), left.uiRef()->widget1);
    QCOMPARE(left.uiRef()->lblScanningText->parentWidget()->objectName(), QStringLiteral("layoutWidget3"));
    QCOMPARE(left.uiRef()->frameBalloon->parentWidget(), left.uiRef()->page1);
}

void TestSideForms::contradictoryLimitsKeepTheMinimum_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");
    // Qt's default maximum size, which means no limit. The joint, for example, is fixed at a width
    // of 38 but may grow in height without bound from 122.
    const int inf = QWIDGETSIZE_MAX;
    QTest::newRow("left frameMain") << 0 << "frameMain" << QSize(210, 122) << QSize(210, 122);
    QTest::newRow("right frameMain") << 1 << "frameMain" << QSize(212, 122) << QSize(212, 122);
    QTest::newRow("f1") << 0 << "f1" << QSize(511, 122) << QSize(511, 122);
    QTest::newRow("joint") << 1 << "midOCRFrameTriangle" << QSize(38, 122) << QSize(38, inf);
    QTest::newRow("panel switch") << 0 << "pbOpenHideOcrAndTrans" << QSize(73, 97) << QSize(73, 97);
    QTest::newRow("left header text") << 0 << "lblActionHeader" << QSize(0, 19) << QSize(130, 19);
    QTest::newRow("right header text") << 1 << "lblActionHeader" << QSize(15, 19) << QSize(inf, 19);
    QTest::newRow("handle") << 0 << "miniFrame" << QSize(73, 45) << QSize(73, inf);
    QTest::newRow("battery") << 1 << "pbBattery" << QSize(12, 10) << QSize(12, 25);
    QTest::newRow("counter") << 1 << "lblOcrStack" << QSize(0, 0) << QSize(58, 23);
    // This container has no member in the record, which is why the test finds widgets by object
    // name.
    QTest::newRow("translation block") << 1 << "widget_2" << QSize(541, 122) << QSize(inf, inf);
    QTest::newRow("language menu") << 1 << "pbLangMenu" << QSize(68, 0) << QSize(inf, inf);
}

// A maximum below the minimum is raised to the minimum, so layouts keep the
// designed size; every other limit stands as designed.
void TestSideForms::contradictoryLimitsKeepTheMinimum()
{
    QFETCH(int, side);
    QFETCH(QString, name);
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    const auto form = makeForm(side);
    QWidget *widget = form->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->minimumSize(), minimum);
    QCOMPARE(widget->maximumSize(), maximum);
}

void TestSideForms::freshFormState_data()
{
    MiniWindowTestKit::addSides();
}

void TestSideForms::freshFormState()
{
    QFETCH(int, side);
    const auto form = makeForm(side);
    const MiniUiRef &ui = *form->uiRef();
    QCOMPARE(ui.lblOcrStack->text(), QStringLiteral("0/0"));
    QCOMPARE(ui.stackedWidget->currentWidget(), ui.page1);
    // Without setUI a form has no controller, so everything checked in this test comes from the
    // form's own construction.
    QCOMPARE(form->controller(), nullptr);
    QCOMPARE(form->popupDir(), side ? Qt::RightToLeft : Qt::LeftToRight);
    // The expected value is the side number itself. This fits Qt's enumeration, in which
    // LeftToRight is 0 and RightToLeft is 1.
    QCOMPARE(form->getInterfaceLayoutDirection(), side);
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    // Together with WA_ShowWithoutActivating below, this keeps the keyboard focus in the
    // application the user is typing into.
    QVERIFY(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    QVERIFY(form->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(form->testAttribute(Qt::WA_AlwaysShowToolTips));
    QVERIFY(form->testAttribute(Qt::WA_ShowWithoutActivating));
    // The left form hangs from the left edge left to right in every
    // language, so a language switch never changes its direction.
    QCOMPARE(form->layoutDirection(), side ? Qt::RightToLeft : Qt::LeftToRight);
    if (side == 1) {
        // Qt swaps left and right alignment in a right-to-left widget. AlignAbsolute stops the
        // swap, so the header texts really stand at the right.
        QCOMPARE(ui.lblActionHeader->alignment(), Qt::Alignment(Qt::AlignRight | Qt::AlignAbsolute));
        QCOMPARE(ui.lblFromToLang_2->alignment(), Qt::Alignment(Qt::AlignRight | Qt::AlignAbsolute));
    }
}

void TestSideForms::directionStyles_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("picture");
    // A form built without a controller starts with the pictures for a missing scanner, so the
    // strip and switch rows name the "disconnected" files.
    QTest::newRow("left, left to right: switch")
        << 0 << int(Qt::LeftToRight) << "pbOpenHideOcrAndTrans" << "widget/switch-quovi-disconnected.png";
    // The strip hangs from the screen edge the form is docked to, whatever
    // the language's direction.
    QTest::newRow("left, left to right: strip")
        << 0 << int(Qt::LeftToRight) << "frameSmall" << "LTR/widget-mini-disconnected.png";
    QTest::newRow("left, right to left: strip")
        << 0 << int(Qt::RightToLeft) << "frameSmall" << "LTR/widget-mini-disconnected.png";
    QTest::newRow("right, left to right: arrow")
        << 1 << int(Qt::LeftToRight) << "pbShowTranslation" << "translation-arrow-selectedRTL.png";
    QTest::newRow("right, left to right: switch")
        << 1 << int(Qt::LeftToRight) << "pbOpenHideOcrAndTrans" << "RTL/switch-quovi-disconnected.png";
    QTest::newRow("right, right to left: arrow")
        << 1 << int(Qt::RightToLeft) << "pbShowTranslation" << "content-left-arrow.png";
    QTest::newRow("right, right to left: strip")
        << 1 << int(Qt::RightToLeft) << "frameSmall" << "RTL/widget-mini-disconnected-flip.png";
}

void TestSideForms::directionStyles()
{
    QFETCH(int, side);
    QFETCH(int, direction);
    QFETCH(QString, widget);
    QFETCH(QString, picture);
    // The direction must be set before the form is built, because the styles under test are chosen
    // during construction. It goes back right afterwards, before any check can end the function.
    QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction));
    const auto form = makeForm(side);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    const QString sheet = form->findChild<QWidget *>(widget)->styleSheet();
    QVERIFY2(sheet.contains(picture), qPrintable(sheet));
    QVERIFY(!sheet.contains(QLatin1Char('\n')));
    // The right form's arrow for left-to-right layouts has its colours at once.
    QVERIFY(!sheet.contains(QStringLiteral("#COLMAP_")));
}

void TestSideForms::noTokenLeftAfterStyleChange_data()
{
    MiniWindowTestKit::addSides();
}

void TestSideForms::noTokenLeftAfterStyleChange()
{
    QFETCH(int, side);
    const auto form = makeForm(side);
    // The build put the colours into the form's style sheets.
    QCOMPARE(MiniWindowTestKit::textsWithTokens(form.get()), QStringList());
    // Puts a token back by hand. The pass over the form has to replace it, which shows that the
    // clean result above is not just the state left by the build.
    form->uiRef()->pbLangMenu->setStyleSheet(QStringLiteral("color:#COLMAP_A;"));
    QApp::HandleStyleChange(form.get());
    QCOMPARE(MiniWindowTestKit::textsWithTokens(form.get()), QStringList());
    // The placeholder's picture survives the pass over the labels.
    QVERIFY(!form->uiRef()->label_2->pixmap(Qt::ReturnByValue).isNull());
    // A style change of the form itself runs the same pass.
    form->uiRef()->pbLangMenu->setStyleSheet(QStringLiteral("color:#COLMAP_B;"));
    // sendEvent delivers at once, so the result can be checked on the next line and the event may
    // live on the stack.
    QEvent styleChange(QEvent::StyleChange);
    QApplication::sendEvent(form.get(), &styleChange);
    QCOMPARE(form->uiRef()->pbLangMenu->styleSheet(), QStringLiteral("color:#2c3d4c;"));
}

namespace {

// The buttons whose clicks the forms handle. buttonsAreBoundByName checks their connections, and
// detachedFormDoesNothing clicks them all on a form that has lost its controller.
const char *const kButtons[] = {
    "pbtnPrevOcr",   "pbtnNextOcr",         "pbMaximize",         "pbCloseTranslation",       "pbMinimize",
    "pbAlert",       "pbOpenHideOcrAndTrans", "pbQuickStartModeShowPopUp", "pbCopyOcr",        "pbSayOutAloudTranslation",
    "pbSayOutAloud", "pbShowInfo",          "pbDeleteOcr",        "pbtnLastOcr",              "pbtnFirstOcr",
    "pbtnNewPage",   "pbShowTranslation",
};

} // namespace

void TestSideForms::buttonsAreBoundByName_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("button");
    // Ties the list to a known length, so a button dropped by mistake is noticed. 17 buttons on
    // two sides make 34 rows.
    QCOMPARE(int(sizeof kButtons / sizeof *kButtons), 17);
    for (int side = 0; side < 2; ++side) {
        for (const char *button : kButtons)
            QTest::addRow("%s %s", side ? "right" : "left", button) << side << button;
    }
}

// Each button's clicked signal reaches the form's slot of its name once.
void TestSideForms::buttonsAreBoundByName()
{
    QFETCH(int, side);
    QFETCH(QString, button);
    const auto form = makeForm(side);
    QAbstractButton *widget = form->findChild<QAbstractButton *>(button);
    QVERIFY(widget);
    const QMetaObject *meta = form->metaObject();
    // Slots follow the on_NAME_clicked pattern that Qt uses to connect them by name. A slot may
    // take the checked state or not, so both signatures are tried; indexOfSlot returns -1 when one
    // does not exist.
    int slot = meta->indexOfSlot(qPrintable(QStringLiteral("on_%1_clicked()").arg(button)));
    if (slot < 0)
        slot = meta->indexOfSlot(qPrintable(QStringLiteral("on_%1_clicked(bool)").arg(button)));
    QVERIFY(slot >= 0);
    const QMetaMethod method = meta->method(slot);
    // The signal has to match the slot's parameters, as a button offers clicked both with and
    // without the bool.
    const char *signal = method.parameterCount() ? "clicked(bool)" : "clicked()";
    const QMetaMethod clicked = widget->metaObject()->method(widget->metaObject()->indexOfSignal(signal));
    // disconnect returns true only if there was a connection to break, so a slot that was never
    // connected fails here. Nothing needs restoring, because the form belongs to this row alone.
    QVERIFY(QObject::disconnect(widget, clicked, form.get(), method));
    QVERIFY(!QObject::disconnect(widget, clicked, form.get(), method));
}

void TestSideForms::buttonsForwardToController_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("signalLines");
    // A keyword for the change expected beyond the signals. An empty one means that the signals,
    // and an unchanged tips counter, are all there is to check.
    QTest::addColumn<QString>("state");
    // One row per button, used for both sides. The "%1" stands for the popup direction, which the
    // test fills in by side. pbCopyOcr is not in the table because it has a test of its own.
    const struct {
        const char *button;
        QStringList lines;
        const char *state;
    } rows[] = {
        {"pbtnPrevOcr", {"stopSayOutAload()", "getPreviusOcrText(QSharedPointer<ProcessedImageData>*)"}, ""},
        {"pbtnNextOcr", {"stopSayOutAload()", "getNextOcrText(QSharedPointer<ProcessedImageData>*)"}, ""},
        {"pbtnFirstOcr", {"stopSayOutAload()", "getFirstOcrText(QSharedPointer<ProcessedImageData>*)"}, ""},
        {"pbtnLastOcr", {"stopSayOutAload()", "getLastOcrText(QSharedPointer<ProcessedImageData>*)"}, ""},
        {"pbMaximize", {}, "panel"},
        {"pbMinimize", {}, "strip"},
        {"pbCloseTranslation", {}, "translation off"},
        {"pbShowTranslation", {}, "translation on"},
        {"pbAlert", {"hidePopup()"}, ""},
        {"pbOpenHideOcrAndTrans", {"hidePopup()"}, "panel closed"},
        {"pbQuickStartModeShowPopUp", {"showPopup(QWidget*, %1)"}, ""},
        {"pbSayOutAloud", {"readAloudFromMiniFormPressed(true)"}, "read-aloud buttons on"},
        {"pbSayOutAloudTranslation", {"readAloudFromMiniFormPressed(true)"}, "read-aloud buttons on"},
        {"pbShowInfo", {}, "tips"},
        {"pbDeleteOcr", {"deleteCurrent()"}, ""},
        {"pbtnNewPage", {"requestCreateCustomScan()"}, ""},
    };
    for (int side = 0; side < 2; ++side) {
        for (const auto &row : rows)
            QTest::addRow("%s %s", side ? "right" : "left", row.button)
                << side << row.button << row.lines << row.state;
    }
}

void TestSideForms::buttonsForwardToController()
{
    QFETCH(int, side);
    QFETCH(QString, button);
    QFETCH(QStringList, signalLines);
    QFETCH(QString, state);
    attach(side);
    const MiniUiRef &ui = *m_form->uiRef();
    // click() does nothing on a disabled button, so the arrows that move through the history are
    // enabled first.
    m_controller->setNextArrowAvailable(true);
    m_controller->setPreviusArrowAvailable(true);
    // The click must bring about a visible change: maximizing starts from the strip, and closing
    // the translation starts with it open.
    if (button == QLatin1String("pbMaximize"))
        m_controller->setMode(OCR_WINDOW_MINIMIZED);
    if (button == QLatin1String("pbCloseTranslation"))
        m_controller->setIsTranslationActive(true);
    auto *app = qobject_cast<TipsApplication *>(qApp);
    const int tipsBefore = app->tipsShown;

    // Recording starts after the preparation above, so signals from those calls do not mix with
    // those of the click.
    SignalRecorder recorder;
    recorder.watchAll(m_controller.get());
    QAbstractButton *widget = m_form->findChild<QAbstractButton *>(button);
    QVERIFY(widget->isEnabled());
    widget->click();

    // On the right form "showPopup(QWidget*, %1)" becomes "showPopup(QWidget*, RightToLeft)".
    // Lines without a placeholder come back unchanged from arg, though Qt prints a warning for
    // them.
    const QString direction = side ? QStringLiteral("RightToLeft") : QStringLiteral("LeftToRight");
    for (QString &line : signalLines)
        line = line.arg(direction);
    QCOMPARE(recorder.lines(), signalLines);
    // This button is a toggle: the first click asks for the popup, the second for it to be hidden.
    // The recorder is cleared in between so that only the second click's signals are compared.
    if (button == QLatin1String("pbQuickStartModeShowPopUp")) {
        QCOMPARE(recorder.arguments().first().first().value<QWidget *>(), ui.pbQuickStartModeShowPopUp);
        recorder.clear();
        widget->click();
        QCOMPARE(recorder.lines(), QStringList{QStringLiteral("hidePopup()")});
    }
    if (state == QLatin1String("panel"))
        QCOMPARE(m_controller->getMode(), OCR_WINDOW_PANEL);
    if (state == QLatin1String("strip"))
        QCOMPARE(m_controller->getMode(), OCR_WINDOW_MINIMIZED);
    if (state == QLatin1String("translation off"))
        QVERIFY(!m_controller->getIsTranslationActive());
    if (state == QLatin1String("translation on"))
        QVERIFY(m_controller->getIsTranslationActive());
    if (state == QLatin1String("panel closed"))
        QVERIFY(!m_controller->getIsOCRControlsVisable());
    // A click on either read-aloud button checks both, so the one for the text and the one for the
    // translation stay in step.
    if (state.startsWith(QLatin1String("read-aloud buttons"))) {
        const bool on = state.endsWith(QLatin1String("on"));
        QCOMPARE(ui.pbSayOutAloud->isChecked(), on);
        QCOMPARE(ui.pbSayOutAloudTranslation->isChecked(), on);
    }
    // Checked for each row, so it also proves that no button but the one marked "tips" asks for
    // them.
    QCOMPARE(app->tipsShown, tipsBefore + (state == QLatin1String("tips") ? 1 : 0));
}

// Without a shown item a copy has nothing to put on the clipboard.
void TestSideForms::copyButtonWithoutItemChangesNothing()
{
    attach(0);
    // A known text on the clipboard shows both failures: being overwritten and being emptied.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    SignalRecorder recorder;
    recorder.watchAll(m_controller.get());
    m_form->uiRef()->pbCopyOcr->click();
    QCOMPARE(recorder.lines(), QStringList());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

void TestSideForms::detachedFormDoesNothing()
{
    attach(0);
    MiniRightForm right;
    // Giving the controller another form detaches the first, whose controller() must then be null.
    // Its buttons still exist and can still be clicked.
    m_controller->setUI(&right, WIDGET_SIDE_RIGHT);
    QCOMPARE(m_form->controller(), nullptr);
    QCOMPARE(right.controller(), m_controller.get());

    SignalRecorder recorder;
    recorder.watchAll(m_controller.get());
    const OCRWindowMode mode = m_controller->getMode();
    const bool panel = m_controller->getIsOCRControlsVisable();
    for (const char *button : kButtons) {
        QAbstractButton *widget = m_form->findChild<QAbstractButton *>(QLatin1String(button));
        // Enabled by force, because a click on a disabled button has no effect and would let the
        // test pass without reaching the slot.
        widget->setEnabled(true);
        widget->click();
    }
    QTest::mouseClick(m_form->uiRef()->frameMain, Qt::LeftButton);
    QCOMPARE(recorder.lines(), QStringList());
    QCOMPARE(m_controller->getMode(), mode);
    QCOMPARE(m_controller->getIsOCRControlsVisable(), panel);
}

void TestSideForms::deleteGuard_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << int(Qt::NoModifier) << "deleteCurrent()";
    QTest::newRow("control") << int(Qt::ControlModifier) << "deleteAll()";
    // Control deletes everything when held alone. With Shift added, the click counts as a plain
    // one.
    QTest::newRow("control and shift") << int(Qt::ControlModifier | Qt::ShiftModifier) << "deleteCurrent()";
}

// One delete per shown item: a second click before the history has shown
// the next item is dropped.
void TestSideForms::deleteGuard()
{
    QFETCH(int, modifiers);
    QFETCH(QString, expected);
    attach(0);
    SignalRecorder recorder;
    recorder.watch(m_controller.get(), "deleteAll()");
    recorder.watch(m_controller.get(), "deleteCurrent()");
    QPushButton *button = m_form->uiRef()->pbDeleteOcr;
    // mouseClick sends real mouse events that carry the modifier keys, which click() could not do.
    QTest::mouseClick(button, Qt::LeftButton, Qt::KeyboardModifiers(modifiers));
    QTest::mouseClick(button, Qt::LeftButton, Qt::KeyboardModifiers(modifiers));
    // Two clicks, one recorded signal: the second came while the guard was still set.
    QCOMPARE(recorder.lines(), QStringList{expected});
    // A move of the history that shows nothing releases the guard.
    m_controller->setNextArrowAvailable(true);
    m_form->uiRef()->pbtnNextOcr->click();
    QTest::mouseClick(button, Qt::LeftButton, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(recorder.lines(), (QStringList{expected, expected}));
}

void TestSideForms::shapeFollowsPaintedBlocks()
{
    attach(0);
    const MiniUiRef &ui = *m_form->uiRef();
    // Maps a widget's rectangle to the form's coordinates, in which paintedRegion is given,
    // however deeply the widget is nested.
    auto rectOf = [this](QWidget *widget) { return QRect(widget->mapTo(m_form.get(), QPoint(0, 0)), widget->size()); };

    m_controller->setIsTranslationActive(false);
    QCOMPARE(m_form->paintedRegion(),
             QRegion(rectOf(ui.frameMain)) + rectOf(ui.f1) + rectOf(ui.midOCRFrameTriangle));
    // The header and the text block lie side by side on one line.
    QCOMPARE(rectOf(ui.frameMain).top(), rectOf(ui.f1).top());
    // QRect::right() is the last column inside, not the one after it. A header 210 wide that
    // starts at 0 ends at 209, so the text block must begin at 210.
    QCOMPARE(rectOf(ui.frameMain).right() + 1, rectOf(ui.f1).left());

    // From here the window is reduced step by step, to the header and then to the strip. The
    // region must lose the hidden blocks at each step and match what is left exactly.
    m_controller->setIsOCRControlsVisable(false);
    QCOMPARE(m_form->paintedRegion(), QRegion(rectOf(ui.frameMain)));

    m_controller->setMode(OCR_WINDOW_MINIMIZED);
    QCOMPARE(m_form->paintedRegion(), QRegion(rectOf(ui.miniFrame)));

    // A balloon's rounded body and arrow, not the transparent rest of its
    // box, which would show black without a compositing manager.
    ui.frameBalloonSettings->show(ui.pbQuickStartModeShowPopUp, Below, 10);
    const QRect box = rectOf(ui.frameBalloonSettings);
    QVERIFY(ui.frameBalloonSettings->paintedRegion().contains(ui.frameBalloonSettings->rect().center()));
    QVERIFY(m_form->paintedRegion().contains(box.center()));
    // The corner of the box lies outside the rounded body. If it belonged to the region, the
    // balloon's whole rectangle would have been used.
    QVERIFY(!m_form->paintedRegion().contains(box.bottomLeft()));
}

void TestSideForms::shapeEndsAtTheDockingEdge_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("shown");
    for (int side = 0; side < 2; ++side) {
        // The test picks its setup by these words. "text block" has no branch there, since it is
        // what attach already shows.
        for (const char *shown : {"strip", "header", "text block", "translation block", "balloon at the edge"})
            QTest::addRow("%s, %s", side ? "right" : "left", shown) << side << shown;
    }
}

// What the window shows reaches the screen edge it is docked to and nothing
// of it lies beyond, however the window is wider than its page or a balloon
// is placed near that edge.
void TestSideForms::shapeEndsAtTheDockingEdge()
{
    QFETCH(int, side);
    QFETCH(QString, shown);
    attach(side);
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    const MiniUiRef &ui = *m_form->uiRef();
    if (shown == QLatin1String("strip")) {
        m_controller->setMode(OCR_WINDOW_MINIMIZED);
    } else if (shown == QLatin1String("header")) {
        m_controller->setIsOCRControlsVisable(false);
    } else if (shown == QLatin1String("translation block")) {
        m_controller->setIsTranslationActive(true);
    } else if (shown == QLatin1String("balloon at the edge")) {
        // The long text makes the balloon wider than the header it is anchored in, so centring it
        // on the button would push it past the screen edge.
        ui.frameBalloon->setText(QStringLiteral("A balloon wider than the header block, placed at its edge"));
        ui.frameBalloon->show(ui.pbMinimize, Below, 10);
        // Pending layout work runs first, so that CalcPosition places the balloon by the size its
        // new text needs.
        QCoreApplication::processEvents();
        ui.frameBalloon->CalcPosition();
        QVERIFY(m_form->paintedRegion().contains(ui.frameBalloon->mapTo(m_form.get(), ui.frameBalloon->rect().center())));
    }
    m_form->updateInputShape();

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Moves the region from form to screen coordinates. The window has no frame, so its position
    // is also the position of its contents.
    const QRect painted = m_form->paintedRegion().boundingRect().translated(m_form->pos());
    const QString where = QStringLiteral("painted %1..%2, work area %3..%4")
                              .arg(painted.left()).arg(painted.right()).arg(area.left()).arg(area.right());
    // Only the docked edge is compared, as the other one depends on what is shown. Both rectangles
    // count their last column as inside, so no correction by one is needed.
    if (side)
        QVERIFY2(painted.right() == area.right(), qPrintable(where));
    else
        QVERIFY2(painted.left() == area.left(), qPrintable(where));
    // The window's mask may follow the painted region a little later, so the comparison is
    // repeated until it holds or time runs out.
    QTRY_COMPARE(m_form->mask(), m_form->paintedRegion());
}

void TestSideForms::tealEdgeAtTheOuterSide_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("translation");
    // True for rows that start in the opposite direction and change while the form is alive. Two
    // directions, two sides and three rows for each make 12.
    QTest::addColumn<bool>("switched");
    for (const bool rightToLeft : {false, true}) {
        const char *direction = rightToLeft ? "right to left" : "left to right";
        for (int side = 0; side < 2; ++side) {
            const char *form = side ? "right" : "left";
            QTest::addRow("%s form, %s, text block", form, direction) << side << rightToLeft << false << false;
            QTest::addRow("%s form, %s, translation block", form, direction) << side << rightToLeft << true << false;
            QTest::addRow("%s form, switched to %s, text block", form, direction)
                << side << rightToLeft << false << true;
        }
    }
}

// The last block away from the docking edge ends in a teal edge, in every
// language, under the application's sheet for the language's direction, and
// after a live switch to that language.
void TestSideForms::tealEdgeAtTheOuterSide()
{
    QFETCH(int, side);
    QFETCH(bool, rightToLeft);
    QFETCH(bool, translation);
    QFETCH(bool, switched);
    const Qt::LayoutDirection direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    const Qt::LayoutDirection other = rightToLeft ? Qt::LeftToRight : Qt::RightToLeft;
    // For "switched to right to left" the form is built left to right and then changed; otherwise
    // it is built in the final direction.
    const Qt::LayoutDirection first = switched ? other : direction;
    QGuiApplication::setLayoutDirection(first);
    // Installed before attach, so the form is created under the sheet that belongs to its first
    // direction.
    MiniWindowTestKit::installApplicationSheet(first);
    attach(side);
    if (switched) {
        QGuiApplication::setLayoutDirection(direction);
        MiniWindowTestKit::installApplicationSheet(direction);
        QEvent directionChange(QEvent::LayoutDirectionChange);
        // Sent straight to the form, which therefore handles the change before the picture is
        // taken.
        QApplication::sendEvent(m_form.get(), &directionChange);
    }
    m_controller->setIsTranslationActive(translation);
    QCoreApplication::processEvents();
    const QRect painted = m_form->paintedRegion().boundingRect();
    const QImage picture = m_form->grab().toImage();
    // The picture is already taken, so direction and sheet can be put back before a failing check
    // could leave them behind.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    qApp->setStyleSheet(QString());

    // A pixel or two of the picture's grey rim may stand beyond the edge.
    const int y = painted.center().y();
    int teal = 0;
    for (int inward = 0; inward < 5; ++inward) {
        // Looks at five pixels, starting at the outer edge and moving inward. The outer side is
        // opposite the docking edge: left for the right form, right for the left one.
        const QColor colour = picture.pixelColor(side ? painted.left() + inward : painted.right() - inward, y);
        // Accepts hues from 171 to 199 with strong colour. Grey has no saturation, so the rim's
        // pixels do not count.
        if (colour.saturation() > 150 && qAbs(colour.hue() - 185) < 15)
            ++teal;
    }
    QVERIFY2(teal >= 2, qPrintable(QStringLiteral("%1 teal pixels at the outer side").arg(teal)));
}

void TestSideForms::targetLanguageWordStandsBesideIt_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QString>("language");
    for (int side = 0; side < 2; ++side) {
        for (const bool rightToLeft : {false, true}) {
            // A short and a long name, because the button's width follows its text and the word
            // beside it has to move along.
            for (const char *language : {"Dutch", "Portuguese (Brazil)"})
                QTest::addRow("%s form, %s, %s", side ? "right" : "left",
                              rightToLeft ? "right to left" : "left to right", language)
                    << side << rightToLeft << language;
        }
    }
}

// "to" and the translation language read in the interface language's
// direction, side by side, inside the translation block, whatever the
// language's name makes of the button's width.
void TestSideForms::targetLanguageWordStandsBesideIt()
{
    QFETCH(int, side);
    QFETCH(bool, rightToLeft);
    QFETCH(QString, language);
    attach(side);
    const MiniUiRef &ui = *m_form->uiRef();
    // Changed after attach, so the placement is tested on a form that was built in the
    // left-to-right direction.
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QCoreApplication::processEvents();
    // The place taken up before the new text, kept for the last check. When the button's width
    // changes, the right form must hold the pair's right edge and the left form the button's left
    // edge.
    const QRect placed = ui.pbDestLanguage->geometry() | ui.lblToLanguage->geometry();
    const int buttonLeft = ui.pbDestLanguage->x();
    ui.pbDestLanguage->setText(language);
    // Called while the tested direction is still set, since it decides on which side of the button
    // the word goes. The direction is restored only afterwards.
    m_form->placeTargetLanguage();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);

    const QRect word = ui.lblToLanguage->geometry();
    const QRect button = ui.pbDestLanguage->geometry();
    const QString where = QStringLiteral("word %1..%2, button %3..%4")
                              .arg(word.left()).arg(word.right()).arg(button.left()).arg(button.right());
    const Qt::Alignment alignment = ui.lblToLanguage->alignment();
    if (rightToLeft) {
        // Right to left, the word stands to the right of the button. With a button ending at
        // column 100 the word may start from 101 to 104: no overlap, and no visible gap.
        QVERIFY2(word.left() > button.right() && word.left() - button.right() <= 4, qPrintable(where));
        // The text is aligned towards the button, so a label wider than its word still reads as
        // one phrase with the language. The absolute flag checked below keeps Qt from mirroring
        // this.
        QVERIFY(alignment & Qt::AlignLeft);
    } else {
        QVERIFY2(word.right() < button.left() && button.left() - word.right() <= 4, qPrintable(where));
        QVERIFY(alignment & Qt::AlignRight);
    }
    QVERIFY(alignment & Qt::AlignAbsolute);
    QVERIFY2(ui.f2->rect().contains(word), qPrintable(where));
    // Where the button itself leaves room, the word does not cover "Say Out Loud".
    const QRect readAloud = ui.pbSayOutAloudTranslation->geometry();
    if (!button.intersects(readAloud))
        QVERIFY2(!word.intersects(readAloud), qPrintable(where));
    // The pair grows away from the block's inside edge.
    if (side)
        QCOMPARE((button | word).right(), placed.right());
    else
        QCOMPARE(button.left(), buttonLeft);
}

void TestSideForms::speechErrorsShowBesideTheDockingSide_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QStringList>("shown");
    // The "1" in the expected line is the number of the right side, which the test configures
    // although it uses the left form.
    QTest::newRow("no internet") << 0 << QStringList{"1: TtsError::NO_INTERNET_CONNECTION"};
    QTest::newRow("language") << 1 << QStringList{"1: TtsError::LANGUAGE_NOT_SUPPORTED"};
    QTest::newRow("general") << 2 << QStringList{"1: TtsError::GENERAL_ERROR"};
    QTest::newRow("not set up") << 3 << QStringList{"1: TtsError::NOT_SET_UP"};
}

// The left form's slot serves whichever side is configured.
void TestSideForms::speechErrorsShowBesideTheDockingSide()
{
    QFETCH(int, error);
    QFETCH(QStringList, shown);
    qRegisterMetaType<WidgetSide>("WidgetSide");
    // Set to the side the form is not on. A slot that reported its own side would give "0" and
    // fail.
    QApp::getSettings()->setMiniFormSide(WIDGET_SIDE_RIGHT);
    auto *app = qobject_cast<TipsApplication *>(qApp);
    // The application object is shared by all rows, so the lines of the previous row have to go.
    app->speechErrors.clear();
    MiniForm left;
    connect(&left, &MiniForm::ttsErrorMessageRequested, app, &TipsApplication::showMessageFormTtsError);
    // The slot is called by name, so the type in Q_ARG must be spelled as in the slot's
    // declaration. A mismatch makes invokeMethod return false, which fails the check.
    QVERIFY(QMetaObject::invokeMethod(&left, "onTtsErrorEvent", Q_ARG(TtsBase::TtsErrors, TtsBase::TtsErrors(error))));
    QCOMPARE(app->speechErrors, shown);
}

void TestSideForms::stripStaysAtTheDockingEdge_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("rightToLeft");
    for (int side = 0; side < 2; ++side) {
        for (const bool rightToLeft : {false, true})
            QTest::addRow("%s form, %s", side ? "right" : "left", rightToLeft ? "right to left" : "left to right")
                << side << rightToLeft;
    }
}

// The docked side, not the language, decides where the strip stands: a
// notice of a new direction (a live language switch) leaves it at its edge.
void TestSideForms::stripStaysAtTheDockingEdge()
{
    QFETCH(int, side);
    QFETCH(bool, rightToLeft);
    // Stays set while the form is built and while it handles the change event, so both the
    // construction and the later notice are covered.
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    attach(side);
    m_controller->setMode(OCR_WINDOW_MINIMIZED);
    QEvent directionChange(QEvent::LayoutDirectionChange);
    QApplication::sendEvent(m_form.get(), &directionChange);
    QCoreApplication::processEvents();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    // The strip is nested in a page of the stack, so its rectangle is mapped up to the form before
    // the edges are compared.
    const QRect strip(m_form->uiRef()->miniFrame->mapTo(m_form.get(), QPoint(0, 0)), m_form->uiRef()->miniFrame->size());
    const QRect stack = m_form->uiRef()->stackedWidget->geometry();
    if (side)
        QCOMPARE(strip.right(), stack.right());
    else
        QCOMPARE(strip.left(), stack.left());
}

void TestSideForms::translationTextClearsItsArrow_data()
{
    // The direction set on the painter, apart from the button's own, because it can change how the
    // style aligns the text.
    QTest::addColumn<int>("painterDirection");
    QTest::newRow("painted left to right") << int(Qt::LeftToRight);
    QTest::newRow("painted right to left") << int(Qt::RightToLeft);
}

// The right form's translation switch in a right-to-left application: its
// text stands clear of its arrow however a painter aligns it.
void TestSideForms::translationTextClearsItsArrow()
{
    QFETCH(int, painterDirection);
    // Needed only while the form is built, which is when it takes on the style for a right-to-left
    // application.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const auto form = makeForm(1);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QPushButton *button = form->uiRef()->pbShowTranslation;
    // Draws the button off screen with a chosen text and painter direction. The option is filled
    // by hand so the text can be left out, which a normal paint of the button would not allow.
    const auto painted = [&](const QString &text) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.features |= QStyleOptionButton::Flat;
        option.text = text;
        QImage image(button->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setLayoutDirection(Qt::LayoutDirection(painterDirection));
        button->style()->drawControl(QStyle::CE_PushButton, &option, &painter, button);
        return image;
    };
    // The first picture shows the button without text, the second with it. Whatever differs
    // between them is the text.
    const QImage bare = painted(QString());
    const QImage withText = painted(button->text());
    QRect arrow;
    QRect text;
    for (int y = 0; y < bare.height(); ++y) {
        for (int x = 0; x < bare.width(); ++x) {
            // The last pixel of each row serves as background, so anything unlike it counts as
            // part of the arrow. This works as long as the arrow does not reach the button's right
            // edge.
            if (bare.pixel(x, y) != bare.pixel(bare.width() - 1, y))
                arrow |= QRect(x, y, 1, 1);
            // Each hit widens the rectangle by one pixel. Joined with an empty rectangle, the
            // first hit becomes the start.
            if (withText.pixel(x, y) != bare.pixel(x, y))
                text |= QRect(x, y, 1, 1);
        }
    }
    // Without these two checks a button that draws nothing would pass: a default QRect has left 0
    // and right -1, and 0 > -1 holds.
    QVERIFY(!arrow.isEmpty());
    QVERIFY(!text.isEmpty());
    QVERIFY2(text.left() > arrow.right(),
             qPrintable(QStringLiteral("arrow %1..%2, text %3..%4")
                            .arg(arrow.left()).arg(arrow.right()).arg(text.left()).arg(text.right())));
}

// Written out instead of QTEST_MAIN because the tests need their own application class; attach and
// others cast qApp to it.
int main(int argc, char *argv[])
{
    TipsApplication app(argc, argv);
    // Created after the application and so destroyed before it. The form it may still hold is a
    // widget and must not outlive the QApplication.
    TestSideForms test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sideforms.moc"
