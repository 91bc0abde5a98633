#include "Gallery.h"
#include "ScreenChecks.h"

#include "app/QApp.h"
#include "engine/OcrEngineIterator.h"
#include "engine/ProcessedImageData.h"
#include "engine/ScannerEngine.h"
#include "miniwindow/DropDownMenuForm.h"
#include "miniwindow/MiniForm.h"
#include "miniwindow/MiniMasterForm.h"
#include "miniwindow/MiniRightForm.h"
#include "miniwindow/MiniUiRef.h"
#include "onboarding/BarcodeDialog.h"
#include "onboarding/ContactUsForm.h"
#include "onboarding/FirstStartAccessibilityDialog.h"
#include "onboarding/GuideForm.h"
#include "onboarding/InstallationForm.h"
#include "onboarding/ScanToAppMsgForm.h"
#include "onboarding/TourForm.h"
#include "preferences/CheckSettingsDialog.h"
#include "preferences/LanguageSelectionForm.h"
#include "preferences/PreferencesForm.h"
#include "settings/GlobalSettings.h"
#include "speech/TtsBase.h"
#include "support/PostedEvents.h"
#include "widgets/BidiText.h"
#include "widgets/ErrorMessageForm.h"
#include "widgets/MessageForm.h"
#include "widgets/QResizePB.h"
#include "widgets/SplashForm.h"
#include "widgets/SystemErrorText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

namespace {

QSharedPointer<ProcessedImageData> scannedItem(enumValidationResultStatus quality)
{
    auto item = QSharedPointer<ProcessedImageData>::create();
    const QString text = QStringLiteral("The quick brown fox jumps over the lazy dog.");
    item->set_Text(&text);
    item->set_ScanCorrection(quality);
    return item;
}

// Two lines as the pen hands them over, the newer last, each with its
// translation into German and Hebrew.
struct ScannedLine
{
    const char *text;
    const char *german;
    const char *hebrew;
};

const ScannedLine kScannedLines[] = {
    {"The quick brown fox jumps over the lazy dog.", "Der schnelle braune Fuchs springt über den faulen Hund.",
     "השועל החום המהיר קופץ מעל הכלב העצלן."},
    {"Reading is to the mind what exercise is to the body.", "Lesen ist für den Geist, was Bewegung für den Körper ist.",
     "הקריאה לנפש כמו ההתעמלות לגוף."},
};

// A scanned line whose translation is stored already: the history asks for
// it as for any scan and has it at once, so no translation service is
// needed.
QSharedPointer<ProcessedImageData> translatedScan(const ScannedLine &line, const EngineLanguageMeta &language,
                                                  const LanguageMeta &target)
{
    auto item = QSharedPointer<ProcessedImageData>::create();
    item->setScanLanguage(language);
    item->setScanType(SCAN_TEXT);
    const QString text = QString::fromUtf8(line.text);
    item->set_Text(&text);
    const QString translation = QString::fromUtf8(target.id == QLatin1String("iw") ? line.hebrew : line.german);
    item->setTranslation(item, target, &translation, false);
    return item;
}

// The application keeps some windows without a way to them; they are
// found among the top-level windows.
template <typename Window>
Window *topLevel()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<Window *>(window))
            return found;
    }
    return nullptr;
}

const char *const kBackdropName = "galleryBackdrop";
const int kMapTimeoutMs = 10000;

QList<QWidget *> shownWindows()
{
    QList<QWidget *> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !window->size().isEmpty() && window->objectName() != QLatin1String(kBackdropName))
            windows << window;
    }
    return windows;
}

// The texts a user reads in the shown windows, one "objectName: text" line
// each, for a reader who cannot read the picture's script.
QStringList shownTexts()
{
    QStringList lines;
    for (QWidget *window : shownWindows()) {
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (!widget->isVisible())
                continue;
            QString text;
            if (auto *label = qobject_cast<QLabel *>(widget))
                text = label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                text = button->text();
            else if (auto *combo = qobject_cast<QComboBox *>(widget))
                text = combo->currentText();
            if (!text.trimmed().isEmpty())
                lines << widget->objectName() + QStringLiteral(": ") + text.simplified();
        }
    }
    return lines;
}

