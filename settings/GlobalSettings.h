#pragma once

#include "settings/ColorMap.h"
#include "settings/LangageCommon.h"
#include "settings/LanguageCatalogue.h"
#include "settings/ScanStatistic.h"
#include "settings/ServiceSetting.h"
#include "settings/SettingsTypes.h"
#include "settings/VoiceName.h"
#include "settings/separatorOption.h"

#include <QList>
#include <QLocale>
#include <QMap>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class ISettingsWindowValues;
class SettingsFileStore;
class QXmlStreamAttributes;
class QXmlStreamReader;
class QXmlStreamWriter;

// The one settings object of the program: every user-visible setting, the
// language catalogue, the current and preferred languages, the scan counters
// and the colour map, loaded from the XML settings files and saved on quit.
// The catalogue itself is a LanguageCatalogue and the files on disk are a
// SettingsFileStore's; this object keeps their interface and forwards.
//
// Setters store a value and emit its change signal only when it changed.
// Getter slots with a reference parameter answer request signals through
// direct connections: they write the value into the argument and return it.
// Signals with a reference parameter pass the stored member itself.
// Belongs to the GUI thread; only getAvailableFeatures may be called from
// any thread, and the loading routines run on a worker thread while the GUI
// thread waits for them.
class GlobalSettings : public QObject
{
    Q_OBJECT

public:
    explicit GlobalSettings(QObject *parent = nullptr);
    ~GlobalSettings() override;

    // ---- Folders and files ----------------------------------------------

    static QString s_AllUsersSettingsPath;
    static QString s_UserSettingsPath;
    static QString s_ApplicationPath;

    // Sets the all-users and the user settings folder; an empty argument
    // means the folder is discovered (XDG data locations), and both folders
    // are created.
    static void setDirectories(const QString &allUsersFolder, const QString &userFolder);
    // Installs the windows that hold some values of the user settings file
    // (not owned).
    static void setWindowValues(ISettingsWindowValues *windowValues);

    // Reads the package file, so the version is known before the settings.
    void initPackage();
    // Loads every settings file in order; false when one could not be read.
    // forceDefaults takes every file from its built-in resource.
    bool init(bool forceDefaults);
    // True when both catalogues and both preferred lists hold three entries.
    bool isValidSettings() const;
    // Loads one file: the copy in folder unless forced, absent, unreadable,
    // or (with checkVersion) older than the built-in resource. False when
    // the text finally chosen is empty or not a readable settings file.
    bool readSettings(bool forceDefaults, const QString &folder, const QString &baseName, const QString &resourcePath,
                      bool checkVersion);
    // Tries a write into the user folder; when it fails, the user is told
    // as for a failed save (settingsNotSaved). False then.
    bool checkUserFolderWritable();
    // Tells the user, once, of the damaged files this object kept aside
    // while loading (settingsDamaged); nothing when there were none.
    void reportDamagedFiles();
    QString getPackageVersion() const { return m_PackageVersion; }

    // The highest "ver" of a root Settings element in the text; 0 without.
    static void readXmlVersion(QXmlStreamReader &reader, int &version);

    // ---- File format ----------------------------------------------------

    // Applies the text the reader holds; false when it stopped on an error
    // (everything before the error stays applied).
    bool readXml(QXmlStreamReader &reader);
    // Writes the whole document of the named file.
    void writeXml(QXmlStreamWriter &writer, const QString &baseName);

    // ---- Language catalogue ---------------------------------------------

