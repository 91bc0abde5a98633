#pragma once

#include "app/GeneralEventFilter.h"
#include "app/IFeatureSwitches.h"
#include "app/IGeneralEventFilterCallback.h"
#include "app/InternetStatus.h"
#include "engine/DataReq.h"
#include "miniwindow/MiniHelpPresenter.h"
#include "miniwindow/MiniHistoryNavigation.h"
#include "miniwindow/MiniScannerIndicators.h"
#include "settings/LangageCommon.h"
#include "settings/SettingsTypes.h"
#include "speech/QtSpeech.h"
#include "widgets/BalloonWidget.h"
#include "widgets/TrPair.h"

#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QThreadPool>

class GlobalSettings;
class HttpRequestWorker;
class MiniInterface;
class ProcessedImageData;
class QPushButton;
class QEvent;
class QWidget;
struct MiniUiRef;

// The voice's name as the speech proxy knows it: "female" or "male"; any
// other name becomes "female".
QString checkVoicefield(QtSpeech_v1::QtSpeech::VoiceName voice);

// Display mode of the mini window.
enum OCRWindowMode : qint32 {
    OCR_WINDOW_MINIMIZED = 0, // the strip at the screen edge
    OCR_WINDOW_PANEL = 1,     // header, scanned text and translation
};
Q_DECLARE_METATYPE(OCRWindowMode)

// The controller of the mini window, the small frameless window docked to a
// screen edge that shows the newest scanned item. It holds every state of
// the window and drives whichever side form (MiniForm on the left edge,
// MiniRightForm on the right) is attached, through the form's widget record
// only; attaching the other form re-applies the whole state to it. The
// history navigation, the scanner's indicators and the help layer keep
// their state in parts of their own, to which the slots of their names
// forward.
//
// GUI thread only. The application object makes the connections, by
// signature, to objects on the GUI thread, so signals with out-pointers are
// answered when emit returns. Usable after the first setUI; the side forms
// belong to the application object.
class MiniMasterForm : public QObject, public IGeneralEventFilterCallback, public IFeatureSwitches
{
    Q_OBJECT
    friend class MiniInterface;

public:
    explicit MiniMasterForm(QObject *parent = nullptr);
    ~MiniMasterForm() override;

    // Attaches a side form: keeps the vertical position of the form attached
    // before (or centres the window vertically on the first call), detaches
    // that form, and rewrites the new one from the stored state.
    void setUI(MiniInterface *form, WidgetSide side);
    // Rewrites every widget of the attached form from the stored state.
    void setupState();
    // Moves the window to the x of its side and to y, kept between the top
    // of the work area (at least the desktop's top bar) and 300 pixels above
    // its bottom.
    void moveWindow(int y);
    // Shows the strip (0) or the panel (1); any other value only refreshes.
    void setMode(OCRWindowMode mode);
    bool getIsVisible() const { return m_isVisible; }
    // The attached form's own visibility.
    bool isVisible() const;
    // The side form attached last; null before the first setUI. The scan-tip
    // popup stands beside it.
    MiniInterface *currentForm() const { return m_ui; }
    // Handles a change event of the attached form: layout direction and
    // interface language.
    void changeEvent(QEvent *event);
    // Offers the hint about scanning into other applications above the mode
    // switch: once per run, while the window shows its panel, unless the
    // settings say not to. Returns at once; the hint waits for its answer in
    // a window of its own.
    void showScanToAppPopup();
    // The hint's "Don't show again" box; before the hint has been offered,
    // the loaded setting's negation. The settings writer stores the negation.
    bool isDontShowExternalAppChecked() const;

    // Reports one scan event for the shown item; see Statistics.
    void sendScanStatistics(QString category, QString action, QString target, bool withSpeech,
                            bool speechOfTranslation, bool withTranslation);
    // The worker that reads through the speech proxy (not owned); the
    // application object's unless one is installed (tests).
    void setSpeechProxy(HttpRequestWorker *worker) { m_speechProxy = worker; }

