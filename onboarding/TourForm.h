#pragma once

#include "engine/ImageDataBase.h"
#include "onboarding/ConnectionStateObj.h"
#include "settings/LangageCommon.h"
#include "settings/SettingsTypes.h"
#include "widgets/QCloseableWidget.h"

#include <QList>
#include <QLocale>
#include <QSet>
#include <QSharedPointer>

#include <memory>

class ParagraphDirection;
class ProcessedImageData;
class QLabel;
class QMediaPlayer;
class QMovie;
class ScannerEngine;
class VideoPanel;
namespace Ui {
class TourForm;
}

// The quick-start tour: eleven pages that connect the scanner, show a
// tutorial video, take the basic settings and let the user try scanning,
// translating, images, reading aloud and barcodes. Shown on first start, from
// the settings window and, connect page only, whenever the user asks to
// connect a scanner. It keeps no setting of its own: choices go out as
// signals, the settings' change signals come back through its slots. Its
// usage events go through Statistics. GUI thread only.
class TourForm : public QCloseableWidget
{
    Q_OBJECT
    friend class ConnectionStateObj;

public:
    static constexpr int kConnectPage = 0;
    static constexpr int kVideoPage = 1;
    static constexpr int kSettingsPage = 2;
    static constexpr int kTextPage = 3;
    static constexpr int kScanToAppPage = 4;
    static constexpr int kTranslatePage = 5;
    static constexpr int kImagePage = 6;
    static constexpr int kReadAloudPage = 7;
    static constexpr int kBarcodeVideoPage = 8;
    static constexpr int kBarcodePage = 9;
    static constexpr int kLastPage = 10;

    // engine: the engine link whose state the connect page follows (not
    // owned).
    explicit TourForm(ScannerEngine *engine, QWidget *parent = nullptr);
    ~TourForm() override;

    // The demo translation target: French, the catalogue's entry when it
    // has one ("APP_ENGINE_LNG_FRENCH"), also written into its label.
    void init();
    // Fills the interface-language combo, sorted by name in the current
    // interface language, and selects the default locale without reporting
    // a choice.
    void setInterfaceLanguages(QList<LocaleTrans> &locales);
    // Fills the input-language combo; filling selects an entry and so
    // reports it through changeLanguage unless a language change is being
    // applied.
    void setEngineLanguages(QList<EngineLanguageMeta> languages);
    // The page stack takes the style sheet (the tour's own when null), the
    // Back button its arrow by layout direction; a given sheet also becomes
    // the tour's own. Colour tokens are replaced.
    void setLayoutStyle(QString *style);
    // The next show opens the connect page, and Continue closes the tour.
    void setOneTimeConnectOnly();
    // Clears the connect-only mode, then hides the tour; emits nothing.
    void hide();

    int currentPage() const { return m_CurrentPage; }
    ScannerEngine *engine() const { return m_Engine; }
    // The absolute path of a video delivered beside the program.
    static QString getVideoFile(const QString &name);
    // The player of the tutorial and barcode videos, made on first use with
    // the video opened so far: an idle program holds no media pipeline.
    QMediaPlayer *mediaPlayer();

signals:
    void onTourShow();
    void onTourClose();
    // The practice pages switch the scan type: practiceBegins comes before
    // the first switch of a show, practiceEnds whenever the tour is hidden
    // (closed, finished or put away by another window), so the user's
    // choices can be given back.
    void practiceBegins();
    void practiceEnds();
    void scanSelectCancelled();
    void showGuide(QSharedPointer<ProcessedImageData> item);
    void setScanType(ScanType type);
    void changeLanguage(EngineLanguageMeta language);
    void scanningHandSelectionChanged(HandSide hand);
    void interfaceLanguageSelectionChanged(QLocale locale);
    void reqLocal(QLocale &locale);
    void reqSendAnonymusStats(bool &status);
    void onSendAnonymusStatsChanged(bool status);

public slots:
    // Both act only while the connect page is current.
    void scannerConnected(bool connected);
    void BLEDongleConnected(bool present);
    // "usb" or "ble", reported in scan usage events.
    void setConnectionType(QString type);
    // A new scanned item while the tour is shown; shown as the current page
    // teaches.
    void handleOCR(QSharedPointer<ProcessedImageData> item);
    // Every translation result of the history: shown as the demo's result
    // (or its error text) whichever window asked.
    void getTranslatedText(QSharedPointer<ProcessedImageData> item, QString *text, LanguageMeta language,
                           bool isError);
    // 103 checks the left-handed button, 102 the right-handed one; other
    // values change nothing.
    void setScaningHand(HandSide hand);
    // Selects the OCR language (when listed) and names it under the demo's
    // source word.
    void setEngineLanguage(EngineLanguageMeta language);
    void setSendAnonymusStats(bool status);
    void setInterfaceLanguage(QLocale &locale);

