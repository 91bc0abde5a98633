/*
 * Holds the settings in memory and announces changes through signals. A typical setter compares
 * first, then stores, then emits, so setting the present value stays silent. The scan type, the
 * translation switch and the two read-aloud switches depend on each other: their setters call one
 * another, and some write the value really taken back into the caller's variable. Reading and
 * writing the settings file is left to the SettingsFileStore, which calls back into this object
 * for the contents.
 */
#include "settings/GlobalSettings.h"
#include "settings/SettingsFileStore.h"
#include "settings/SettingsLog.h"

#include "platform/Autostart.h"
#include "platform/DesktopPanel.h"
#include "settings/SpeechLookups.h"

#include <QDateTime>
#include <QMetaObject>
#include <QMutexLocker>
#include <QThread>
#include <QtDebug>

// One pointer for the whole class, null until setWindowValues installs an object.
ISettingsWindowValues *GlobalSettings::s_windowValues = nullptr;

// The store receives four callbacks that capture this object: reading the XML, reading damaged
// XML, applying the built-in defaults and producing the text for a file name. It is a child of
// this object and is deleted with it.
GlobalSettings::GlobalSettings(QObject *parent)
    : QObject(parent)
    , m_FileStore(new SettingsFileStore({[this](QXmlStreamReader &reader) { return readXml(reader); },
                                         [this](QXmlStreamReader &reader) { readDamagedXml(reader); },
                                         [this](const QString &resourcePath) { applyBuiltInDefaults(resourcePath); },
                                         [this](const QString &baseName) { return settingsText(baseName); }},
                                        this))
{
    // Direct, so that a save or a check on another thread tells as it did
    // when this object emitted the signals itself.
    connect(m_FileStore, &SettingsFileStore::settingsNotSaved, this, &GlobalSettings::settingsNotSaved,
            Qt::DirectConnection);
    connect(m_FileStore, &SettingsFileStore::settingsDamaged, this, &GlobalSettings::settingsDamaged,
            Qt::DirectConnection);
}

GlobalSettings::~GlobalSettings() = default;

void GlobalSettings::setWindowValues(ISettingsWindowValues *windowValues)
{
    s_windowValues = windowValues;
}

// The five separator choices, in the order the windows list them; all three
// current separators start at "None" until the user settings select theirs.
void GlobalSettings::buildSeparators()
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("GlobalSettings", "Line feed"),
        QT_TRANSLATE_NOOP("GlobalSettings", "Carriage return"),
        QT_TRANSLATE_NOOP("GlobalSettings", "Horizontal tab"),
        QT_TRANSLATE_NOOP("GlobalSettings", "Space"),
        QT_TRANSLATE_NOOP("GlobalSettings", "None"),
    };
    // A line feed separator inserts U+000A: a vertical tab types nothing
    // useful into other applications.
    const QString values[] = {QStringLiteral("\n"), QStringLiteral("\r"), QStringLiteral("\t"), QStringLiteral(" "),
                              QString()};
    m_AvailableSeparators.clear();
    // The 5 has to match the length of both arrays, whose entries belong together by index: 3 is
    // "Space" with a blank, 4 is "None" with a null string.
    for (int i = 0; i < 5; ++i)
        m_AvailableSeparators.append(separatorOption{names[i], QString::fromLatin1(names[i]), values[i]});
    // "None" is found by being last; a choice appended after it would become the new start value.
    m_ClickSeparator = m_ScanSeparator = m_TableSeparator = m_AvailableSeparators.constLast();
}

void GlobalSettings::announceLoadPhase(const char *phase)
{
    emit loadPhaseChanged(QString::fromLatin1(phase));
}

void GlobalSettings::callOnOwnerThread(const std::function<void()> &call)
{
    // On the owner's thread the call has finished when this returns. From another thread it is
    // only queued and runs later in the owner's event loop, so it must not refer to the caller's
    // local variables.
    if (QThread::currentThread() == thread())
        call();
    else
        QMetaObject::invokeMethod(this, call, Qt::QueuedConnection);
}