    // Kept by a LanguageCatalogue; these forward to it.
    static LanguageMeta parseLanguage(QXmlStreamReader &reader) { return LanguageCatalogue::parseLanguage(reader); }
    static EngineLanguageMeta parseEngineLanguage(QXmlStreamReader &reader)
    {
        return LanguageCatalogue::parseEngineLanguage(reader);
    }
    static LocaleTrans parseLocaleTrans(QXmlStreamReader &reader) { return LanguageCatalogue::parseLocaleTrans(reader); }
    // All OCR languages by ascending code / translation languages by id.
    QList<EngineLanguageMeta> getEngineLanguages() const { return m_Catalogue.engineLanguages(); }
    QList<LanguageMeta> getTranslationLanguages() const { return m_Catalogue.translationLanguages(); }
    // Interface languages with a translation file, found by initLanguage.
    const QList<LocaleTrans> &getAvailableLocales() const { return m_Catalogue.availableLocales(); }
    // Finds the interface languages that have a translation file in the
    // program folder and falls back to en_US when the current one has none.
    void initLanguage();

    // ---- Colour map -----------------------------------------------------

    static ColorMapTable parseColorMap(QXmlStreamReader &reader);
    // A copy of the colour map; loads the built-in one first when empty.
    ColorMapTable getColorMap();
    // text with every token of map replaced by its value for the edition
    // key "kavri"; a token without that key stays as it is.
    static QString applyColorMap(QString text, const ColorMapTable &map);

    // ---- Scan counters --------------------------------------------------

    static ScanStatistic parseStatistic(QXmlStreamReader &reader);
    // Emits the signal sendStatistics with every counter in key order.
    void sendStatistics();

    // ---- Current and preferred languages --------------------------------

    EngineLanguageMeta getSelectedEngineLanguage() const { return m_CurrentEngineLanguage; }
    LanguageMeta getTranslateTo() const { return m_CurrentTranslationLanguage; }
    // The operating system's current locale.
    QLocale getSystemLocal() const;
    // The first OCR language by ascending code whose short name starts with
    // the locale name's two letters (any case); else code 220.
    EngineLanguageMeta getEngineLanguageFromLocale(const QLocale &locale) const
    {
        return m_Catalogue.engineLanguageFromLocale(locale);
    }

    // ---- Plain values ---------------------------------------------------

    bool getIsTourCompleated() const { return m_IsTourCompleated; }
    bool getIsFirstStart() const { return m_IsFirstStart; }
    bool getShowScanToAppMsg() const { return m_ShowScanToAppMsg; }
    WidgetSide getMiniFormSide() const { return m_MiniFormSide; }
    void setMiniFormSide(WidgetSide side);
    bool isEngineHostSelfTestDone() const { return m_EngineHostSelfTestDone; }
    void setEngineHostSelfTestDone(bool done) { m_EngineHostSelfTestDone = done; }
    int getReadMinSpeedChanged() const { return m_ReadMinSpeed; }
    int getReadMaxSpeedChanged() const { return m_ReadMaxSpeed; }
    ScanType scanType() const { return m_ScanType; }
    const QList<separatorOption> &getAvailableSeparators() const { return m_AvailableSeparators; }
    bool ttsEnabled() const { return m_TtsEngineEnabled || m_TtsTranslationEnabled; }
    bool translationActive() const { return m_TranslationActive; }
    bool isInternetConnected() const { return m_InternetConnected; }
    // Available online features: all when online, else the offline
    // read-aloud feature whose speech language is installed. Any thread.
    Features getAvailableFeatures();

    QString getInternetMonitorDestination() const { return m_InternetMonitorDestination; }
    void setInternetMonitorDestination(const QString &destination) { m_InternetMonitorDestination = destination; }
    int getInternetMonitorTimeout() const { return m_InternetMonitorTimeout; }
    void setInternetMonitorTimeout(int ms) { m_InternetMonitorTimeout = ms; }
    int getHelpReqTimeout() const { return m_HelpReqTimeout; }
    void setHelpReqTimeout(int ms) { m_HelpReqTimeout = ms; }
    int getStatisticReqTimeout() const { return m_StatisticReqTimeout; }
    void setStatisticReqTimeout(int ms) { m_StatisticReqTimeout = ms; }
    int getCrashRepTimeout() const { return m_CrashRepTimeout; }
    void setCrashRepTimeout(int ms) { m_CrashRepTimeout = ms; }
    int getUpdateManagerTimeout() const { return m_UpdateManagerTimeout; }
    void setUpdateManagerTimeout(int ms) { m_UpdateManagerTimeout = ms; }
    int getUpdateManagerRETRIES() const { return m_UpdateManagerRETRIES; }
    void setUpdateManagerRETRIES(int retries) { m_UpdateManagerRETRIES = retries; }