MiniInterface *shownSideForm(QApp &app)
{
    if (app.getMiniForm()->isVisible())
        return app.getMiniForm();
    return app.getMiniRightForm();
}

QList<QWidget *> pageStacks(QWidget *within)
{
    QList<QWidget *> stacks;
    for (QWidget *widget : within->findChildren<QWidget *>()) {
        // A tab widget's own page stack is turned through the tab widget.
        const bool tabPages = qobject_cast<QTabWidget *>(widget->parentWidget());
        if ((qobject_cast<QStackedWidget *>(widget) || qobject_cast<QTabWidget *>(widget)) && widget->isVisible()
            && !tabPages)
            stacks << widget;
    }
    return stacks;
}

int pageCount(QWidget *stack)
{
    if (auto *tabs = qobject_cast<QTabWidget *>(stack))
        return tabs->count();
    return static_cast<QStackedWidget *>(stack)->count();
}

void setPage(QWidget *stack, int index)
{
    if (auto *tabs = qobject_cast<QTabWidget *>(stack))
        tabs->setCurrentIndex(index);
    else
        static_cast<QStackedWidget *>(stack)->setCurrentIndex(index);
}

int currentPage(QWidget *stack)
{
    if (auto *tabs = qobject_cast<QTabWidget *>(stack))
        return tabs->currentIndex();
    return static_cast<QStackedWidget *>(stack)->currentIndex();
}

} // namespace

Gallery::Gallery(QApp &app, const QDir &out, const QString &prefix, const ScreenChecks *checks)
    : m_app(app)
    , m_out(out)
    , m_prefix(prefix)
    , m_checks(checks)
{
    // A desktop of one colour, not black: a translucent window's pixels that
    // show black where it paints nothing stand out against it.
    m_backdrop.setObjectName(QLatin1String(kBackdropName));
    m_backdrop.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint
                              | Qt::WindowDoesNotAcceptFocus);
    m_backdrop.setAutoFillBackground(true);
    QPalette palette = m_backdrop.palette();
    palette.setColor(QPalette::Window, QColor(0x5b, 0x73, 0x86));
    m_backdrop.setPalette(palette);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        m_backdrop.setGeometry(screen->geometry());
}

int Gallery::shootAll()
{
    m_backdrop.show();
    shootMiniWindow();
    shootMiniPopups();
    shootScanToAppHint();
    shootSettings();
    shootLanguagePicker();
    shootTour();
    shootHelpWindows();
    shootScannedLine();
    shootCheckSettings();
    shootInstallation();
    shootFirstStart();
    shootBarcodeDialog();
    return m_count;
}