// ---- plain values ---------------------------------------------------------

void GlobalSettings::setMiniFormSide(WidgetSide side)
{
    if (side == m_MiniFormSide)
        return;
    m_MiniFormSide = side;
    emit OnMiniFormSideChange(side);
}

bool GlobalSettings::getShowQsOnConnect(bool &status) const
{
    // An assignment, not a comparison: the member is written to the caller's variable and returned
    // as well. The other getters of this form work the same way.
    return status = m_ShowQsOnConnect;
}

void GlobalSettings::setShowQsOnConnect(bool show)
{
    if (show == m_ShowQsOnConnect)
        return;
    m_ShowQsOnConnect = show;
    emit showQsOnConnectChanged(show);
}

bool GlobalSettings::getAutoUpdate(bool &status) const
{
    return status = m_AutoUpdate;
}

bool GlobalSettings::getSendAnonymusStats(bool &status) const
{
    return status = m_SendAnonymusStats;
}

void GlobalSettings::setSendAnonymusStats(bool send)
{
    if (send == m_SendAnonymusStats)
        return;
    m_SendAnonymusStats = send;
    emit sendAnonymusStatsChanged(send);
}

bool GlobalSettings::getDontShowMainWindowAgainOnStartup(bool &status) const
{
    return status = m_DontShowMainWindowAgainOnStartup;
}

void GlobalSettings::setDontShowMainWindowAgainOnStartup(bool dontShow)
{
    if (dontShow == m_DontShowMainWindowAgainOnStartup)
        return;
    m_DontShowMainWindowAgainOnStartup = dontShow;
    emit dontShowMainWindowAgainOnStartupChanged(dontShow);
}

bool GlobalSettings::getStartOnStartup(bool &status) const
{
    // The state is not kept in this object but asked from Autostart on each call.
    return status = Autostart::instance().isEnabled();
}

void GlobalSettings::setStartOnStartup(bool start)
{
    // There is no stored copy to compare with, so the signal goes out on each call and carries the
    // requested value.
    Autostart::instance().setEnabled(start);
    emit startOnStartupChanged(start);
}

separatorOption GlobalSettings::getScanSeperator(separatorOption &separator) const
{
    return separator = m_ScanSeparator;
}

separatorOption GlobalSettings::getClickSeperator(separatorOption &separator) const
{
    return separator = m_ClickSeparator;
}

separatorOption GlobalSettings::getTableSeperator(separatorOption &separator) const
{
    return separator = m_TableSeparator;
}

// Shared by the three separator setters, which pass their member and the signal that belongs to
// it. sameChoice() decides what counts as a change; a separator it treats as equal is dropped and
// the member stays as it was.
void GlobalSettings::setSeparator(separatorOption &member, const separatorOption &separator,
                                  void (GlobalSettings::*changed)(separatorOption &))
{
    if (member.sameChoice(separator))
        return;
    member = separator;
    // The signal takes a non-const reference, so a directly connected slot receives the stored
    // member itself, not a copy.
    emit(this->*changed)(member);
}

void GlobalSettings::setScanSeperator(const separatorOption &separator)
{
    setSeparator(m_ScanSeparator, separator, &GlobalSettings::seperatorScanChanged);
}

void GlobalSettings::setClickSeperator(const separatorOption &separator)
{
    setSeparator(m_ClickSeparator, separator, &GlobalSettings::seperatorClickChanged);
}

void GlobalSettings::setTableSeperator(const separatorOption &separator)
{
    setSeparator(m_TableSeparator, separator, &GlobalSettings::seperatorTableChanged);
}

QLocale GlobalSettings::getLocale(QLocale &locale) const
{
    return locale = m_Locale;
}

void GlobalSettings::setLocale(const QLocale &locale)
{
    if (!(locale != m_Locale))
        return;
    m_Locale = locale;
    emit localeChanged(m_Locale);
}

int GlobalSettings::getVoiceSpeed(int &speed) const
{
    return speed = m_VoiceSpeed;
}

