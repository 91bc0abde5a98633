#pragma once

#include "engine/ScannerData.h"
#include "settings/LangageCommon.h"
#include "settings/SettingsTypes.h"
#include "settings/separatorOption.h"
#include "speech/QtSpeech.h"
#include "widgets/QCloseableWidget.h"

#include <QList>
#include <QLocale>
#include <QSharedPointer>

class ProcessedImageData;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;

// The settings window. It never stores a setting itself: every control
// reports the user's choice by a signal (wired to a setter of the settings
// object by the application object) and shows the values the settings
// announce. Setting a control from the settings emits nothing.
class PreferencesForm : public QCloseableWidget
{
    Q_OBJECT
public:
    explicit PreferencesForm(QWidget *parent = nullptr);

    // Refreshes the start-at-login and usage-statistics boxes (through
    // reqStartOnStartupState and reqSendAnonymusStats) and the package
    // version label, shows the window, emits OnShow. The page stays.
    void show();
    // Hides the window, then emits OnHide.
    void hide();
    // Make the "SCANNING", "Scanning Tips" or "Practice" page current, then
    // show().
    void showSettings();
    void showSanningTips();
    void showPractice();
    // The scanner search and the tour's connection page, as "Change" does.
    void ChangeScanner();
    // Asks for the quick-start tour.
    void TakeTour();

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
    // Appends the text to the error list and makes the list visible.
    void OnErrorLogged(QString msg);
    void hanleScannerVersionStateChanged(QString firmwareNumber);
    // The Practice page: raw image, normalized image, text and the
    // scan-quality hint of the item.
    void handleOCR(QSharedPointer<ProcessedImageData> data);
    // The interface-language list, sorted by the names in the current
    // interface language.
    void setInterfaceLanguages(QList<LocaleTrans> &locale);
    void onInterfaceLanguageSelectionChanged(int index);
    void setInterfaceLanguage(QLocale &locale);
    void setSeperatorsClick(QList<separatorOption> &locale);
    void onSeperatorClickSelectionChanged(int index);
    void setSeperatorClick(separatorOption &separator);
    void setSeperatorsScan(QList<separatorOption> &locale);
    void onSeperatorScanSelectionChanged(int index);
    void setSeperatorScan(separatorOption &separator);
    void setSeperatorsTable(QList<separatorOption> &locale);
    void onSeperatorTableSelectionChanged(int index);
    void setSeperatorTable(separatorOption &separator);
    // One entry per voice, the record as the entry's data.
    void setReadVoices(QList<QtSpeech::VoiceName> &voices);
    void onReadVoiceSelectionChanged(int index);
    void setReadVoice(QtSpeech::VoiceName voice);
    void setReadVoiceSpeed(int speed);
    void setReadVoiceSpeedRange(int fromSpeed, int toSpeed);
    void onScaningHandSelectionChanged(bool checked);
    // 103 checks the left-hand button, 102 the right-hand one.
    void setScaningHand(HandSide side);
    void setStartOnStartup(bool status);
    void setSendAnonymusStats(bool status);
    void hanleScannerSelected(ScannerData data);
    // Checks or unchecks the automatic-update box; emits nothing.
    void updateLookForUpdateCBHandler(bool status);
    // Checks the Left or Right radio button.
    void MiniFormSideChanged(WidgetSide side);

private:
    void buildScanningPage();
    void buildSoftwarePage();
    void buildPracticePage();
    void buildHelpPage();

    QList<LocaleTrans> m_Locales;
    QSharedPointer<ProcessedImageData> m_PracticeItem;
    // Translation key of the last scan-quality hint shown.
    QString m_HintKey;
    QTabWidget *m_Tabs;
    QPushButton *m_LeftHand = nullptr;
    QPushButton *m_RightHand = nullptr;
    QSlider *m_Speed = nullptr;
    QComboBox *m_Voices = nullptr;
    QComboBox *m_ScanSeparators = nullptr;
    QComboBox *m_ClickSeparators = nullptr;
    QComboBox *m_TableSeparators = nullptr;
    QLabel *m_ScannerName = nullptr;
    QLabel *m_Firmware = nullptr;
    QComboBox *m_Languages = nullptr;
    QRadioButton *m_SideLeft = nullptr;
    QRadioButton *m_SideRight = nullptr;
    QCheckBox *m_StartOnStartup = nullptr;
    QCheckBox *m_SendStats = nullptr;
    QCheckBox *m_AutoUpdate = nullptr;
    QListWidget *m_ErrorList = nullptr;
    QLabel *m_RawImage = nullptr;
    QLabel *m_NormalizedImage = nullptr;
    QLabel *m_PracticeText = nullptr;
    QLabel *m_PracticeWarning = nullptr;
    QLabel *m_Version = nullptr;
    QLabel *m_PackageVersion = nullptr;
};
