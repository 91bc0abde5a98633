#pragma once

#include "engine/ScannerData.h"
#include "settings/LangageCommon.h"
#include "settings/SettingsTypes.h"
#include "settings/VoiceName.h"
#include "settings/separatorOption.h"
#include "widgets/QCloseableWidget.h"

#include <QList>
#include <QLocale>
#include <QSharedPointer>
#include <QSize>
#include <QString>

#include <memory>

class ProcessedImageData;
class QComboBox;

namespace Ui {
class PreferencesForm;
}

// The settings window. It never stores a setting itself: every control
// reports the user's choice by a signal (wired to a setter of the settings
// object by the application object) and shows the values the settings
// announce. A control set to the value it already shows emits nothing, and
// the settings announce only changes, so a round trip ends after one step.
class PreferencesForm : public QCloseableWidget
{
    Q_OBJECT
public:
    explicit PreferencesForm(QWidget *parent = nullptr);
    ~PreferencesForm() override;

    // Refreshes the start-at-login box (reqStartOnStartupState), the
    // package version and the usage-statistics box (reqSendAnonymusStats),
    // shows the window, emits OnShow. The page stays.
    void show();
    // Hides the window, then emits OnHide.
    void hide();
    // Make the "SCANNING", "Scanning Tips" or "Practice" page current, then
    // show().
    void showSettings();
    void showSanningTips();
    void showPractice();
    // What the "Take the tour >>" and "Change" buttons and the in-program
    // support form ask for: showTour(), ScannerSearchReq() then
    // showScannerConnect(), showContactUs().
    void TakeTour();
    void ChangeScanner();
    void ContactUs();

signals:
    void ScannerSearchReq();
    void updateCBAutoUpdate(bool status);
    void reqLocal(QLocale &locale);
    void interfaceLanguageSelectionChanged(QLocale locale);
    void readVoiceSelectionChanged(QtSpeech::VoiceName voice);
    void readVoiceSpeedSelectionChanged(int speed);
    void separatorClickSelectionChanged(separatorOption separator);
    void separatorScanSelectionChanged(separatorOption separator);
    void separatorTableSelectionChanged(separatorOption separator);
    void scanningHandSelectionChanged(HandSide handSide);
    void showMini();
    void showTour();
    void showContactUs();
    void showScannerConnect();
    void reqStartOnStartupState(bool &state);
    void onStartOnStartupState(bool state);
    void reqSendAnonymusStats(bool &status);
    void onSendAnonymusStatsChanged(bool state);
    void OnShow();
    void OnHide();
    void testTTS();
    void showGuide(QSharedPointer<ProcessedImageData> data);

public slots:
    // Checks the Left or Right radio button.
    void MiniFormSideChanged(WidgetSide side);
    // Appends the text to the error list and makes the list visible.
    void OnErrorLogged(QString msg);
    void hanleScannerVersionStateChanged(QString firmwareNumber);
    // The Practice page: raw image, normalized image, text and the
    // scan-quality hint of the newest item.
    void handleOCR(QSharedPointer<ProcessedImageData> data);
    // Rebuilds the interface-language list, sorted by the names in the
    // current interface language, each shown in its own language; reports
    // no selection change.
    void setInterfaceLanguages(QList<LocaleTrans> &locale);
    void onInterfaceLanguageSelectionChanged(int index);
    void setInterfaceLanguage(QLocale &locale);
    // The separator lists are filled once: entries are appended.
    void setSeperatorsClick(QList<separatorOption> &locale);
    void onSeperatorClickSelectionChanged(int index);
    void setSeperatorClick(separatorOption &separator);
    void setSeperatorsScan(QList<separatorOption> &locale);
    void onSeperatorScanSelectionChanged(int index);
    void setSeperatorScan(separatorOption &separator);
    void setSeperatorsTable(QList<separatorOption> &locale);
    void onSeperatorTableSelectionChanged(int index);
    void setSeperatorTable(separatorOption &separator);
    // Appends one entry per voice; a list that then shows no voice selects
    // "female" and reports the selection.
    void setReadVoices(QList<QtSpeech::VoiceName> &voices);
    void onReadVoiceSelectionChanged(int index);
    void setReadVoice(QtSpeech::VoiceName voice);
    void setReadVoiceSpeed(int speed);
    void setReadVoiceSpeedRange(int fromSpeed, int toSpeed);
    void onScaningHandSelectionChanged(bool checked);
    // 103 checks the left-hand button, 102 the right-hand one; other values
    // change nothing.
    void setScaningHand(HandSide side);
    void setStartOnStartup(bool status);
    void setSendAnonymusStats(bool status);
    void hanleScannerSelected(ScannerData data);
    // Checks or unchecks the automatic-update box; emits nothing.
    void updateLookForUpdateCBHandler(bool status);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_pbOk_clicked();
    void on_pbTakeTheTour_clicked();
    void on_pbContactSupport_clicked();
    void on_pbChangeScanner_clicked();
    void checkBoxChanged(int state);
    void on_pbTourClose_clicked();
    void on_pbVisitHelpCenter_clicked();
    void on_horizontalSlider_valueChanged(int value);
    void on_horizontalSlider_sliderReleased();
    void on_pbCmbOpen_clicked();
    void on_pbCmbReadVoiceOpen_clicked();
    void on_pbCmbInsertAfterOpen_clicked();
    void on_pbCmbInsertOnClickOpen_clicked();
    void on_pbCmbInsertOnTableOpen_clicked();
    void on_rbWidgetRight_clicked(bool checked);
    void on_rbWidgetLeft_clicked(bool checked);
    void on_cbAutoLookForUpdates_clicked();
    void on_pbWarningTextScanTips_clicked();

private:
    void setLayoutStyle();
    void pointTipArrows(bool rightToLeft);
    void translateSeparetors();
    void fitReadVoiceBox();
    void alignSeparatorRows();
    void fitToTexts();
    void sendSettingsStatisticsEvent(QLocale locale, HandSide hand);
    void reportPageVisit(QObject *page);
    void showPracticeImage(const QImage *image, QWidget *box, const QSize &size);
    void showPracticeHint();
    void closeToMiniWindow();

    QList<LocaleTrans> m_Locales;
    // The header's left-to-right sheet as designed, with its tokens.
    QString m_HeaderSheet;
    QSize m_RawImageSize;
    QSize m_NormalizedImageSize;
    QSharedPointer<ProcessedImageData> m_PracticeItem;
    // Translation key of the last scan-quality hint shown.
    QString m_HintKey;
    std::unique_ptr<Ui::PreferencesForm> ui;

    static bool s_onLangSetup;
};