    bool getIsTtsActive() const override { return m_isTtsActive; }
    bool getIsTranslationActive() const override { return m_isTranslationActive; }
    bool getIsTranslationTtsActive() const { return m_isTranslationTtsActive; }
    QString getTranslatedText() const { return m_translatedText; }
    bool getIsTranslatedTextError() const { return m_isTranslatedTextError; }
    bool getIsHelpActivated() const { return m_help.helpActivated(); }
    bool getIsAlertActivated() const { return m_help.alertActivated(); }
    // An item is shown and its scan-quality check found a problem.
    bool getIsScanError() const;
    QSharedPointer<ProcessedImageData> getCurrentData() const { return m_currentData; }
    QList<LanguageMeta> getTranslationLanguages() const { return m_translationLanguages; }
    LanguageMeta getTranslationLanguage() const { return m_translationLanguage; }
    QList<EngineLanguageMeta> getScanningLanguages() const { return m_scanningLanguages; }
    EngineLanguageMeta getScanningLanguage() const { return m_scanningLanguage; }
    bool getIsCharging() const { return m_indicators.charging(); }
    bool getIsScanning() const { return m_indicators.scanning(); }
    bool getIsGuideEnabled() const { return m_help.guideEnabled(); }
    bool getIsOCRControlsVisable() const { return m_isOCRControlsVisable; }
    int getBatteryPercentage() const { return m_indicators.batteryPercentage(); }
    bool getScannerConnected() const { return m_indicators.connected(); }
    bool getNextArrowAvailable() const { return m_navigation.nextAvailable(); }
    bool getPreviusArrowAvailable() const { return m_navigation.previousAvailable(); }
    bool getIsBatteryVisible() const { return m_indicators.batteryPercentage() > 0; }
    // The text panel is closed or the window shows the strip.
    bool getIsOCRControlsCollapsed() const { return !m_isOCRControlsVisable || m_mode == OCR_WINDOW_MINIMIZED; }
    WidgetSide getSide() const { return m_side; }
    InternetStatus *getInternetStatus() { return &m_internetStatus; }