void Gallery::settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Whatever the last step set off has happened, however slow the machine: a
// language change reaches each window as a posted event, the relayout it
// causes as another, and that one's parents' as more. The checks then see
// the windows as they will stay.
void Gallery::waitForLayouts()
{
    if (!handlePostedEvents())
        m_problems << QStringLiteral("the gallery's event loop was stuck");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void Gallery::hideAll()
{
    for (QWidget *window : shownWindows())
        window->hide();
    settle(200);
}

// A loaded desktop can take longer than any fixed pause to map a window;
// a picture taken before shows the desktop where the window belongs.
QStringList Gallery::waitUntilMapped()
{
    const auto unmapped = [] {
        QStringList names;
        for (QWidget *window : shownWindows()) {
            if (!window->windowHandle() || !window->windowHandle()->isExposed())
                names << QString::fromLatin1(window->metaObject()->className());
        }
        return names;
    };
    QElapsedTimer waited;
    waited.start();
    while (!unmapped().isEmpty() && waited.elapsed() < kMapTimeoutMs)
        settle(50);
    return unmapped();
}

void Gallery::shoot(const QString &name)
{
    waitForLayouts();
    const QStringList unmapped = waitUntilMapped();
    // The X server's picture of what was painted has no event to wait for.
    settle();
    QRect area;
    for (QWidget *window : shownWindows())
        area |= window->frameGeometry();
    QScreen *screen = QGuiApplication::primaryScreen();
    area = area.adjusted(-24, -24, 24, 24) & screen->geometry();
    if (area.isEmpty())
        area = screen->geometry();
    const QString base = QStringLiteral("%1-%2-%3").arg(m_prefix).arg(++m_count, 2, 10, QLatin1Char('0')).arg(name);
    const QPixmap picture = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    if (!picture.save(m_out.filePath(base + QStringLiteral(".png"))))
        qWarning().noquote() << "could not write" << m_out.filePath(base + QStringLiteral(".png"));
    for (const QString &window : unmapped)
        m_problems << base + QStringLiteral(": %1 never appeared on the screen").arg(window);
    if (m_checks) {
        for (const QString &problem : m_checks->check(shownWindows()))
            m_problems << base + QStringLiteral(": ") + problem;
    }
    QFile texts(m_out.filePath(base + QStringLiteral(".txt")));
    if (texts.open(QIODevice::WriteOnly | QIODevice::Text))
        texts.write(shownTexts().join(QLatin1Char('\n')).toUtf8() + '\n');
}

void Gallery::shootPages(const QString &name, QWidget *window)
{
    const QList<QWidget *> stacks = pageStacks(window);
    if (stacks.isEmpty()) {
        shoot(name);
        return;
    }
    QWidget *stack = stacks.first();
    const int start = currentPage(stack);
    for (int page = 0; page < pageCount(stack); ++page) {
        setPage(stack, page);
        settle(200);
        const QString pageName = QStringLiteral("%1-page%2").arg(name).arg(page);
        // A page with a stack of its own shows each of its pages.
        QWidget *nested = nullptr;
        for (QWidget *candidate : pageStacks(stack)) {
            if (pageCount(candidate) > 1)
                nested = candidate;
        }
        if (!nested) {
            shoot(pageName);
            continue;
        }
        for (int innerPage = 0; innerPage < pageCount(nested); ++innerPage) {
            setPage(nested, innerPage);
            shoot(QStringLiteral("%1-%2").arg(pageName).arg(innerPage));
        }
    }
    setPage(stack, start);
}

void Gallery::shootMiniWindow()
{
    MiniMasterForm *mini = m_app.getMiniMasterForm();
    m_app.showMiniForm();
    mini->setMode(OCR_WINDOW_MINIMIZED);
    shoot(QStringLiteral("mini-strip"));
    mini->setMode(OCR_WINDOW_PANEL);
    mini->setIsOCRControlsVisable(false);
    shoot(QStringLiteral("mini-header"));
    mini->setIsOCRControlsVisable(true);
    shoot(QStringLiteral("mini-panel-empty"));
    mini->setScannerConnected(true);
    // As the engine reports it: the level with the charging state, which sets
    // the gap beside the battery.
    mini->handleBattaryPrecentageChanged(80, false);
    mini->setCurrentData(scannedItem(enumValidationResultStatus::OK));
    shoot(QStringLiteral("mini-panel-text"));
}

void Gallery::shootMiniPopups()
{
    MiniMasterForm *mini = m_app.getMiniMasterForm();
    MiniInterface *form = shownSideForm(m_app);
    MiniUiRef *ui = form->uiRef();
    mini->on_pbAlert_clicked(true);
    shoot(QStringLiteral("mini-help-menu"));
    mini->repaintMini();
    emit mini->hidePopup();

    ui->pbQuickStartModeShowPopUp->click();
    shoot(QStringLiteral("mini-drop-down"));
    for (WidgetSide side : {WIDGET_SIDE_LEFT, WIDGET_SIDE_RIGHT}) {
        DropDownMenuForm *menu = m_app.getDropDownMenu(side);
        if (!menu->isVisible())
            continue;
        // The pointer resting on the scan-type row opens its list.
        const QWidget *row = menu->findChild<QWidget *>(QStringLiteral("pbOpenScanType"));
        menu->checkCursor(row->mapToGlobal(row->rect().center()));
        shoot(QStringLiteral("mini-drop-down-scan-types"));
    }
    // The scanning-language list beside its row, as the pointer on the row
    // opens it.
    for (DropDownMenuForm *menu : {m_app.getDropDownMenu(WIDGET_SIDE_LEFT), m_app.getDropDownMenu(WIDGET_SIDE_RIGHT)}) {
        if (menu && menu->isVisible()) {
            const QWidget *row = menu->findChild<QWidget *>(QStringLiteral("pbOpenInputLanguage"));
            menu->checkCursor(row->mapToGlobal(row->rect().center()));
        }
    }
    shoot(QStringLiteral("mini-drop-down-languages"));
    ui->pbQuickStartModeShowPopUp->click();

    QApp::getSettings()->handleInternetConnectionChanged(false);
    mini->setIsTranslationActive(true);
    shoot(QStringLiteral("mini-alert-offline"));
    mini->on_pbAlert_clicked(true);
    shoot(QStringLiteral("mini-alert-balloon"));
    mini->setIsTranslationActive(false);
    QApp::getSettings()->handleInternetConnectionChanged(true);

    mini->setCurrentData(scannedItem(enumValidationResultStatus::SLOW_BAD));
    shoot(QStringLiteral("mini-scan-tip"));
    m_app.getMessageForm()->hide();
    const QList<QPair<TtsBase::TtsErrors, QString>> speechErrors{
        {TtsBase::NOT_SET_UP, QStringLiteral("mini-speech-not-set-up")},
        {TtsBase::NO_INTERNET_CONNECTION, QStringLiteral("mini-speech-offline")},
        {TtsBase::GENERAL_ERROR, QStringLiteral("mini-speech-failed")},
    };
    for (const auto &error : speechErrors) {
        m_app.getMiniForm()->onTtsErrorEvent(error.first);
        shoot(error.second);
        m_app.getMessageForm()->hide();
    }
    mini->setMode(OCR_WINDOW_MINIMIZED);
    mini->setMode(OCR_WINDOW_PANEL);
    hideAll();
}

// The hint the mini window offers when its panel first opens in a run, by
// itself over the mini window: shown again at the point it was offered at.
void Gallery::shootScanToAppHint()
{
    // hideAll() hid the mini window behind its controller's back.
    MiniMasterForm *mini = m_app.getMiniMasterForm();
    mini->hide();
    m_app.showMiniForm();
    mini->setMode(OCR_WINDOW_PANEL);
    ScanToAppMsgForm *hint = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<ScanToAppMsgForm *>(window))
            hint = found;
    }
    // A finding, so the checks cannot lose the hint unnoticed.
    if (!hint || hint->anchor().isNull()) {
        m_problems << QStringLiteral("the gallery found no scan-to-apps hint offered by the mini window");
        hideAll();
        return;
    }
    hint->showPopup(nullptr, hint->anchor());
    shoot(QStringLiteral("scan-to-app-hint"));
    hideAll();
}

