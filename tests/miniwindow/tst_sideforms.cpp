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
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

// The application object's slot that the scanning-tips link calls by name.
class TipsApplication : public QApplication
{
    Q_OBJECT
public:
    using QApplication::QApplication;
    int tipsShown = 0;
    QStringList speechErrors;

public slots:
    void showPreferencesScanningTips() { ++tipsShown; }
    void showMessageFormTtsError(WidgetSide side, QString text)
    {
        speechErrors << QStringLiteral("%1: %2").arg(int(side)).arg(text);
    }
};

namespace {

struct Field
{
    const char *name;
    const char *className;
    std::function<QObject *(const MiniUiRef &)> get;
};

#define FIELD(member, type) Field{#member, type, [](const MiniUiRef &r) -> QObject * { return r.member; }}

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

const QStringList kLeftOnlyFields{QStringLiteral("layoutWidget1"), QStringLiteral("layoutWidget2"),
                                  QStringLiteral("widget1")};

std::unique_ptr<MiniInterface> makeForm(int side)
{
    if (side == 0)
        return std::make_unique<MiniForm>();
    return std::make_unique<MiniRightForm>();
}

} // namespace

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
    void spacersAsDesigned_data();
    void spacersAsDesigned();
    void placesAsDesigned_data();
    void placesAsDesigned();
    void contradictoryLimitsKeepTheMinimum_data();
    void contradictoryLimitsKeepTheMinimum();
    void fontsIconsAndStates();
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
    void speechErrorsShowBesideTheDockingSide_data();
    void speechErrorsShowBesideTheDockingSide();

private:
    void attach(int side);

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
    m_controller.reset();
    m_form.reset();
}

void TestSideForms::attach(int side)
{
    m_form = makeForm(side);
    m_controller = std::make_unique<MiniMasterForm>();
    m_controller->setUI(m_form.get(), WidgetSide(side));
    m_controller->show();
}

void TestSideForms::recordFieldsCarryTheirNamesAndClasses_data()
{
    QTest::addColumn<int>("side");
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
    if (side == 1 && kLeftOnlyFields.contains(QLatin1String(expected.name))) {
        QCOMPARE(object, nullptr);
        return;
    }
    QVERIFY(object);
    QCOMPARE(object->objectName(), QLatin1String(expected.name));
    QCOMPARE(QLatin1String(object->metaObject()->className()), QLatin1String(expected.className));
    QVERIFY(form->isAncestorOf(qobject_cast<QWidget *>(object) ? static_cast<QWidget *>(object)
                                                                  : static_cast<QLayout *>(object)->parentWidget()));
}

void TestSideForms::everyObjectNameOccursOnce_data()
{
    QTest::addColumn<int>("side");
    QTest::newRow("left") << 0;
    QTest::newRow("right") << 1;
}

void TestSideForms::everyObjectNameOccursOnce()
{
    QFETCH(int, side);
    const auto form = makeForm(side);
    for (const Field &field : fields()) {
        if (side == 1 && kLeftOnlyFields.contains(QLatin1String(field.name)))
            continue;
        QCOMPARE(form->findChildren<QObject *>(QLatin1String(field.name)).size(), 1);
    }
}

void TestSideForms::rightFormContainersHaveTheirOwnNames()
{
    MiniRightForm form;
    const MiniUiRef &ui = *form.uiRef();
    QCOMPARE(ui.frameMain->parentWidget()->objectName(), QStringLiteral("gridWidget"));
    QCOMPARE(ui.gridLayout_5->parentWidget()->objectName(), QStringLiteral("gridWidget"));
    QCOMPARE(ui.lblActionHeader->parentWidget()->objectName(), QStringLiteral("layoutWidget1"));
    QCOMPARE(ui.f2->parentWidget()->objectName(), QStringLiteral("widget_2"));
    QCOMPARE(ui.lblScanningText->parentWidget()->objectName(), QStringLiteral("layoutWidget_3"));
    QCOMPARE(ui.frameBalloon->parentWidget(), &form);

    MiniForm left;
    QCOMPARE(left.uiRef()->frameMain->parentWidget(), left.uiRef()->layoutWidget1);
    QCOMPARE(left.uiRef()->lblActionHeader->parentWidget(), left.uiRef()->layoutWidget2);
    QCOMPARE(left.uiRef()->f2->parentWidget(), left.uiRef()->widget1);
    QCOMPARE(left.uiRef()->lblScanningText->parentWidget()->objectName(), QStringLiteral("layoutWidget3"));
    QCOMPARE(left.uiRef()->frameBalloon->parentWidget(), left.uiRef()->page1);
}