    // Every event of every widget of the attached form: tooltips become the
    // window's own balloons. True when the event is consumed.
    bool OnGeneralEventFilter(QObject *watched, QEvent *event) override;
    // Events of the buttons the side form watches itself (copy, delete, the
    // translation switch): their tooltips.
    bool eventFilter(QObject *watched, QEvent *event) override;
signals:
    // The scan-tip popup of the item beside the side form on that side is
    // wanted.
    void messageFormRequested(QSharedPointer<ProcessedImageData> item, WidgetSide side);
    // The scanning tips of the preferences are wanted.
    void scanningTipsRequested();
    void newOCRText();
    void readAloudFromMiniFormPressed(bool pressed);
    void processingNewItem(ScanType type, EngineLanguageMeta from, LanguageMeta to, bool isTranslate, bool isTTS);
    void showGuide(QSharedPointer<ProcessedImageData> item);
    void getNextOcrText(QSharedPointer<ProcessedImageData> *item);
    void getPreviusOcrText(QSharedPointer<ProcessedImageData> *item);
    void getLastOcrText(QSharedPointer<ProcessedImageData> *item);
    void getFirstOcrText(QSharedPointer<ProcessedImageData> *item);
    void getOcrTextAt(int index, QSharedPointer<ProcessedImageData> *item);
    void getCurrentIndex(int &index);
    void deleteAll();
    void deleteCurrent();
    // Asks the history to announce its count, index and arrows again.
    void reqCurrentState();
    void showPopup(QWidget *anchor, Qt::LayoutDirection direction);
    void hidePopup();
    void reqTranslationForCurrent();
    void requestCreateCustomScan();
    void sayAloudOCR(DataReq request);
    void stopSayOutAload();
    void copyToClipboard(DataReq request);
    void pasteRequest();
    void moveToNewResultAtIndex(int index, QSharedPointer<ProcessedImageData> *item);
    void OnHide();
    void OnShow();
    void checkForUpdates();

public slots:
    // The header line: "Scanning...", "Disconnected", or the scan mode with
    // its languages; also enables the translation switch for the scan type.
    void setActionText();
    // The scanned text of the history index and the one before it.
    void setOCRText(int idx);
    // Shows an item: its text or picture; reads it aloud (isNeedToSay, a
    // read-aloud switch on), types it (isPasteEnabled, panel closed or
    // strip) and asks for its translation (translation on).
    void setProcessedImageData(QSharedPointer<ProcessedImageData> pimage, bool isNeedToSay,
                               bool isPasteEnabled = true);
    // userTriggered: the copy button (all items with Control held) to the
    // system clipboard, without ever blocking this thread; otherwise the
    // shown item to the clipboard controller, which types it.
    void pasteOCR(bool userTriggered = false);
    void setStyle();
    void show();
    // Opens the window in a mode; scan types without a text (image,
    // numbers, table, barcode) fall back to plain text first.
    void show(OCRWindowMode mode);
    void hide();
    void OnFeatureAvailabilityChanged(Features availableFeature);
    // An item was announced: read it through the speech proxy while a
    // read-aloud button is checked, else report its scan event.
    void isTTSNeeded();
    void setConnectionType(QString type);
    OCRWindowMode getMode() const { return m_mode; }
    void setTranslatedText(QString str);
    void setIsTranslatedTextError(bool isError);
    void setIsHelpActivated(bool active);
    // Raises the alert for a poor scan of the shown item or a switched-on
    // online feature that is unavailable, and lowers it otherwise.
    void setAlert();
    // A raised alert beeps and shows its advice when it changes or when a
    // new item re-armed it.
    void setIsAlertActivated(bool active);
    void setIsGuideEnabled(bool isEnabled);
    // Not connected: the side form's own forwarder opens the menu.
    void pbQuickStartModeShowPopUp_clicked(bool checked, Qt::LayoutDirection direction);
    void on_pbShowInfo_clicked();
    void on_readAloudDropDownMenuButtonPressed(bool flag);
    void setCurrentData(QSharedPointer<ProcessedImageData> currentData);
    void setIsCharging(bool isCharging);
    void setIsScanning(bool isScanning);
    // The target-language menu, sorted by name in the interface language.
    void setTranslationLanguages(QList<LanguageMeta> &languages);
    void setTranslationLanguagesList();
    void setTranslationLanguage(LanguageMeta language);
    void onLanguageMetaAction();
    // The OCR-language menu, sorted the same way.
    void setScanningLanguages(QList<EngineLanguageMeta> &languages);
    void setScanningLanguages();
    // "CMC7" has neither speech nor translation.
    void setScanningLanguage(EngineLanguageMeta language);
    void onEngineLanguageMetaAction();
    void setIsTranslationActive(bool active);
    void setIsTtsActive(bool &active);
    void setIsTranslationTtsActive(bool &active);
    void setIsOCRControlsVisable(bool visible);
    void setBatteryPercentage(int percentage);
    void setScannerConnected(bool value);
    void setNextArrowAvailable(bool isAvailable);
    void setPreviusArrowAvailable(bool isAvailable);
    void setIsVisible(bool visible);
    void setScanMode(ScanType type);
    void handleBattaryPrecentageChanged(int batteryPrecentage, bool isCharging);
    // The engine's reports of the scanner's state, which may come in floods:
    // the window shows them at the next turn of the event loop, the latest
    // of a kind only, so a flood costs one restyle and ends showing the
    // last state reported.
    void reportScannerConnected(bool connected);
    void reportBattery(int batteryPrecentage, bool isCharging);
    void on_pbShowTranslation_clicked(bool checked);
    void onTimer();
    void showToolTips();
    void hideToolTips();
    void showGuide();
    void repaintMini();
    void init();
    // Reported like the scanner's state above.
    void scannerStartScan();
    void scannerEndScan();
    // A translation result of any history item; only one for the shown
    // item changes the window.
    void getTranslatedText(QSharedPointer<ProcessedImageData> item, QString *translatedText, LanguageMeta language,
                           bool isError);
    // Reads the item through the speech controller.
    void sayOutLoad(QSharedPointer<ProcessedImageData> source, bool isTranslation);
    void sayAloudCompleted();
    // Reading aloud failed (the reason is shown apart): the read-aloud
    // buttons, here and in the drop-down, show idle again.
    void readAloudFailed();
    void ocrCountChanged(int count);
    void currentIndexChanged(int index);
    void setCurrentIndexesState(int index, int count);
    // The history inserted a new scan at idx / made idx current.
    void handleNewResultAtIndex(int idx);
    void handleMoveResultAtIndex(int idx);
    void ocrLanguageChanged(EngineLanguageMeta language);
    // The drop-down menu has closed: the menu button is released.
    void resetPopupIcon();
    void scanTypeChanged(ScanType type);
    void on_pbtnPrevOcr_clicked();
    void on_pbtnNextOcr_clicked();
    void on_pbtnLastOcr_clicked();
    void on_pbtnFirstOcr_clicked();
    void on_pbDeleteOcr_clicked();
    void on_pbCopyOcr_clicked();
    void on_pbtnNewPage_clicked();
    void on_pbMaximize_clicked();
    void on_pbMinimize_clicked();
    void on_pbOpenHideOcrAndTrans_clicked(bool checked);
    void on_pbCloseTranslation_clicked();
    void on_pbSayOutAloudTranslation_clicked(bool checked);
    void on_pbSayOutAloud_clicked(bool checked);
    void on_pbAlert_clicked(bool checked);
    // Hides the alert balloon; one under the mouse stays until the mouse
    // leaves it, unless isInstant.
    void hideBalloon(bool isInstant = false);
    // Shows the alert balloon beside a widget with a text; it hides itself
    // after time milliseconds, or stays when time is 0 or less.
    void showBalloon(QWidget *controlToBind, QString text, int size, BalloonPosition position = Below,
                     int time = 2000);
    // Tells the user why scanned text was not typed (a TypingFailure), in
    // the alert balloon; in the strip, once the panel shows.
    void showTypingFailure(int cause);

private:
    QRect availableGeometry() const;
    void scrollTextViewDown();
    void takeOverShownItem(MiniInterface *from);
    void carryOverVisibility(MiniInterface *from);
    void setReadAloudSwitch(bool &active, bool MiniMasterForm::*own, void (GlobalSettings::*store)(bool &),
                            void (MiniMasterForm::*setOther)(bool &), QPushButton *button);
    void connectNavigation();
    void connectIndicators();
    void connectHelp();
    // Makes idx the history's current item; null (and the window emptied
    // of the item) when there is none.
    QSharedPointer<ProcessedImageData> moveToResult(int idx);
    QString targetOfStatistics() const;
    // The shown translation as plain text, for speech and statistics.
    QString plainTranslatedText() const;
    LanguageMeta deliveryLanguage(const QSharedPointer<ProcessedImageData> &item) const;
    void copyToSystemClipboard(QList<DataReq> requests, bool linePerItem);
    void readThroughProxy(const QString &text, const QString &language);
    void enableReadAloudIfAvailable(Features features);
    void installEventFilters(QWidget *form);