void Gallery::shootSettings()
{
    m_app.showPreferences();
    shootPages(QStringLiteral("settings"), m_app.getPreferencesForm());
    hideAll();
}

void Gallery::shootLanguagePicker()
{
    m_app.showMiniForm();
    m_app.getLanguageSelectionForm()->ShowEngine();
    shoot(QStringLiteral("language-picker-scan"));
    m_app.getLanguageSelectionForm()->hide();
    m_app.getLanguageSelectionForm()->ShowTrans();
    shoot(QStringLiteral("language-picker-translation"));
    hideAll();
}

void Gallery::shootTour()
{
    m_app.showTour();
    shootPages(QStringLiteral("tour"), m_app.getTourForm());
    hideAll();
}

void Gallery::shootHelpWindows()
{
    m_app.showMiniForm();
    m_app.getGuideForm()->showGuide(scannedItem(enumValidationResultStatus::JERKY_BAD));
    shoot(QStringLiteral("guide"));
    hideAll();

    shootErrorPopup();
    ContactUsForm *contact = m_app.getContactUsForm();
    shootModal(QStringLiteral("contact-support"), contact, [contact] { contact->showModal(); });

    m_app.showSplash();
    shoot(QStringLiteral("splash"));
    m_app.hideSplash();
    hideAll();
}