void TestSideForms::spacersAsDesigned_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("horizontalPolicy");
    const struct {
        const char *name;
        QSize left;
        QSizePolicy::Policy leftPolicy;
        QSize right;
        QSizePolicy::Policy rightPolicy;
    } rows[] = {
        {"spacerStripLead", QSize(0, 45), QSizePolicy::Fixed, QSize(0, 45), QSizePolicy::Fixed},
        {"spacerStripTail", QSize(10, 12), QSizePolicy::MinimumExpanding, QSize(41, 12), QSizePolicy::Fixed},
        {"spacerStripFill", QSize(949, 37), QSizePolicy::Expanding, QSize(949, 37), QSizePolicy::Expanding},
        {"spacerSettings", QSize(10, 20), QSizePolicy::Fixed, QSize(10, 20), QSizePolicy::Fixed},
        {"spacerAlert", QSize(40, 20), QSizePolicy::Expanding, QSize(40, 20), QSizePolicy::Expanding},
        {"spacerScanningLead", QSize(40, 20), QSizePolicy::Expanding, QSize(40, 20), QSizePolicy::Expanding},
        {"spacerScanningTail", QSize(40, 20), QSizePolicy::Expanding, QSize(40, 20), QSizePolicy::Expanding},
        {"spacerPanelBottom", QSize(1300, 13), QSizePolicy::Minimum, QSize(1076, 12), QSizePolicy::Minimum},
    };
    for (const auto &row : rows) {
        QTest::addRow("left %s", row.name) << 0 << row.name << row.left << int(row.leftPolicy);
        QTest::addRow("right %s", row.name) << 1 << row.name << row.right << int(row.rightPolicy);
    }
}

void TestSideForms::spacersAsDesigned()
{
    QFETCH(int, side);
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(int, horizontalPolicy);
    const auto form = makeForm(side);
    const MiniUiRef &ui = *form->uiRef();
    const QMap<QString, QSpacerItem *> spacers{
        {QStringLiteral("spacerStripLead"), ui.spacerStripLead},
        {QStringLiteral("spacerStripTail"), ui.spacerStripTail},
        {QStringLiteral("spacerStripFill"), ui.spacerStripFill},
        {QStringLiteral("spacerSettings"), ui.spacerSettings},
        {QStringLiteral("spacerAlert"), ui.spacerAlert},
        {QStringLiteral("spacerScanningLead"), ui.spacerScanningLead},
        {QStringLiteral("spacerScanningTail"), ui.spacerScanningTail},
        {QStringLiteral("spacerPanelBottom"), ui.spacerPanelBottom},
    };
    QSpacerItem *spacer = spacers.value(name);
    QVERIFY(spacer);
    QCOMPARE(spacer->sizeHint(), size);
    QCOMPARE(int(spacer->sizePolicy().horizontalPolicy()), horizontalPolicy);
    QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
}