void GlobalSettings::setVoiceSpeed(int speed)
{
    if (speed == m_VoiceSpeed)
        return;
    m_VoiceSpeed = speed;
    emit voiceSpeedChanged(speed);
}

QtSpeech::VoiceName GlobalSettings::getVoice(QtSpeech::VoiceName &voice) const
{
    return voice = m_Voice;
}

void GlobalSettings::setVoice(const QtSpeech::VoiceName &voice)
{
    if (voice == m_Voice)
        return;
    m_Voice = voice;
    emit voiceChanged(voice);
}

ScanType GlobalSettings::getScanType(ScanType &type) const
{
    return type = m_ScanType;
}

HandSide GlobalSettings::getScanningHand(HandSide &hand) const
{
    return hand = m_ScanningHand;
}

void GlobalSettings::setScanningHand(HandSide hand)
{
    if (hand == m_ScanningHand)
        return;
    m_ScanningHand = hand;
    emit scanningHandChanged(hand);
}

void GlobalSettings::setWirelessState(bool isOn)
{
    if (isOn == m_WirelessState)
        return;
    m_WirelessState = isOn;
    emit wirelessStateChanged(isOn);
}

bool GlobalSettings::getChJapVertical(bool &enabled) const
{
    return enabled = m_ChJapVertical;
}

void GlobalSettings::setChJapVertical(bool isEnabled)
{
    if (isEnabled == m_ChJapVertical)
        return;
    m_ChJapVertical = isEnabled;
    emit ChJapVerticalModeChanged(isEnabled);
}

// ---- scan type and the derived switches -----------------------------------

bool GlobalSettings::isTranslationAllowedFor(ScanType type)
{
    // Lists the exceptions only: a newly added scan type allows translation unless it is named
    // here.
    return type != SCAN_IMAGE && type != SCAN_NUMBERS && type != SCAN_BARCODE;
}

// The derived rules run on every call, also for the current type.
void GlobalSettings::setScanType(ScanType type)
{
    if (type != m_ScanType) {
        m_ScanType = type;
        // Directly connected slots run before the translation rules below are applied, so they
        // still see the switches of the previous type.
        emit scanTypeChanged(type);
    }
    m_TranslationAllowed = isTranslationAllowedFor(m_ScanType);
    // The member is cleared directly instead of through setTranslationActivation, so no
    // translation signal goes out and the read-aloud switches stay as they are.
    if (!m_TranslationAllowed)
        m_TranslationActive = false;
}

void GlobalSettings::keepScanChoices()
{
    // Only the first call counts until restoreScanChoices has run. A second one would otherwise
    // replace the kept choices with whatever has been set in between.
    if (!m_KeptScanChoices)
        m_KeptScanChoices = ScanChoices{m_ScanType, m_TranslationActive, m_TtsEngineEnabled, m_TtsTranslationEnabled};
}

// The translation switch goes back before the read-aloud switches, since
// switching translation on moves read-aloud to the translation.
void GlobalSettings::restoreScanChoices()
{
    if (!m_KeptScanChoices)
        return;
    // The choices are copied and the store is emptied before any setter emits, so a slot that
    // calls keepScanChoices during the restore starts a new set.
    const ScanChoices kept = *m_KeptScanChoices;
    m_KeptScanChoices.reset();
    // The type goes first because it decides whether translation is allowed, which the setters
    // after it consult.
    setScanType(kept.type);
    // The switch setters take a reference and may write to it, so each gets a local variable
    // instead of the constant copy.
    bool translationActive = kept.translationActive;
    setTranslationActivation(translationActive);
    bool ttsEngineEnabled = kept.ttsEngineEnabled;
    setTtsEngineEnabled(ttsEngineEnabled);
    bool ttsTranslationEnabled = kept.ttsTranslationEnabled;
    setTtsTranslationEnabled(ttsTranslationEnabled);
}

bool GlobalSettings::getTtsEnabled(bool &enabled) const
{
    return enabled = ttsEnabled();
}

bool GlobalSettings::getTranslationActivation(bool &active) const
{
    return active = m_TranslationActive;
}