    WidgetSide m_side = WIDGET_SIDE_LEFT;
    bool m_readAloudPressed = false;
    QList<int> m_announcedItems;
    MiniHistoryNavigation m_navigation;
    MiniScannerIndicators m_indicators;
    GeneralEventFilter m_eventFilter{this};
    MiniUiRef *m_uiRef = nullptr;
    MiniInterface *m_ui = nullptr;
    bool m_justMoved = false;
    int m_pressY = 0;
    InternetStatus m_internetStatus{this, this};
    OCRWindowMode m_mode = OCR_WINDOW_PANEL;
    QString m_translatedText;
    bool m_isTranslatedTextError = false;
    QList<LanguageMeta> m_translationLanguages;
    LanguageMeta m_translationLanguage;
    QList<EngineLanguageMeta> m_scanningLanguages;
    EngineLanguageMeta m_scanningLanguage;
    bool m_isTranslationActive = false;
    bool m_isTtsActive = false;
    bool m_isTranslationTtsActive = false;
    bool m_isOCRControlsVisable = false;
    bool m_isVisible = false;
    bool m_firstShowDone = false;
    HttpRequestWorker *m_speechProxy = nullptr;
    // Copies to the system clipboard, one at a time and in order; a copy
    // may wait for translations.
    QThreadPool m_copyPool;

    // One per program, shared by whichever form is attached.
    static QSharedPointer<ProcessedImageData> m_currentData;
    static QMap<QWidget *, TrPair> m_trList;

    MiniHelpPresenter m_help{m_indicators, m_internetStatus, m_currentData, this};
};