void TestSideForms::placesAsDesigned_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    const struct {
        int side;
        const char *name;
        QRect place;
    } rows[] = {
        {0, "stackedWidget", QRect(0, 30, 1303, 211)},   {1, "stackedWidget", QRect(-5, 30, 1289, 211)},
        {0, "frameSmall", QRect(0, 0, 1010, 45)},        {1, "frameSmall", QRect(298, 0, 991, 45)},
        {0, "layoutWidget", QRect(0, 0, 71, 47)},        {1, "layoutWidget", QRect(0, 0, 74, 47)},
        {0, "layoutWidget1", QRect(0, 0, 1302, 139)},    {1, "gridWidget", QRect(0, 0, 1291, 151)},
        {0, "frameMainInner", QRect(0, 1, 210, 122)},    {1, "frameMainInner", QRect(0, 0, 212, 122)},
        {0, "pbMinimize", QRect(10, 12, 13, 8)},         {1, "pbMinimize", QRect(188, 12, 13, 8)},
        {0, "lblLogo", QRect(26, 9, 72, 12)},            {1, "lblLogo", QRect(113, 9, 72, 12)},
        {0, "frameDragStrips", QRect(10, 39, 4, 70)},    {1, "frameDragStrips", QRect(197, 39, 4, 70)},
        {0, "lblFromToLang_2", QRect(26, 51, 120, 20)},  {1, "lblFromToLang_2", QRect(70, 53, 120, 20)},
        {0, "pbOpenHideOcrAndTrans", QRect(125, 13, 73, 97)},
        {1, "pbOpenHideOcrAndTrans", QRect(17, 13, 73, 97)},
        {0, "widget", QRect(26, 92, 71, 18)},            {1, "widget", QRect(114, 92, 71, 18)},
        {0, "layoutWidget2", QRect(26, 30, 111, 22)},    {1, "layoutWidget1", QRect(70, 30, 121, 22)},
        {0, "pbShowInfo", QRect(20, 70, 90, 19)},        {1, "pbShowInfo", QRect(100, 70, 90, 19)},
        {0, "OCRFrame", QRect(0, 0, 511, 97)},           {1, "OCRFrame", QRect(0, 0, 511, 97)},
        {0, "lblOCRText", QRect(0, 0, 507, 97)},         {0, "frameNoScanAvailable", QRect(0, 0, 507, 97)},
        {0, "layoutWidget3", QRect(40, 40, 421, 41)},    {1, "layoutWidget_3", QRect(40, 40, 421, 41)},
        {0, "txtOCRText", QRect(12, 15, 490, 70)},       {1, "txtOCRText", QRect(12, 15, 490, 70)},
        {0, "pbtnNextOcr", QRect(85, 98, 16, 16)},       {1, "pbtnNextOcr", QRect(430, 98, 16, 16)},
        {0, "pbSayOutAloud", QRect(210, 98, 90, 18)},    {1, "pbSayOutAloud", QRect(211, 98, 90, 18)},
        {0, "pbtnPrevOcr", QRect(65, 98, 16, 16)},       {1, "pbtnPrevOcr", QRect(410, 98, 16, 16)},
        {0, "pbDeleteOcr", QRect(158, 98, 16, 16)},      {1, "pbDeleteOcr", QRect(337, 98, 16, 16)},
        {0, "lblOcrStack", QRect(-5, 98, 67, 17)},       {1, "lblOcrStack", QRect(452, 98, 57, 17)},
        {0, "pbCopyOcr", QRect(188, 98, 16, 16)},        {1, "pbCopyOcr", QRect(307, 98, 16, 16)},
        {0, "pbShowTranslation", QRect(420, 98, 91, 18)}, {1, "pbShowTranslation", QRect(0, 98, 91, 18)},
        {0, "pbtnFirstOcr", QRect(52, 98, 12, 16)},      {1, "pbtnFirstOcr", QRect(394, 98, 12, 16)},
        {0, "pbtnLastOcr", QRect(102, 98, 12, 16)},      {1, "pbtnLastOcr", QRect(447, 98, 12, 16)},
        {0, "pbtnNewPage", QRect(128, 98, 16, 16)},      {1, "pbtnNewPage", QRect(363, 98, 16, 16)},
        {0, "f2", QRect(0, 0, 431, 122)},                {1, "f2", QRect(40, 0, 501, 122)},
        {0, "lblTranslationText", QRect(0, 11, 430, 70)}, {1, "lblTranslationText", QRect(15, 11, 465, 70)},
        {0, "pbSayOutAloudTranslation", QRect(152, 98, 90, 18)},
        {1, "pbSayOutAloudTranslation", QRect(249, 98, 90, 18)},
        {0, "pbDestLanguage", QRect(33, 98, 116, 18)},   {1, "pbDestLanguage", QRect(340, 98, 116, 18)},
        {0, "lblToLanguage", QRect(0, 98, 31, 18)},      {1, "lblToLanguage", QRect(461, 98, 26, 18)},
        {0, "endOCRFrameTriangle", QRect(430, 0, 38, 122)}, {1, "endOCRFrameTriangle", QRect(2, 0, 41, 122)},
        {0, "pbCloseTranslation", QRect(13, 3, 10, 10)}, {1, "pbCloseTranslation", QRect(13, 3, 10, 10)},
        {0, "frameBalloonSettings", QRect(540, 260, 121, 71)},
        {1, "frameBalloonSettings", QRect(410, 290, 121, 71)},
        {0, "frameBalloon", QRect(70, 120, 121, 71)},    {1, "frameBalloon", QRect(20, 210, 121, 71)},
        {0, "externalToolTipPoint", QRect(190, 53, 0, 0)},
        {1, "externalToolTipPoint", QRect(1098, 67, 0, 0)},
        {0, "internalToolTipPoint", QRect(181, 132, 0, 0)},
        {1, "internalToolTipPoint", QRect(1110, 134, 0, 0)},
    };
    for (const auto &row : rows)
        QTest::addRow("%s %s", row.side ? "right" : "left", row.name) << row.side << row.name << row.place;
}