    // Service addresses and credentials; empty when not configured.
    QString getServiceSetting(ServiceSetting setting) const;
    void setServiceSetting(ServiceSetting setting, const QString &value);

    // The engine error log: one line per entry, each starting with a line
    // break, "EngineHost Crash Report", the UTC time, ": " and the message.
    void writeEngineHostErrorMsg(const QString &message);
    QString getEngineHostErrorMsgs() const { return m_EngineHostErrorLog; }
    void clearEngineHostErrorMsgs() { m_EngineHostErrorLog.clear(); }

    // The login name: USER, or USERNAME when USER is empty.
    QString getUserName() const;
    // The lowest screen y that popups may use.
    static int getMinScreenYValue();
    // Emits OnErrorLogged with the text while the "Debug" setting is on.
    void logError(const QString &message);

public slots:
    void saveSettings();
    // What saveSettings writes, without letting events run (for an end
    // that has no event loop left); false when a file was not written.
    bool writeSettingsFiles();
    void setIsFirstStart(bool isFirstStart) { m_IsFirstStart = isFirstStart; }
    void setIsTourCompleated(bool completed) { m_IsTourCompleated = completed; }

    int getPasteImagePadding() const { return m_PasteImagePadding; }
    bool getShowQsOnConnect(bool &status) const;
    void setShowQsOnConnect(bool show);
    bool getAutoUpdate(bool &status) const;
    bool getSendAnonymusStats(bool &status) const;
    void setSendAnonymusStats(bool send);
    bool getDontShowMainWindowAgainOnStartup(bool &status) const;
    void setDontShowMainWindowAgainOnStartup(bool dontShow);
    QString getStatisticsScannerName() const { return m_StatisticsScannerName; }
    void setStatisticsScannerName(const QString &scannerName) { m_StatisticsScannerName = scannerName; }
    bool getStartOnStartup(bool &status) const;
    void setStartOnStartup(bool start);

    separatorOption getScanSeperator(separatorOption &separator) const;
    void setScanSeperator(const separatorOption &separator);
    separatorOption getClickSeperator(separatorOption &separator) const;
    void setClickSeperator(const separatorOption &separator);
    separatorOption getTableSeperator(separatorOption &separator) const;
    void setTableSeperator(const separatorOption &separator);

    QLocale getLocale(QLocale &locale) const;
    void setLocale(const QLocale &locale);
    int getVoiceSpeed(int &speed) const;
    void setVoiceSpeed(int speed);
    QtSpeech::VoiceName getVoice(QtSpeech::VoiceName &voice) const;
    void setVoice(const QtSpeech::VoiceName &voice);
    ScanType getScanType(ScanType &type) const;
    void setScanType(ScanType type);
    // A practice run (the tour) borrows the scan type: keepScanChoices
    // remembers the scan type and the switches a scan type turns off, and
    // the file keeps them meanwhile; restoreScanChoices sets them back,
    // announcing each change. A second keep before the restore and a restore
    // without a keep do nothing.
    void keepScanChoices();
    void restoreScanChoices();
    HandSide getScanningHand(HandSide &hand) const;
    void setScanningHand(HandSide hand);
    bool getWirelessState() const { return m_WirelessState; }
    void setWirelessState(bool isOn);
    bool getChJapVertical(bool &enabled) const;
    void setChJapVertical(bool isEnabled);

    // The derived switches; the setters may write the refused value back.
    bool getTtsEnabled(bool &enabled) const;
    bool getTranslationActivation(bool &active) const;
    void setTranslationActivation(bool &on);
    void setTtsEngineEnabled(bool &on);
    void setTtsTranslationEnabled(bool &on);