// The popup as the engine supervisor shows it when the engine cannot start,
// with its details folded and then open.
void Gallery::shootErrorPopup()
{
    ErrorMessageForm *error = m_app.getErrorMsgForm();
    const QString program = QStringLiteral("/opt/quovi/EngineHost");
    // As Qt reports a program that is not there.
    const QString reason = systemErrorText(QStringLiteral("execvp: No such file or directory"));
    const auto open = [error, program, reason] {
        error->ShowMessage(nullptr, program + QStringLiteral(": ") + reason,
                           QCoreApplication::translate("EngineHostController",
                                                       "The scanning engine could not be started."),
                           QCoreApplication::translate("EngineHostController",
                                                       "Quovi looked for it at %1: %2. No scans can arrive; "
                                                       "everything else keeps working.")
                               .arg(BidiText::isolated(program), BidiText::isolated(reason)));
    };
    shootModal(QStringLiteral("error-popup"), error, open);
    // The popup keeps its details open or folded from one showing to the next.
    QPushButton *details = error->findChild<QPushButton *>(QStringLiteral("pbShowDetails"));
    error->onButtonClick(details);
    shootModal(QStringLiteral("error-popup-details"), error, open);
    error->onButtonClick(details);

    // The settings popups, with the longest file names they give.
    const QString folder = QDir::homePath() + QStringLiteral("/.local/share/Quovi 7/");
    shootModal(QStringLiteral("settings-not-saved"), error, [this, folder] {
        m_app.showSettingsNotSaved(folder + QStringLiteral("SettingsQuovi.xml, ") + folder
                                       + QStringLiteral("ServiceSettings.xml"),
                                   QStringLiteral("No space left on device"), false);
    });
    shootModal(QStringLiteral("settings-damaged"), error, [this, folder] {
        m_app.showSettingsDamaged(folder + QStringLiteral("UserSettings.xml, ") + folder
                                  + QStringLiteral("ServiceSettings.xml"));
    });
}

// Two scans handed to the history as the scanner engine hands them, with
// translation on: the panel shows the newer line under the older one and the
// newer one's translation, into Hebrew in a Hebrew interface, else German.
void Gallery::shootScannedLine()
{
    GlobalSettings *settings = QApp::getSettings();
    LanguageMeta target;
    target.id = QLocale().language() == QLocale::Hebrew ? QStringLiteral("iw") : QStringLiteral("de");
    settings->setPreferredTranslationLanguage(target);
    bool translation = true;
    settings->setTranslationActivation(translation);
    MiniMasterForm *mini = m_app.getMiniMasterForm();
    // The controller still counts its window as shown after hideAll(), and
    // the tour, hidden rather than closed, has not handed the scans back to
    // the mini window.
    mini->hide();
    m_app.connectMiniForm();
    m_app.showMiniForm();
    mini->setMode(OCR_WINDOW_PANEL);
    mini->setIsOCRControlsVisable(true);
    OcrEngineIterator *history = QApp::getScannerEngine()->getOcrEngineIterator();
    for (const ScannedLine &line : kScannedLines)
        history->registerDataObject(translatedScan(line, settings->getSelectedEngineLanguage(),
                                                   settings->getTranslateTo()));
    shoot(QStringLiteral("mini-panel-translation"));
    MiniInterface *form = shownSideForm(m_app);
    shootLanguageMenu(QStringLiteral("mini-target-languages"), form->uiRef()->pbDestLanguage);
    translation = false;
    settings->setTranslationActivation(translation);
    history->clearHistory();
    hideAll();
}

// A button's menu runs its own loop: the picture is taken from within it.
void Gallery::shootLanguageMenu(const QString &name, QPushButton *button)
{
    if (!button->menu())
        return;
    QTimer::singleShot(0, button->menu(), [this, name, button] {
        shoot(name);
        button->menu()->hide();
    });
    button->showMenu();
}

void Gallery::shootCheckSettings()
{
    m_app.getCheckSettingsDialog()->showCheckSettingsDialog();
    shoot(QStringLiteral("check-settings"));
    hideAll();
}

// Run as a failed installation check would run it; each page in turn.
void Gallery::shootInstallation()
{
    InstallationForm *form = topLevel<InstallationForm>();
    if (!form) {
        m_problems << QStringLiteral("installation: no installation form");
        return;
    }
    QTimer::singleShot(0, form, [this, form] {
        shootPages(QStringLiteral("installation"), form);
        form->hide();
    });
    form->showModal(nullptr, nullptr);
    hideAll();
}