    void openFile(QString path);
    void play();
    void pause();

private slots:
    void onLinkTroubleClick();
    void onLinkBLEClick();
    void onInputSelectionChanged();
    void checkBoxChanged(int state);
    void onScaningHandSelectionChanged(bool checked);
    void onInterfaceLanguageSelectionChanged(int index);

    void on_pbTourNext_clicked();
    void on_pbTourBack_clicked();
    void on_pbTourClose_clicked();
    void on_pbContinue_clicked();
    void on_pbWarningTextScanTips_clicked();
    void on_pbScanningTipsScanToWord_clicked();
    void on_pbMagicScanTips_clicked();
    void on_cmbScanningLanguage_currentIndexChanged(int index);
    void on_pbInterfaceLangOpen_clicked();
    void on_pbScanningLangOpen_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildVideoView();
    // Gives the animations their files and labels; they run while shown.
    void prepareAnimations();
    void runAnimations(bool run);
    void prepareWidgets();
    // Shows the page: visit event, navigation dots, video, reset.
    void setPage(int page);
    void reset();
    void setStackHeight(bool tall);
    // Back, Next or Done, and the header, as the current page has them.
    void showNavigationTexts();
    // A scan or its result in label; kept through a language change.
    void showResult(QLabel *label, const QString &text);
    void retranslateForm();
    void fitTitles();
    void moveVideoTo(QWidget *canvas);
    void setDots(int page);
    // Called by the connection state with the sub-page to show.
    void applyConnectionState(int subPage, bool tallStack);
    void closeTour();

    void showScannedText(const QSharedPointer<ProcessedImageData> &item, const QString &action);
    void showScanToApp(const QSharedPointer<ProcessedImageData> &item, const QString &action);
    void showForTranslation(const QSharedPointer<ProcessedImageData> &item);
    void showImage(const QSharedPointer<ProcessedImageData> &item, const QString &action);
    void showForReading(const QSharedPointer<ProcessedImageData> &item, const QString &action);
    void showMagic(const QSharedPointer<ProcessedImageData> &item, const QString &action);
    // The warning row of page 3 or 4 stays shown and the alert sounds
    // unless the last scan was fine.
    void checkQuality(const QList<QWidget *> &warningRow);
    void showMagicWarning(enumValidationResultStatus status);
    void readAloud(const QSharedPointer<ProcessedImageData> &item, const QString &text);
    void fillEngineLanguages(QList<EngineLanguageMeta> languages);
    void setSourceLanguageLabel(const EngineLanguageMeta &language);

    void sendUiStatisticsEvent(int page);
    void sendSettingsStatisticsEvent(QLocale locale, HandSide hand);
    void sendScanStatistics(QString category, QString action, QString target, bool readAloud, bool speakTranslation,
                            bool translated, QSharedPointer<ProcessedImageData> item);

    ScannerEngine *m_Engine;
    bool m_Viewed = false;
    ConnectionStateObj m_ConnectionState;
    bool m_LanguageChange = false;
    // Set once the designer form exists; change events before are the base's.
    bool m_FormReady = false;
    // True while the interface-language combo is being filled.
    bool m_InterfaceLanguageSetup = false;
    int m_CurrentPage = kConnectPage;
    QString m_MagicWarningKey;
    QString m_ConnectionType;
    LanguageMeta m_DemoTarget;
    QSharedPointer<ProcessedImageData> m_LastItem;
    enumValidationResultStatus m_LastScanCorrection = enumValidationResultStatus::OK;
    QList<LocaleTrans> m_Locales;
    // Labels that show a scan or its result instead of their form text.
    QSet<QLabel *> m_ScanResultLabels;
    QString m_TutorialVideoPath;
    QString m_BarcodeVideoPath;
    // Moves between the two video pages.
    VideoPanel *m_Video = nullptr;
    // Interface texts read in the tour's direction.
    ParagraphDirection *m_Paragraphs = nullptr;
    QMovie *m_LoadingAnimation;
    QMovie *m_PairingAnimation;
    std::unique_ptr<Ui::TourForm> m_Ui;
};
