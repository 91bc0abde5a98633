/*
 * Gives the mini window's code one set of pointers to a side form's widgets, so it need not know
 * which form it drives. A form first builds its designer record with setupUi, then makeMiniUiRef
 * copies the shared pointers into a new MiniUiRef. The controller and the scanner indicators
 * afterwards reach the widgets through that record. It holds plain pointers without ownership, so
 * it is valid only as long as the form's widgets live.
 */
#pragma once

// Declarations are enough for pointers; code that calls a widget's methods, as the scanner
// indicators do, includes that widget's own header.
class BalloonWidget;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QMouseFrame;
class QMousePushButton;
class QPushButton;
class QResizePB;
class QSpacerItem;
class QStackedWidget;
class QTextEdit;
class QVBoxLayout;
class QWidget;

// The widgets of one side form of the mini window, by role. Both side forms
// fill the same layout, so the controller drives either through this record.
// The form owns the record and the widgets; the controller borrows them.
// Fields named after a container of the left form (layoutWidget1,
// layoutWidget2, widget1) are null on the right form, whose containers of
// those roles carry other names.
struct MiniUiRef
{
    // The null defaults matter: a field that no form fills reads as null and not as a stray
    // address.
    QStackedWidget *stackedWidget = nullptr; // page 0 strip, page 1 panel
    QWidget *page0 = nullptr;
    // Carries the "error" property while no scanner is connected, as do frameMain, lblLogo,
    // pbOpenHideOcrAndTrans and pbShowInfo.
    QMouseFrame *frameSmall = nullptr;
    QHBoxLayout *horizontalLayout_5 = nullptr;
    QHBoxLayout *horizontalLayout_7 = nullptr;
    QHBoxLayout *horizontalLayout_10 = nullptr;
    QMouseFrame *miniFrame = nullptr; // the strip's handle
    QWidget *layoutWidget = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QSpacerItem *spacerStripLead = nullptr;
    QFrame *frameDragStripsSmall = nullptr;
    // Its icon follows the scan mode; for a mode without an icon of its own, such as SCAN_CLICK,
    // the last one stays.
    QPushButton *pbMaximize = nullptr;
    QSpacerItem *spacerStripTail = nullptr;
    QSpacerItem *spacerStripFill = nullptr;
    QWidget *page1 = nullptr;
    QWidget *layoutWidget1 = nullptr;
    QGridLayout *gridLayout_5 = nullptr;
    QFrame *frameMain = nullptr; // header block
    QFrame *frameMainInner = nullptr;
    QPushButton *pbMinimize = nullptr;
    QLabel *lblLogo = nullptr;
    QFrame *frameDragStrips = nullptr;
    // Shows the scanning or disconnected state, or else the scan mode; its style sheet is written
    // by showHeader, so a sheet set elsewhere is replaced.
    QLabel *lblActionHeader = nullptr;
    // Hidden while no scanner is connected, whatever text it holds.
    QLabel *lblFromToLang_2 = nullptr;
    QPushButton *pbOpenHideOcrAndTrans = nullptr; // text panel switch
    QWidget *widget = nullptr;                    // indicator row
    // The layout that holds spacerBattery: it has to be invalidated after each change of that
    // spacer's size.
    QHBoxLayout *horizontalLayout = nullptr;
    // Visible only for a level above 0, with the level's picture set through its style sheet.
    QPushButton *pbBattery = nullptr;
    QPushButton *pbCharger = nullptr;
    // Sized 0 by 0 while charging or disconnected, and 10 by 10 with a known level and no
    // charging.
    QSpacerItem *spacerBattery = nullptr; // the gap beside the charger
    QPushButton *pbQuickStartModeShowPopUp = nullptr;
    QSpacerItem *spacerSettings = nullptr;
    QMousePushButton *pbAlert = nullptr;
    QSpacerItem *spacerAlert = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QFrame *f1 = nullptr; // scanned-text block
    QFrame *OCRFrame = nullptr;
    QLabel *lblOCRText = nullptr;
    QWidget *frameNoScanAvailable = nullptr;
    QWidget *layoutWidget2 = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QSpacerItem *spacerScanningLead = nullptr;
    QLabel *lblScanningText = nullptr;
    QLabel *label_2 = nullptr;
    QSpacerItem *spacerScanningTail = nullptr;
    QTextEdit *txtOCRText = nullptr;
    QPushButton *pbtnNextOcr = nullptr;
    // Its checked state is kept equal to that of pbSayOutAloudTranslation, whichever of the two is
    // clicked.
    QPushButton *pbSayOutAloud = nullptr;
    QResizePB *pbShowInfo = nullptr;
    QPushButton *pbtnPrevOcr = nullptr;
    QPushButton *pbDeleteOcr = nullptr;
    QPushButton *lblOcrStack = nullptr; // the position counter
    QPushButton *pbCopyOcr = nullptr;
    // Disabled for scan modes and OCR languages without translation; the "urgent" property is set
    // along with that.
    QPushButton *pbShowTranslation = nullptr;
    QPushButton *pbtnFirstOcr = nullptr;
    QPushButton *pbtnLastOcr = nullptr;
    QPushButton *pbtnNewPage = nullptr;
    // Shows the current OCR language and owns the menu to choose another; pbDestLanguage does the
    // same for the target language.
    QResizePB *pbLangMenu = nullptr;
    QWidget *widget1 = nullptr;
    QFrame *f2 = nullptr; // translation block
    QLabel *lblTranslationText = nullptr;
    QPushButton *pbSayOutAloudTranslation = nullptr;
    QResizePB *pbDestLanguage = nullptr;
    QLabel *lblToLanguage = nullptr;
    // The right form gives it a style sheet of its own, so that the edge of the blocks faces left.
    QFrame *endOCRFrameTriangle = nullptr;
    QPushButton *pbCloseTranslation = nullptr;
    QFrame *midOCRFrameTriangle = nullptr;
    QSpacerItem *spacerPanelBottom = nullptr;
    BalloonWidget *frameBalloon = nullptr; // the alert balloon
    BalloonWidget *frameBalloonSettings = nullptr;
    BalloonWidget *frameBalloonActionText = nullptr;
    BalloonWidget *frameBalloonMinimize = nullptr;
    BalloonWidget *frameBalloonBattery = nullptr;
    BalloonWidget *frameBalloonExternal = nullptr;
    BalloonWidget *frameBalloonInternal = nullptr;
    QWidget *externalToolTipPoint = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QWidget *internalToolTipPoint = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
};