// Read-aloud follows the translation switch: on moves it to the
// translation, off moves it back to the scanned text.
void GlobalSettings::setTranslationActivation(bool &on)
{
    // Written back to the caller, so that a control bound to the variable can show that the
    // request was turned down.
    if (!m_TranslationAllowed)
        on = false;
    const bool requested = on;
    if (requested == m_TranslationActive)
        return;
    m_TranslationActive = requested;
    emit OnTranslationActivationChaneged(requested);

    // With both read-aloud switches off there is nothing to move; switching translation on does
    // not start reading aloud.
    if (!m_TtsEngineEnabled && !m_TtsTranslationEnabled)
        return;
    if (requested) {
        bool toTranslation = true;
        // This also turns the engine switch off, so listeners hear of the engine switch first and
        // of the translation switch second.
        setTtsTranslationEnabled(toTranslation);
        return;
    }
    if (m_TtsEngineEnabled)
        return;
    // Reached when translation goes off while only the translation was being read. The engine
    // switch is set before the other one is cleared, so slots of that signal do not find
    // read-aloud entirely off; its own signal follows at the end.
    m_TtsEngineEnabled = true;
    if (m_TranslationAllowed) {
        bool off = false;
        setTtsTranslationEnabled(off);
    }
    emit OnTtsEngineStatusChanged(m_TtsEngineEnabled);
}

void GlobalSettings::setTtsEngineEnabled(bool &on)
{
    if (on == m_TtsEngineEnabled)
        return;
    m_TtsEngineEnabled = on;
    // At most one read-aloud switch should be on, so turning this one on clears the other. The two
    // setters call each other, but the inner call passes false, and a setter given false does not
    // call back. Turning this one off leaves the other alone, so both can be off.
    if (m_TtsEngineEnabled && m_TranslationAllowed) {
        bool off = false;
        setTtsTranslationEnabled(off);
    }
    emit OnTtsEngineStatusChanged(m_TtsEngineEnabled);
}

// Reading the translation aloud needs only a scan type that allows
// translation; otherwise the request turns read-aloud of the scanned text on
// instead and false is written back.
void GlobalSettings::setTtsTranslationEnabled(bool &on)
{
    if (on == m_TtsTranslationEnabled)
        return;
    // Switching off does not turn the engine switch on; callers that want the scanned text read
    // instead have to ask for that.
    if (!on) {
        m_TtsTranslationEnabled = false;
        emit OnTtsTranslationStatusChanged(m_TtsTranslationEnabled);
        return;
    }
    if (m_TranslationAllowed) {
        // Stored before the engine switch is cleared, so slots of the engine signal already see
        // the translation being read. That signal goes out before the one for this switch.
        m_TtsTranslationEnabled = true;
        bool off = false;
        setTtsEngineEnabled(off);
        emit OnTtsTranslationStatusChanged(m_TtsTranslationEnabled);
        return;
    }
    bool translationOff = false;
    setTranslationActivation(translationOff);
    on = false;
    bool engineOn = true;
    setTtsEngineEnabled(engineOn);
    // The switch was false and stays false, yet the signal is sent, so that listeners showing the
    // requested state can return to the real one.
    emit OnTtsTranslationStatusChanged(m_TtsTranslationEnabled);
}

// ---- features -------------------------------------------------------------

Features GlobalSettings::getAvailableFeatures()
{
    QMutexLocker lock(&m_FeatureMutex);
    if (m_InternetConnected)
        return FEATURE_TTS_TEXT | FEATURE_TTS_TRANSLATION | FEATURE_TRANSLATION | FEATURE_ONLINE_SERVICES
            | FEATURE_INTERNET;
    // Without a connection only the read-aloud switch that is on counts, and only if its language
    // is reported as installed. Offline, with the translation switch on and its language
    // installed, the result is FEATURE_TTS_TRANSLATION alone; translation itself is not offered.
    if (m_TtsEngineEnabled)
        return SpeechLookups::isLanguageInstalled(m_CurrentEngineLanguage.tts) ? Features(FEATURE_TTS_TEXT)
                                                                               : Features();
    if (m_TtsTranslationEnabled)
        return SpeechLookups::isLanguageInstalled(m_CurrentTranslationLanguage.tts) ? Features(FEATURE_TTS_TRANSLATION)
                                                                                    : Features();
    return Features();
}