    void handleInternetConnectionChanged(bool isConnected);
    // Announces every value once, for windows connected after loading.
    void initSubscribers();

    // Makes entry index (from 1) of the preferred list current; an index
    // outside the list changes nothing.
    void setEngineLanguage(int index);
    void setTranslationLanguage(int index);
    // Makes a catalogue language current, pushing the oldest preferred one
    // out when it is not among the preferred ones.
    void setPreferredLanguage(const EngineLanguageMeta &preLang);
    void setPreferredTranslationLanguage(LanguageMeta &prefLang);
    void publishPreferredLanguages();
    void publishPreferredTranslationLanguages();
    void getCurrentEngineLanguage(EngineLanguageMeta &lang) const { lang = m_CurrentEngineLanguage; }
    void getCurrentTranslationLanguage(LanguageMeta &lang) const { lang = m_CurrentTranslationLanguage; }
    void getPreferredLanguages(QList<EngineLanguageMeta> *list) const { *list = m_PreferredEngineLanguages; }
    void getPreferredTranslationLanguages(QList<LanguageMeta> *list) const
    {
        *list = m_PreferredTranslationLanguages;
    }

    void addScanStats(ScanType scanType, const EngineLanguageMeta &langFrom, const LanguageMeta &langTo,
                      bool isTranslate, bool isSayAloud);
    // Sets every counter to 0; the entries stay.
    void resetStatistics();

signals:
    // Files of the user's settings could not be written (their paths, or
    // the user folder's, and the system's reason); choicesLost when one of
    // them holds the user's choices, otherwise only a file that keeps its
    // earlier copy failed. Emitted once per settings object, at the first
    // save that fails.
    void settingsNotSaved(QString path, QString reason, bool choicesLost);
    // Settings files were damaged (their paths): the values before the
    // damage were kept, and each file is kept aside as NAME.xml.damaged.
    void settingsDamaged(QString paths);
    // A phase of loading begins: its untranslated text, translated in this
    // class's context, so a receiver can show it again in another interface
    // language. Emitted on the thread that loads, so a receiver on another
    // thread gets it queued.
    void loadPhaseChanged(QString text);
    void OnMiniFormSideChange(WidgetSide side);
    void OnErrorLogged(QString msg);
    void selectedEngineLanguageChanged(EngineLanguageMeta language);
    void preferredLanguagesChanged(QList<EngineLanguageMeta> &prefList);
    void selectedTranslationLanguageChanged(LanguageMeta language);
    void preferredTranslationLanguagesChanged(QList<LanguageMeta> &prefList);
    void scanningHandChanged(HandSide hand);
    void wirelessStateChanged(bool isON);
    void ChJapVerticalModeChanged(bool enabled);
    void scanTypeChanged(ScanType type);
    void voiceChanged(QtSpeech::VoiceName voice);
    void voiceSpeedChanged(int speed);
    void localeChanged(QLocale &locale);
    void seperatorClickChanged(separatorOption &separator);
    void seperatorScanChanged(separatorOption &separator);
    void seperatorTableChanged(separatorOption &separator);
    void dontShowMainWindowAgainOnStartupChanged(bool isSelected);
    void showQsOnConnectChanged(bool);
    void sendAnonymusStatsChanged(bool);
    void autoUpdateChanged(bool);
    void startOnStartupChanged(bool isActive);
    void sendStatistics(QList<ScanStatistic> statistics);
    void OnTtsEngineStatusChanged(bool &);
    void OnTtsTranslationStatusChanged(bool &);
    void OnTranslationActivationChaneged(bool);
    void OnFeatureAvailabilityChanged(Features features);

private:
    static bool isTranslationAllowedFor(ScanType type);
    void buildSeparators();
    void setSeparator(separatorOption &member, const separatorOption &separator,
                      void (GlobalSettings::*changed)(separatorOption &));
    void announceLoadPhase(const char *phase);
    void callOnOwnerThread(const std::function<void()> &call);