// The dialog is made when first run, and its run blocks until it closes.
void Gallery::shootFirstStart()
{
    QTimer::singleShot(0, &m_app, [this] {
        shoot(QStringLiteral("first-start-accessibility"));
        m_app.hideFirstStartAccessibilityDialog();
    });
    m_app.runAccessibilityDialog();
    m_app.handleFirstStartAccessibilityDialogHidden();
    hideAll();
}

// Nothing in the program shows the dialog, so it is made only when asked
// for; the gallery makes its own, as the program would.
void Gallery::shootBarcodeDialog()
{
    BarcodeDialog dialog;
    dialog.showDialog();
    // The video's first picture takes a moment to arrive.
    settle(1500);
    shoot(QStringLiteral("barcode"));
    hideAll();
}

// The window runs a loop of its own until hidden: the picture is taken from
// inside that loop.
void Gallery::shootModal(const QString &name, QWidget *window, const std::function<void()> &open)
{
    QTimer::singleShot(0, window, [this, name, window] {
        shoot(name);
        window->hide();
    });
    open();
    hideAll();
}

int Gallery::shootLiveSwitch()
{
    m_backdrop.show();
    GlobalSettings *settings = QApp::getSettings();
    const WidgetSide start = settings->getMiniFormSide();
    const QStringList languages{QStringLiteral("de_DE"), QStringLiteral("he_IL"), QStringLiteral("en_US")};
    for (const WidgetSide side : {start, start == WIDGET_SIDE_LEFT ? WIDGET_SIDE_RIGHT : WIDGET_SIDE_LEFT}) {
        m_app.showPreferences();
        const char *button = side == WIDGET_SIDE_LEFT ? "rbWidgetLeft" : "rbWidgetRight";
        m_app.getPreferencesForm()->findChild<QAbstractButton *>(QLatin1String(button))->click();
        const QString sideName = side == WIDGET_SIDE_LEFT ? QStringLiteral("left") : QStringLiteral("right");
        for (const QString &language : languages) {
            m_app.showPreferences();
            chooseInterfaceLanguage(language);
            shootLiveStep(QStringLiteral("to-%1-%2").arg(language.left(2), sideName));
        }
    }
    return m_count;
}

// As the user picks it in the settings window's list.
void Gallery::chooseInterfaceLanguage(const QString &locale)
{
    auto *list = m_app.getPreferencesForm()->findChild<QComboBox *>(QStringLiteral("cmbInterfaceLanguage"));
    for (int index = 0; index < list->count(); ++index) {
        if (list->itemData(index).value<LocaleTrans>().locale.name() == locale)
            list->setCurrentIndex(index);
    }
    if (QLocale().name() != locale)
        m_problems << QStringLiteral("the gallery could not switch the interface language to ") + locale;
}

// The settings window the switch was made in; then the mini window it gives
// way to, with a scanned line, its translation and its drop-down; a message
// box with Qt's own button and the error popup with Qt's own error text,
// each made in the new language.
void Gallery::shootLiveStep(const QString &name)
{
    shoot(name + QStringLiteral("-settings"));
    MiniMasterForm *mini = m_app.getMiniMasterForm();
    // The last step's popups ended with hideAll(), behind the controller's
    // back.
    mini->hide();
    m_app.showMiniForm();
    mini->setMode(OCR_WINDOW_PANEL);
    mini->setIsOCRControlsVisable(true);
    mini->setCurrentData(scannedItem(enumValidationResultStatus::OK));
    shoot(name);
    MiniInterface *form = QApp::getSettings()->getMiniFormSide() == WIDGET_SIDE_LEFT
        ? static_cast<MiniInterface *>(m_app.getMiniForm())
        : m_app.getMiniRightForm();
    MiniUiRef *ui = form->uiRef();
    ui->pbShowTranslation->click();
    shoot(name + QStringLiteral("-translation"));
    ui->pbShowTranslation->click();
    ui->pbQuickStartModeShowPopUp->click();
    shoot(name + QStringLiteral("-drop-down"));
    ui->pbQuickStartModeShowPopUp->click();

    QMessageBox box(QMessageBox::NoIcon, QString(), QLocale().nativeLanguageName(), QMessageBox::Ok);
    shootModal(name + QStringLiteral("-message"), &box, [&box] { box.exec(); });
    shootErrorPopup();
}