void GlobalSettings::handleInternetConnectionChanged(bool isConnected)
{
    // getAvailableFeatures locks the same mutex again on this thread, so it has to be a recursive
    // one. It is still held while the signal is emitted, which makes other threads asking for the
    // features wait until the direct slots have returned.
    QMutexLocker lock(&m_FeatureMutex);
    m_InternetConnected = isConnected;
    emit OnFeatureAvailabilityChanged(getAvailableFeatures());
}

// ---- announcement ---------------------------------------------------------

void GlobalSettings::initSubscribers()
{
    // Sends the stored values once without comparing them, to bring listeners to the loaded state.
    // They have to be connected before this call; later ones hear only of changes.
    announceLoadPhase(QT_TR_NOOP("propagating settings"));
    emit selectedEngineLanguageChanged(m_CurrentEngineLanguage);
    publishPreferredLanguages();
    emit selectedTranslationLanguageChanged(m_CurrentTranslationLanguage);
    publishPreferredTranslationLanguages();
    emit scanningHandChanged(m_ScanningHand);
    emit scanTypeChanged(m_ScanType);
    emit ChJapVerticalModeChanged(m_ChJapVertical);
    emit voiceChanged(m_Voice);
    emit voiceSpeedChanged(m_VoiceSpeed);
    emit localeChanged(m_Locale);
    emit seperatorClickChanged(m_ClickSeparator);
    emit seperatorScanChanged(m_ScanSeparator);
    emit seperatorTableChanged(m_TableSeparator);
    emit dontShowMainWindowAgainOnStartupChanged(m_DontShowMainWindowAgainOnStartup);
    emit showQsOnConnectChanged(m_ShowQsOnConnect);
    emit sendAnonymusStatsChanged(m_SendAnonymusStats);
    emit autoUpdateChanged(m_AutoUpdate);
    emit OnTtsEngineStatusChanged(m_TtsEngineEnabled);
    emit OnTtsTranslationStatusChanged(m_TtsTranslationEnabled);
    emit OnTranslationActivationChaneged(m_TranslationActive);
    emit OnMiniFormSideChange(m_MiniFormSide);
    emit wirelessStateChanged(m_WirelessState);
}

// ---- service settings -----------------------------------------------------

QString GlobalSettings::getServiceSetting(ServiceSetting setting) const
{
    // The enumerator's number is the index into the name list, so the order of the two must match.
    // A setting that was not stored gives an empty string.
    return m_ServiceSettings.value(serviceSettingNames().at(int(setting)));
}

void GlobalSettings::setServiceSetting(ServiceSetting setting, const QString &value)
{
    // Replaces an earlier value of the same name; no signal tells of it.
    m_ServiceSettings.insert(serviceSettingNames().at(int(setting)), value);
}

// ---- diagnostics ----------------------------------------------------------

void GlobalSettings::writeEngineHostErrorMsg(const QString &message)
{
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    // Both arguments go into a single arg() call, so a "%1" inside the message is kept as text
    // instead of being replaced. Reports are appended, and the earlier ones stay.
    m_EngineHostErrorLog += QStringLiteral("\nEngineHost Crash Report %1: %2").arg(now, message);
}

QString GlobalSettings::getUserName() const
{
    // USER is the usual variable on Unix systems, USERNAME on Windows. With neither set the name
    // is empty.
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("USERNAME");
    qCDebug(lcSettings).noquote() << "userName:" << name;
    return name;
}

int GlobalSettings::getMinScreenYValue()
{
    return DesktopPanel::topHeight();
}

void GlobalSettings::logError(const QString &message)
{
    // With m_Debug off the message is dropped, not kept for later.
    if (m_Debug)
        emit OnErrorLogged(message);
}