void TestSideForms::placesAsDesigned()
{
    QFETCH(int, side);
    QFETCH(QString, name);
    QFETCH(QRect, place);
    const auto form = makeForm(side);
    QWidget *widget = form->findChild<QWidget *>(name);
    QVERIFY(widget);
    // A self-sizing button takes the size of its text when the form sets it.
    if (qobject_cast<QResizePB *>(widget))
        QCOMPARE(widget->pos(), place.topLeft());
    else
        QCOMPARE(widget->geometry(), place);
}

void TestSideForms::contradictoryLimitsKeepTheMinimum_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");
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

void TestSideForms::fontsIconsAndStates()
{
    for (int side = 0; side < 2; ++side) {
        const auto form = makeForm(side);
        const MiniUiRef &ui = *form->uiRef();
        QCOMPARE(ui.pbShowInfo->font().family(), QStringLiteral("Open Sans"));
        QCOMPARE(ui.pbShowInfo->font().pointSize(), 10);
        QCOMPARE(ui.lblOCRText->font().family(), QStringLiteral("Merriweather"));
        QCOMPARE(ui.lblOCRText->font().pointSize(), 11);
        QCOMPARE(ui.txtOCRText->font().family(), QStringLiteral("Merriweather"));
        QCOMPARE(ui.pbLangMenu->font().family(), QStringLiteral("Open Sans"));
        QCOMPARE(ui.pbDestLanguage->font().family(), QStringLiteral("Open Sans"));
        QVERIFY(!ui.pbMaximize->icon().isNull());
        QVERIFY(!ui.label_2->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(ui.pbMaximize->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(ui.pbBattery->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!ui.pbBattery->isEnabled());
        QVERIFY(ui.pbOpenHideOcrAndTrans->isCheckable());
        QVERIFY(ui.pbQuickStartModeShowPopUp->isCheckable());
        QVERIFY(!ui.pbAlert->isCheckable());
        QVERIFY(ui.pbSayOutAloud->isChecked());
        QVERIFY(!ui.pbSayOutAloudTranslation->isChecked());
        QVERIFY(!ui.pbShowTranslation->isChecked());
        QVERIFY(!ui.pbSayOutAloud->isDefault());
        QVERIFY(!ui.lblTranslationText->isEnabled());
        QVERIFY(ui.lblOCRText->wordWrap());
        QCOMPARE(ui.pbSayOutAloud->text(), QStringLiteral("Say Out Loud"));
        QCOMPARE(ui.pbShowTranslation->text(), QStringLiteral("Translate"));
        QCOMPARE(ui.pbLangMenu->text(), QStringLiteral("English"));
        QCOMPARE(ui.pbDestLanguage->text(), QStringLiteral("hebrew"));
        QCOMPARE(ui.lblToLanguage->text(), QStringLiteral("to"));
        QVERIFY(ui.lblScanningText->text().contains(QStringLiteral("Start scanning")));
        QCOMPARE(form->locale(), QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(form->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    }
    MiniRightForm right;
    QCOMPARE(right.uiRef()->stackedWidget->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(right.uiRef()->page1->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(right.uiRef()->pbLangMenu->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(right.uiRef()->pbShowTranslation->font().family(), QStringLiteral("Open Sans"));
    MiniForm left;
    QCOMPARE(left.uiRef()->stackedWidget->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(left.uiRef()->lblToLanguage->layoutDirection(), Qt::RightToLeft);
}

void TestSideForms::freshFormState_data()
{
    QTest::addColumn<int>("side");
    QTest::newRow("left") << 0;
    QTest::newRow("right") << 1;
}

void TestSideForms::freshFormState()
{
    QFETCH(int, side);
    const auto form = makeForm(side);
    const MiniUiRef &ui = *form->uiRef();
    QCOMPARE(ui.lblOcrStack->text(), QStringLiteral("0/0"));
    QCOMPARE(ui.stackedWidget->currentWidget(), ui.page1);
    QCOMPARE(form->controller(), nullptr);
    QCOMPARE(form->popupDir(), side ? Qt::RightToLeft : Qt::LeftToRight);
    QCOMPARE(form->getInterfaceLayoutDirection(), side);
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    QVERIFY(form->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(form->testAttribute(Qt::WA_AlwaysShowToolTips));
    QVERIFY(form->testAttribute(Qt::WA_ShowWithoutActivating));
    QCOMPARE(form->layoutDirection(), Qt::RightToLeft);
    if (side == 1) {
        QCOMPARE(ui.lblActionHeader->alignment(), Qt::AlignRight);
        QCOMPARE(ui.lblFromToLang_2->alignment(), Qt::AlignRight);
    }
}

void TestSideForms::directionStyles_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("picture");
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
    QTest::addColumn<int>("side");
    QTest::newRow("left") << 0;
    QTest::newRow("right") << 1;
}

void TestSideForms::noTokenLeftAfterStyleChange()
{
    QFETCH(int, side);
    const auto form = makeForm(side);
    QVERIFY(!MiniWindowTestKit::textsWithTokens(form.get()).isEmpty());
    QApp::HandleStyleChange(form.get());
    QCOMPARE(MiniWindowTestKit::textsWithTokens(form.get()), QStringList());
    // The placeholder's picture survives the pass over the labels.
    QVERIFY(!form->uiRef()->label_2->pixmap(Qt::ReturnByValue).isNull());
    // A style change of the form itself runs the same pass.
    form->uiRef()->pbLangMenu->setStyleSheet(QStringLiteral("color:#COLMAP_B;"));
    QEvent styleChange(QEvent::StyleChange);
    QApplication::sendEvent(form.get(), &styleChange);
    QCOMPARE(form->uiRef()->pbLangMenu->styleSheet(), QStringLiteral("color:#2c3d4c;"));
}

namespace {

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
    int slot = meta->indexOfSlot(qPrintable(QStringLiteral("on_%1_clicked()").arg(button)));
    if (slot < 0)
        slot = meta->indexOfSlot(qPrintable(QStringLiteral("on_%1_clicked(bool)").arg(button)));
    QVERIFY(slot >= 0);
    const QMetaMethod method = meta->method(slot);
    const char *signal = method.parameterCount() ? "clicked(bool)" : "clicked()";
    const QMetaMethod clicked = widget->metaObject()->method(widget->metaObject()->indexOfSignal(signal));
    QVERIFY(QObject::disconnect(widget, clicked, form.get(), method));
    QVERIFY(!QObject::disconnect(widget, clicked, form.get(), method));
}

void TestSideForms::buttonsForwardToController_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("signalLines");
    QTest::addColumn<QString>("state");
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
    m_controller->setNextArrowAvailable(true);
    m_controller->setPreviusArrowAvailable(true);
    if (button == QLatin1String("pbMaximize"))
        m_controller->setMode(OCR_WINDOW_MINIMIZED);
    if (button == QLatin1String("pbCloseTranslation"))
        m_controller->setIsTranslationActive(true);
    auto *app = qobject_cast<TipsApplication *>(qApp);
    const int tipsBefore = app->tipsShown;

    SignalRecorder recorder;
    recorder.watchAll(m_controller.get());
    QAbstractButton *widget = m_form->findChild<QAbstractButton *>(button);
    QVERIFY(widget->isEnabled());
    widget->click();

    const QString direction = side ? QStringLiteral("RightToLeft") : QStringLiteral("LeftToRight");
    for (QString &line : signalLines)
        line = line.arg(direction);
    QCOMPARE(recorder.lines(), signalLines);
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
    if (state.startsWith(QLatin1String("read-aloud buttons"))) {
        const bool on = state.endsWith(QLatin1String("on"));
        QCOMPARE(ui.pbSayOutAloud->isChecked(), on);
        QCOMPARE(ui.pbSayOutAloudTranslation->isChecked(), on);
    }
    QCOMPARE(app->tipsShown, tipsBefore + (state == QLatin1String("tips") ? 1 : 0));
}

// Without a shown item a copy has nothing to put on the clipboard.
void TestSideForms::copyButtonWithoutItemChangesNothing()
{
    attach(0);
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
    m_controller->setUI(&right, WIDGET_SIDE_RIGHT);
    QCOMPARE(m_form->controller(), nullptr);
    QCOMPARE(right.controller(), m_controller.get());

    SignalRecorder recorder;
    recorder.watchAll(m_controller.get());
    const OCRWindowMode mode = m_controller->getMode();
    const bool panel = m_controller->getIsOCRControlsVisable();
    for (const char *button : kButtons) {
        QAbstractButton *widget = m_form->findChild<QAbstractButton *>(QLatin1String(button));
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
    QTest::mouseClick(button, Qt::LeftButton, Qt::KeyboardModifiers(modifiers));
    QTest::mouseClick(button, Qt::LeftButton, Qt::KeyboardModifiers(modifiers));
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
    auto rectOf = [this](QWidget *widget) { return QRect(widget->mapTo(m_form.get(), QPoint(0, 0)), widget->size()); };

    m_controller->setIsTranslationActive(false);
    QCOMPARE(m_form->paintedRegion(),
             QRegion(rectOf(ui.frameMain)) + rectOf(ui.f1) + rectOf(ui.midOCRFrameTriangle));
    // The header and the text block lie side by side on one line.
    QCOMPARE(rectOf(ui.frameMain).top(), rectOf(ui.f1).top());
    QCOMPARE(rectOf(ui.frameMain).right() + 1, rectOf(ui.f1).left());

    m_controller->setIsOCRControlsVisable(false);
    QCOMPARE(m_form->paintedRegion(), QRegion(rectOf(ui.frameMain)));

    m_controller->setMode(OCR_WINDOW_MINIMIZED);
    QCOMPARE(m_form->paintedRegion(), QRegion(rectOf(ui.miniFrame)));

    ui.frameBalloonSettings->show(ui.pbQuickStartModeShowPopUp, Below, 10);
    QVERIFY(m_form->paintedRegion().contains(rectOf(ui.frameBalloonSettings)));
}

void TestSideForms::speechErrorsShowBesideTheDockingSide_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("no internet") << 0 << QStringList{"1: TtsError::NO_INTERNET_CONNECTION"};
    QTest::newRow("language") << 1 << QStringList{"1: TtsError::LANGUAGE_NOT_SUPPORTED"};
    QTest::newRow("general") << 2 << QStringList{"1: TtsError::GENERAL_ERROR"};
    // The type holds 0 to 3 only: a larger value would be undefined.
    QTest::newRow("unknown") << 3 << QStringList();
}

// The left form's slot serves whichever side is configured.
void TestSideForms::speechErrorsShowBesideTheDockingSide()
{
    QFETCH(int, error);
    QFETCH(QStringList, shown);
    qRegisterMetaType<WidgetSide>("WidgetSide");
    QApp::getSettings()->setMiniFormSide(WIDGET_SIDE_RIGHT);
    auto *app = qobject_cast<TipsApplication *>(qApp);
    app->speechErrors.clear();
    MiniForm left;
    QVERIFY(QMetaObject::invokeMethod(&left, "onTtsErrorEvent", Q_ARG(TtsBase::TtsErrors, TtsBase::TtsErrors(error))));
    QCOMPARE(app->speechErrors, shown);
}

int main(int argc, char *argv[])
{
    TipsApplication app(argc, argv);
    TestSideForms test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sideforms.moc"