// A new record with the widgets that both side forms name alike, taken from
// a side form's designer record. The left form adds its three containers.
template <class DesignerRecord>
MiniUiRef *makeMiniUiRef(const DesignerRecord &ui)
{
    // Call it only after setupUi: before that the designer record's pointers are not set, and the
    // copies would be just as unusable. Fields are matched by name at compile time, so a widget
    // renamed in one form's design stops the build instead of leaving a null here.
    auto *ref = new MiniUiRef;
    ref->stackedWidget = ui.stackedWidget;
    ref->page0 = ui.page0;
    ref->frameSmall = ui.frameSmall;
    ref->horizontalLayout_5 = ui.horizontalLayout_5;
    ref->horizontalLayout_7 = ui.horizontalLayout_7;
    ref->horizontalLayout_10 = ui.horizontalLayout_10;
    ref->miniFrame = ui.miniFrame;
    ref->layoutWidget = ui.layoutWidget;
    ref->horizontalLayout_2 = ui.horizontalLayout_2;
    ref->spacerStripLead = ui.spacerStripLead;
    ref->frameDragStripsSmall = ui.frameDragStripsSmall;
    ref->pbMaximize = ui.pbMaximize;
    ref->spacerStripTail = ui.spacerStripTail;
    ref->spacerStripFill = ui.spacerStripFill;
    ref->page1 = ui.page1;
    // layoutWidget1 is passed over before this line, as are layoutWidget2 and widget1 further
    // down. Naming them here would not compile for a form that lacks them.
    ref->gridLayout_5 = ui.gridLayout_5;
    ref->frameMain = ui.frameMain;
    ref->frameMainInner = ui.frameMainInner;
    ref->pbMinimize = ui.pbMinimize;
    ref->lblLogo = ui.lblLogo;
    ref->frameDragStrips = ui.frameDragStrips;
    ref->lblActionHeader = ui.lblActionHeader;
    ref->lblFromToLang_2 = ui.lblFromToLang_2;
    ref->pbOpenHideOcrAndTrans = ui.pbOpenHideOcrAndTrans;
    ref->widget = ui.widget;
    ref->horizontalLayout = ui.horizontalLayout;
    ref->pbBattery = ui.pbBattery;
    ref->pbCharger = ui.pbCharger;
    // Spacers are layout items, not QObjects, so findChild cannot find them later; this copied
    // pointer is the way to reach them.
    ref->spacerBattery = ui.spacerBattery;
    ref->pbQuickStartModeShowPopUp = ui.pbQuickStartModeShowPopUp;
    ref->spacerSettings = ui.spacerSettings;
    ref->pbAlert = ui.pbAlert;
    ref->spacerAlert = ui.spacerAlert;
    ref->gridLayout_2 = ui.gridLayout_2;
    ref->f1 = ui.f1;
    ref->OCRFrame = ui.OCRFrame;
    ref->lblOCRText = ui.lblOCRText;
    ref->frameNoScanAvailable = ui.frameNoScanAvailable;
    ref->horizontalLayout_3 = ui.horizontalLayout_3;
    ref->spacerScanningLead = ui.spacerScanningLead;
    ref->lblScanningText = ui.lblScanningText;
    ref->label_2 = ui.label_2;
    ref->spacerScanningTail = ui.spacerScanningTail;
    ref->txtOCRText = ui.txtOCRText;
    ref->pbtnNextOcr = ui.pbtnNextOcr;
    ref->pbSayOutAloud = ui.pbSayOutAloud;
    ref->pbShowInfo = ui.pbShowInfo;
    ref->pbtnPrevOcr = ui.pbtnPrevOcr;
    ref->pbDeleteOcr = ui.pbDeleteOcr;
    ref->lblOcrStack = ui.lblOcrStack;
    ref->pbCopyOcr = ui.pbCopyOcr;
    ref->pbShowTranslation = ui.pbShowTranslation;
    ref->pbtnFirstOcr = ui.pbtnFirstOcr;
    ref->pbtnLastOcr = ui.pbtnLastOcr;
    ref->pbtnNewPage = ui.pbtnNewPage;
    ref->pbLangMenu = ui.pbLangMenu;
    ref->f2 = ui.f2;
    ref->lblTranslationText = ui.lblTranslationText;
    ref->pbSayOutAloudTranslation = ui.pbSayOutAloudTranslation;
    ref->pbDestLanguage = ui.pbDestLanguage;
    ref->lblToLanguage = ui.lblToLanguage;
    ref->endOCRFrameTriangle = ui.endOCRFrameTriangle;
    ref->pbCloseTranslation = ui.pbCloseTranslation;
    ref->midOCRFrameTriangle = ui.midOCRFrameTriangle;
    ref->spacerPanelBottom = ui.spacerPanelBottom;
    ref->frameBalloon = ui.frameBalloon;
    ref->frameBalloonSettings = ui.frameBalloonSettings;
    ref->frameBalloonActionText = ui.frameBalloonActionText;
    ref->frameBalloonMinimize = ui.frameBalloonMinimize;
    ref->frameBalloonBattery = ui.frameBalloonBattery;
    ref->frameBalloonExternal = ui.frameBalloonExternal;
    ref->frameBalloonInternal = ui.frameBalloonInternal;
    ref->externalToolTipPoint = ui.externalToolTipPoint;
    ref->verticalLayout = ui.verticalLayout;
    ref->internalToolTipPoint = ui.internalToolTipPoint;
    ref->verticalLayout_2 = ui.verticalLayout_2;
    // The caller takes over the record and has to delete it. Deleting it leaves the widgets
    // untouched, since they belong to the form.
    return ref;
}