    // what the file store asks of the values
    // The first-run defaults that follow from a built-in file.
    void applyBuiltInDefaults(const QString &resourcePath);
    void applyFirstRunLanguages();
    void readDamagedXml(QXmlStreamReader &reader);
    QString settingsText(const QString &baseName);

    // reader and writer helpers
    bool readElement(QXmlStreamReader &reader);
    bool readValueElement(const QString &name, const QXmlStreamAttributes &attributes);
    void readSeparator(separatorOption &member, const QString &name);
    void handToWindows(const std::function<void(ISettingsWindowValues &)> &handOver);
    void writeUserSettings(QXmlStreamWriter &writer) const;
    void writePreferredLanguages(QXmlStreamWriter &writer) const;
    void writeWindowValues(QXmlStreamWriter &writer) const;
    void writeStatistics(QXmlStreamWriter &writer) const;
    void writeNetworkSettings(QXmlStreamWriter &writer) const;
    void writeServiceSettingsXml(QXmlStreamWriter &writer) const;

    struct ScanChoices {
        ScanType type;
        bool translationActive;
        bool ttsEngineEnabled;
        bool ttsTranslationEnabled;
    };

    static ISettingsWindowValues *s_windowValues;

    ColorMapTable m_ColorMap;
    QMap<QString, ScanStatistic> m_ScanStatistics;
    int m_SettingsVersion = 0;
    SettingsFileStore *const m_FileStore;
    QString m_PackageVersion;
    int m_PasteImagePadding = 4000;
    bool m_TranslationAllowed = true;
    bool m_Debug = false;
    bool m_IsTourCompleated = false;
    bool m_IsFirstStart = true;
    bool m_ShowQsOnConnect = false;
    bool m_AutoUpdate = false;
    bool m_ShowScanToAppMsg = true;
    bool m_WidgetSide = false;
    bool m_SendAnonymusStats = false;
    WidgetSide m_MiniFormSide = WIDGET_SIDE_RIGHT;
    bool m_EngineHostSelfTestDone = false;
    bool m_DontShowMainWindowAgainOnStartup = false;
    bool m_TtsTranslationEnabled = false;
    bool m_TtsEngineEnabled = false;
    bool m_TranslationActive = false;
    QString m_StatisticsScannerName;
    separatorOption m_ScanSeparator;
    separatorOption m_ClickSeparator;
    separatorOption m_TableSeparator;
    QLocale m_Locale;
    int m_ReadMinSpeed = -5;
    int m_ReadMaxSpeed = 5;
    int m_VoiceSpeed = 0;
    QtSpeech::VoiceName m_Voice;
    ScanType m_ScanType = SCAN_TEXT;
    std::optional<ScanChoices> m_KeptScanChoices;
    HandSide m_ScanningHand = HAND_RIGHT;
    bool m_WirelessState = true;
    bool m_ChJapVertical = false;
    LanguageCatalogue m_Catalogue;
    QList<separatorOption> m_AvailableSeparators;
    EngineLanguageMeta m_CurrentEngineLanguage;
    LanguageMeta m_CurrentTranslationLanguage;
    QList<EngineLanguageMeta> m_PreferredEngineLanguages{EngineLanguageMeta(), EngineLanguageMeta(),
                                                         EngineLanguageMeta()};
    QList<LanguageMeta> m_PreferredTranslationLanguages;
    QString m_EngineHostErrorLog;
    QRecursiveMutex m_FeatureMutex;
    bool m_InternetConnected = false;
    QString m_InternetMonitorDestination;
    int m_InternetMonitorTimeout = 5000;
    int m_HelpReqTimeout = 5000;
    int m_StatisticReqTimeout = 5000;
    int m_CrashRepTimeout = 5000;
    int m_UpdateManagerTimeout = 2000;
    int m_UpdateManagerRETRIES = 3;
    QMap<QString, QString> m_ServiceSettings;
};
