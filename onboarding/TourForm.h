#pragma once

#include "settings/LangageCommon.h"
#include "settings/SettingsTypes.h"
#include "widgets/QCloseableWidget.h"

#include <QList>
#include <QLocale>
#include <QSharedPointer>

class ProcessedImageData;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class ScannerEngine;

// The quick-start tour, shown instead of the mini window until it has been
// completed once. Page 0 connects the scanner; the pages after it let the
// user try scanning, translating and reading aloud, and choose the hand,
// the languages and the usage statistics.
class TourForm : public QCloseableWidget
{
    Q_OBJECT
public:
    static constexpr int kConnectPage = 0;
    static constexpr int kTranslatePage = 5;
    static constexpr int kReadAloudPage = 7;
    static constexpr int kLastPage = 10;

    // engine: the engine link whose state the tour follows (not owned).
    explicit TourForm(ScannerEngine *engine, QWidget *parent = nullptr);

    // The demo translation target: the French entry of the translation
    // catalogue ("APP_ENGINE_LNG_FRENCH"), also written into its label.
    void init();
    // The interface-language list sorted by translated name, then the
    // current locale selected.
    void setInterfaceLanguages(QList<LocaleTrans> &locales);
    // The OCR-language list (item data: the record).
    void setEngineLanguages(QList<EngineLanguageMeta> languages);
    // Applies the given style sheet (the current one when null) to the page
    // stack, and the Back button's arrow by layout direction (none on the
    // connect page).
    void setLayoutStyle(QString *style);
    // The next showing opens on the connect page and Continue closes it.
    void setOneTimeConnectOnly();
    // Clears the connect-only mode, then hides the tour.
    void hide();
    int currentPage() const;

signals:
    void onTourShow();
    void onTourClose();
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
    void setConnectionType(QString type);
    // A new scanned item, while the tour is shown.
    void handleOCR(QSharedPointer<ProcessedImageData> item);
    // The translation of the demo target, or the error text.
    void getTranslatedText(QSharedPointer<ProcessedImageData> item, QString *text, LanguageMeta language,
                           bool isError);
    // 103 checks the left-handed button, 102 the right-handed one.
    void setScaningHand(HandSide hand);
    // Selects the OCR language and sets the source label.
    void setEngineLanguage(EngineLanguageMeta language);
    void setSendAnonymusStats(bool status);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildPages();
    void showPage(int page);
    void showConnectionState();
    void readAloud(const QString &text);
    void next();
    void closeButton();

    ScannerEngine *m_Engine;
    QStackedWidget *m_Pages;
    QPushButton *m_Back;
    QPushButton *m_Next;
    QLabel *m_ConnectionState;
    QLabel *m_ScannedText;
    QLabel *m_SourceLanguage;
    QLabel *m_TargetLanguage;
    QLabel *m_Translation;
    QComboBox *m_EngineLanguages;
    QComboBox *m_InterfaceLanguages;
    QPushButton *m_LeftHand;
    QPushButton *m_RightHand;
    QCheckBox *m_SendStats;
    QList<LocaleTrans> m_Locales;
    LanguageMeta m_DemoTarget;
    QString m_ConnectionType;
    QSharedPointer<ProcessedImageData> m_LastItem;
    bool m_ScannerConnected = false;
    bool m_DongleConnected = false;
    bool m_ConnectOnly = false;
};
