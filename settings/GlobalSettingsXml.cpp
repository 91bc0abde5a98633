// The settings reader and writer of GlobalSettings.
#include "settings/GlobalSettings.h"
#include "settings/SettingsLog.h"

#include "settings/ByteHelpers.h"
#include "settings/ISettingsWindowValues.h"
#include "settings/SpeechLookups.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtDebug>

namespace {
// SELECTED_VALUE and VALUE are part of the file format. The table in readValueElement and the
// write methods must use the same one for an element, because the reader skips a value that stands
// under the other attribute.
const QString SELECTED_VALUE = QStringLiteral("selectedValue");
const QString VALUE = QStringLiteral("value");

// Integers read as 0 when the text is no integer; flags are integers that
// are not 0.
int toInt(const QString &text)
{
    return text.toInt();
}

bool toFlag(const QString &text)
{
    // Any non-zero integer counts as set, so "2" and "-1" give true, while "0", an empty text and
    // the word "true" give false.
    return toInt(text) != 0;
}

QString flagText(bool flag)
{
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}

// A single-value element: the attribute that holds the value and what
// reading it does.
struct ValueElement
{
    QString attribute;
    // The settings object comes in as an argument because the table of these elements is static
    // and shared by all calls, so an entry must not hold on to one particular object.
    std::function<void(GlobalSettings &, const QString &)> apply;
};
} // namespace

bool GlobalSettings::readXml(QXmlStreamReader &reader)
{
    // Each start element is applied to the members as soon as it is met. If the document turns out
    // to be broken further on, the values read before that point stay in force although the result
    // is false.
    while (!reader.atEnd()) {
        if (reader.hasError())
            break;
        // Pending events of the calling thread run between two tokens, so a handler called from
        // here can see settings that are only partly loaded.
        QCoreApplication::processEvents();
        reader.readNext();
        if (reader.isStartElement())
            readElement(reader);
    }
    if (reader.hasError())
        return false;
    // After clear() the reader has lost its input, so the caller cannot go on with it. The failure
    // path returns earlier and leaves the error details in the reader for the caller.
    reader.clear();
    // Elements are appended in file order, and reading does not empty the list first, so it can
    // grow past three. The oldest entries go: with A, B, C, D, E the loop drops A and B and keeps
    // C, D, E.
    while (m_PreferredEngineLanguages.size() > 3)
        m_PreferredEngineLanguages.removeFirst();
    return true;
}

// Elements are recognised by name alone, in whatever file they stand.
bool GlobalSettings::readElement(QXmlStreamReader &reader)
{
    // The name is copied before the reader is passed on, since the catalogue or readElementText
    // may move it to another token.
    const QString name = reader.name().toString();
    qCDebug(lcSettings).noquote() << "xml element: " + name;
    // The catalogue has the first say, so a name it accepts never reaches the branches below. When
    // it declines, the reader must still stand on the same start element, because the attributes
    // are fetched from it afterwards.
    if (m_Catalogue.readElement(reader))
        return true;
    const QXmlStreamAttributes attributes = reader.attributes();
    if (name == QLatin1String("Settings")) {
        // Not every settings file carries a version: writeXml gives none to the network, language
        // and service files. Without this check, reading one of those would overwrite the version
        // with 0.
        if (attributes.hasAttribute(QLatin1String("ver")))
            m_SettingsVersion = toInt(attributes.value(QLatin1String("ver")).toString());
    } else if (name == QLatin1String("ColorMaps")) {
        m_ColorMap = parseColorMap(reader);
    } else if (name == QLatin1String("Statistic")) {
        const ScanStatistic counter = parseStatistic(reader);
        // A counter from the file replaces one already held under the same key; the two counts are
        // not added up.
        if (!counter.type.isEmpty())
            m_ScanStatistics.insert(counter.toString(), counter);
    } else if (name == QLatin1String("PackageVersion")) {
        // This value is the text of the element, not an attribute, and it is stored in Base64.
        // Reading it moves the reader on to the end tag.
        m_PackageVersion = base64_decode(reader.readElementText());
    } else if (name == QLatin1String("PreferredEngineLanguage")) {
        // Only the number is taken from the file and the record itself comes from the catalogue,
        // so the catalogue has to be filled before the user settings are read. The translation
        // languages below work the same way with their id.
        m_PreferredEngineLanguages.append(m_Catalogue.engineLanguage(parseEngineLanguage(reader).value));
    } else if (name == QLatin1String("PreferredTranslateLanguage")) {
        m_PreferredTranslationLanguages.append(m_Catalogue.translationLanguage(parseLanguage(reader).id));
    } else {
        return readValueElement(name, attributes);
    }
    return true;
}

// The table of single-value elements of the user, interface-language,
// network and service settings files.
bool GlobalSettings::readValueElement(const QString &name, const QXmlStreamAttributes &attributes)
{
    using S = GlobalSettings;
    // The table is built on the first call and kept for the later ones. Each entry names the one
    // attribute that is looked at and the action for its text. A new setting needs an entry here
    // and a matching line in the write methods, with the same element name and attribute.
    static const QHash<QString, ValueElement> elements{
        {QStringLiteral("PreferredEngineLanguages"),
         {SELECTED_VALUE, [](S &s, const QString &t) { s.m_CurrentEngineLanguage = s.m_Catalogue.engineLanguage(toInt(t)); }}},
        {QStringLiteral("PreferredTranslateLanguages"),
         {SELECTED_VALUE, [](S &s, const QString &t) { s.m_CurrentTranslationLanguage = s.m_Catalogue.translationLanguage(t); }}},
        {QStringLiteral("HandSide"), {SELECTED_VALUE, [](S &s, const QString &t) { s.m_ScanningHand = HandSide(toInt(t)); }}},
        {QStringLiteral("ScanType"), {SELECTED_VALUE, [](S &s, const QString &t) { s.m_ScanType = ScanType(toInt(t)); }}},
        {QStringLiteral("ScanVertical"), {SELECTED_VALUE, [](S &s, const QString &t) { s.m_ChJapVertical = toInt(t) == 1; }}},
        {QStringLiteral("Voice"),
         {SELECTED_VALUE,
          [](S &s, const QString &t) {
              // The file holds only the id of the voice, so the full record is looked up again at
              // each load.
              QtSpeech::VoiceName voice;
              SpeechLookups::getVoiceFromId(t, voice);
              s.m_Voice = voice;
          }}},
        {QStringLiteral("VoiceSpeed"), {SELECTED_VALUE, [](S &s, const QString &t) { s.m_VoiceSpeed = toInt(t); }}},
        {QStringLiteral("VoiceMinSpeed"), {SELECTED_VALUE, [](S &s, const QString &t) { s.m_ReadMinSpeed = toInt(t); }}},
        {QStringLiteral("VoiceMaxSpeed"), {SELECTED_VALUE, [](S &s, const QString &t) { s.m_ReadMaxSpeed = toInt(t); }}},
        {QStringLiteral("SelectedClickSeparator"),
         {SELECTED_VALUE, [](S &s, const QString &t) { s.readSeparator(s.m_ClickSeparator, t); }}},
        {QStringLiteral("SelectedScanSeparator"),
         {SELECTED_VALUE, [](S &s, const QString &t) { s.readSeparator(s.m_ScanSeparator, t); }}},
        {QStringLiteral("SelectedTableSeparator"),
         {SELECTED_VALUE, [](S &s, const QString &t) { s.readSeparator(s.m_TableSeparator, t); }}},
        {QStringLiteral("ShowMainWinOnStartup"),
         {VALUE, [](S &s, const QString &t) { s.m_DontShowMainWindowAgainOnStartup = toFlag(t); }}},
        {QStringLiteral("showQsOnConnect"), {VALUE, [](S &s, const QString &t) { s.m_ShowQsOnConnect = toFlag(t); }}},
        {QStringLiteral("autoUpdate"), {VALUE, [](S &s, const QString &t) { s.m_AutoUpdate = toFlag(t); }}},
        {QStringLiteral("ShowUpdate"),
         {VALUE, [](S &s, const QString &t) { s.handToWindows([f = toFlag(t)](ISettingsWindowValues &w) { w.setShowUpdate(f); }); }}},
        {QStringLiteral("showSettingsDialog"),
         {VALUE,
          [](S &s, const QString &t) {
              // The file says whether to show the dialog, the window holds a don't-show-again box,
              // hence the inversion: "1" clears the box and "0" ticks it. Text that is no integer
              // reads as 0 and ticks it too.
              s.handToWindows([f = toInt(t) == 0](ISettingsWindowValues &w) { w.setCheckSettingsDontShowAgain(f); });
          }}},
        {QStringLiteral("ShowBarcodeDialog"),
         {VALUE,
          [](S &s, const QString &t) {
              // Inverted like showSettingsDialog, and turned back by writeWindowValues on save.
              s.handToWindows([f = toInt(t) == 0](ISettingsWindowValues &w) { w.setBarcodeDontShowAgain(f); });
          }}},
        {QStringLiteral("FirstVersion"),
         {VALUE, [](S &s, const QString &t) { s.handToWindows([t](ISettingsWindowValues &w) { w.setFirstVersion(t); }); }}},
        {QStringLiteral("showScanToAppMsg"), {VALUE, [](S &s, const QString &t) { s.m_ShowScanToAppMsg = toFlag(t); }}},
        {QStringLiteral("widgetSide"), {VALUE, [](S &s, const QString &t) { s.m_WidgetSide = toFlag(t); }}},
        {QStringLiteral("sendStatistics"),
         {VALUE,
          [](S &s, const QString &t) {
              // The flag is kept twice: the member is what writeUserSettings saves, and the copy
              // handed over here serves the statistics builder. The interface has no getter for
              // it, so a change made only on that side is not saved.
              s.m_SendAnonymusStats = toFlag(t);
              s.handToWindows([f = toFlag(t)](ISettingsWindowValues &w) { w.setShouldSendStat(f); });
          }}},
        {QStringLiteral("isFirstStart"), {VALUE, [](S &s, const QString &t) { s.m_IsFirstStart = toFlag(t); }}},
        {QStringLiteral("isTourCompleated"), {VALUE, [](S &s, const QString &t) { s.m_IsTourCompleated = toFlag(t); }}},
        {QStringLiteral("MiniFormSide"), {VALUE, [](S &s, const QString &t) { s.m_MiniFormSide = WidgetSide(toInt(t)); }}},
        {QStringLiteral("PasteImagePadding"), {VALUE, [](S &s, const QString &t) { s.m_PasteImagePadding = toInt(t); }}},
        {QStringLiteral("WirelessState"), {VALUE, [](S &s, const QString &t) { s.m_WirelessState = toFlag(t); }}},
        {QStringLiteral("isEngineHostSelfTestDone"),
         {VALUE, [](S &s, const QString &t) { s.m_EngineHostSelfTestDone = toFlag(t); }}},
        {QStringLiteral("StatisticsScannerName"), {VALUE, [](S &s, const QString &t) { s.m_StatisticsScannerName = t; }}},
        {QStringLiteral("Debug"), {VALUE, [](S &s, const QString &t) { s.m_Debug = toFlag(t); }}},
        {QStringLiteral("Locale"), {SELECTED_VALUE, [](S &s, const QString &t) { s.m_Locale = QLocale(t); }}},
        {QStringLiteral("InternetMonitorDestination"),
         {VALUE, [](S &s, const QString &t) { s.m_InternetMonitorDestination = t; }}},
        {QStringLiteral("InternetMonitorTimeout"), {VALUE, [](S &s, const QString &t) { s.m_InternetMonitorTimeout = toInt(t); }}},
        {QStringLiteral("HelpReqTimeout"), {VALUE, [](S &s, const QString &t) { s.m_HelpReqTimeout = toInt(t); }}},
        {QStringLiteral("StatisticReqTimeout"), {VALUE, [](S &s, const QString &t) { s.m_StatisticReqTimeout = toInt(t); }}},
        {QStringLiteral("CrashRepTimeout"), {VALUE, [](S &s, const QString &t) { s.m_CrashRepTimeout = toInt(t); }}},
        {QStringLiteral("UpdateManagerTimeout"), {VALUE, [](S &s, const QString &t) { s.m_UpdateManagerTimeout = toInt(t); }}},
        {QStringLiteral("UpdateManagerRETRIES"), {VALUE, [](S &s, const QString &t) { s.m_UpdateManagerRETRIES = toInt(t); }}},
    };
    const auto element = elements.constFind(name);
    if (element != elements.constEnd()) {
        // A known element without its attribute leaves the member unchanged and still counts as
        // handled. An attribute that is present but empty is applied: a number becomes 0 and a
        // flag false.
        if (attributes.hasAttribute(element->attribute))
            element->apply(*this, attributes.value(element->attribute).toString());
        return true;
    }
    // Service settings are kept as plain text under their element name, without conversion. The
    // table above is searched first, so a service name equal to one of its keys would never get
    // here.
    if (serviceSettingNames().contains(name)) {
        if (attributes.hasAttribute(VALUE))
            m_ServiceSettings.insert(name, attributes.value(VALUE).toString());
        return true;
    }
    // An unknown element is only logged. readXml ignores the false result and goes on, so a file
    // with additional elements still loads.
    qCDebug(lcSettings).noquote() << "xmlError - not handled: " + name;
    return false;
}

// The last choice whose name matches becomes current; an unknown name
// leaves the separator as it was.
void GlobalSettings::readSeparator(separatorOption &member, const QString &name)
{
    // The file stores only the name of a separator, so m_AvailableSeparators must be filled before
    // the user settings are read; with an empty list no stored choice can be restored.
    for (const separatorOption &choice : qAsConst(m_AvailableSeparators)) {
        if (choice.name == name)
            member = choice;
    }
}

// Window-held values are handed over on the settings object's thread (the
// GUI thread), also while the loading runs on a worker thread.
void GlobalSettings::handToWindows(const std::function<void(ISettingsWindowValues &)> &handOver)
{
    ISettingsWindowValues *windows = s_windowValues;
    // Without installed windows the value is dropped and not kept for later, which is why they
    // have to be installed before loading starts.
    if (!windows)
        return;
    // The pointer and the function are captured by value, so the call does not depend on local
    // variables of the loading thread. The object behind the pointer must still exist when the
    // call runs.
    callOnOwnerThread([windows, handOver] { handOver(*windows); });
}

void GlobalSettings::writeXml(QXmlStreamWriter &writer, const QString &baseName)
{
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("Settings"));
    // Formatting is switched on after the root element has been started, so it affects only what
    // follows. Neither call writes anything, so the root tag is still open for the ver attribute.
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(1);
    // The base name of the file decides which group of settings goes into it. A name that matches
    // none of the branches gives a document with an empty Settings element.
    if (baseName == QLatin1String("NetSettings")) {
        writeNetworkSettings(writer);
    } else if (baseName == QLatin1String("SettingsQuovi")) {
        writer.writeAttribute(QStringLiteral("ver"), QString::number(m_SettingsVersion));
        m_Catalogue.write(writer);
    } else if (baseName == QLatin1String("UserSettings")) {
        // The version has to be written before the first child element, because attributes can
        // only be added while the start tag is open.
        writer.writeAttribute(QStringLiteral("ver"), QString::number(m_SettingsVersion));
        writeUserSettings(writer);
    } else if (baseName == QLatin1String("LanguageSetting")) {
        writer.writeEmptyElement(QStringLiteral("Locale"));
        writer.writeAttribute(SELECTED_VALUE, m_Locale.name());
    } else if (baseName == QLatin1String("ServiceSettings")) {
        writeServiceSettingsXml(writer);
    }
    // This also closes the Settings element, which has no end call of its own.
    writer.writeEndDocument();
}

namespace {
void writeValue(QXmlStreamWriter &writer, const QString &element, const QString &attribute, const QString &value)
{
    // The empty element accepts attributes until the next element is written, so the attribute
    // must follow directly.
    writer.writeEmptyElement(element);
    writer.writeAttribute(attribute, value);
}
} // namespace

void GlobalSettings::writeNetworkSettings(QXmlStreamWriter &writer) const
{
    writeValue(writer, QStringLiteral("InternetMonitorDestination"), VALUE, m_InternetMonitorDestination);
    writeValue(writer, QStringLiteral("InternetMonitorTimeout"), VALUE, QString::number(m_InternetMonitorTimeout));
    writeValue(writer, QStringLiteral("HelpReqTimeout"), VALUE, QString::number(m_HelpReqTimeout));
    writeValue(writer, QStringLiteral("StatisticReqTimeout"), VALUE, QString::number(m_StatisticReqTimeout));
    writeValue(writer, QStringLiteral("CrashRepTimeout"), VALUE, QString::number(m_CrashRepTimeout));
    writeValue(writer, QStringLiteral("UpdateManagerTimeout"), VALUE, QString::number(m_UpdateManagerTimeout));
    writeValue(writer, QStringLiteral("UpdateManagerRETRIES"), VALUE, QString::number(m_UpdateManagerRETRIES));
}

void GlobalSettings::writeServiceSettingsXml(QXmlStreamWriter &writer) const
{
    // Every known name is written, also one without a stored value. That one gets an empty value,
    // and the next load then stores it as an empty entry.
    for (const QString &name : serviceSettingNames())
        writeValue(writer, name, VALUE, m_ServiceSettings.value(name));
}

void GlobalSettings::writePreferredLanguages(QXmlStreamWriter &writer) const
{
    writer.writeStartElement(QStringLiteral("PreferredEngineLanguages"));
    // The current language stands on the enclosing element and is not repeated among the children
    // unless the list itself contains it.
    writer.writeAttribute(SELECTED_VALUE, QString::number(m_CurrentEngineLanguage.value));
    for (const EngineLanguageMeta &language : m_PreferredEngineLanguages) {
        writer.writeEmptyElement(QStringLiteral("PreferredEngineLanguage"));
        // On loading, readElement uses only the number of the parsed language; the texts written
        // beside it do not override the catalogue. In the list below it is the id that counts.
        writer.writeAttribute(VALUE, QString::number(language.value));
        writer.writeAttribute(QStringLiteral("id"), language.id);
        writer.writeAttribute(QStringLiteral("name"), language.name);
        writer.writeAttribute(QStringLiteral("shortName"), language.shortName);
        writer.writeAttribute(QStringLiteral("extTtsId"), language.extTtsId);
    }
    writer.writeEndElement();
    writer.writeStartElement(QStringLiteral("PreferredTranslateLanguages"));
    writer.writeAttribute(SELECTED_VALUE, m_CurrentTranslationLanguage.id);
    for (const LanguageMeta &language : m_PreferredTranslationLanguages) {
        writer.writeEmptyElement(QStringLiteral("PreferredTranslateLanguage"));
        writer.writeAttribute(QStringLiteral("id"), language.id);
        writer.writeAttribute(QStringLiteral("name"), language.name);
        writer.writeAttribute(QStringLiteral("shortName"), language.shortName);
    }
    writer.writeEndElement();
}

// The window-held values are written only when the windows are installed.
void GlobalSettings::writeWindowValues(QXmlStreamWriter &writer) const
{
    // The elements are then missing from the file, so the next load hands nothing over for them
    // and the windows keep the values they start with.
    if (!s_windowValues)
        return;
    writeValue(writer, QStringLiteral("ShowUpdate"), VALUE, flagText(s_windowValues->showUpdate()));
    // A ticked don't-show-again box is written as "0", which the reader turns into a ticked box
    // again. Both sides must keep the inversion, or the choice would flip with each save and load.
    writeValue(writer, QStringLiteral("showSettingsDialog"), VALUE,
               flagText(!s_windowValues->checkSettingsDontShowAgain()));
    writeValue(writer, QStringLiteral("ShowBarcodeDialog"), VALUE, flagText(!s_windowValues->barcodeDontShowAgain()));
    writeValue(writer, QStringLiteral("FirstVersion"), VALUE, s_windowValues->firstVersion());
}

void GlobalSettings::writeUserSettings(QXmlStreamWriter &writer) const
{
    writePreferredLanguages(writer);
    writeValue(writer, QStringLiteral("HandSide"), SELECTED_VALUE, QString::number(m_ScanningHand));
    // While m_KeptScanChoices is set, its type is saved in place of m_ScanType, so the type active
    // at that moment does not become the user's stored choice.
    const ScanType userScanType = m_KeptScanChoices ? m_KeptScanChoices->type : m_ScanType;
    writeValue(writer, QStringLiteral("ScanType"), SELECTED_VALUE, QString::number(userScanType));
    writeValue(writer, QStringLiteral("ScanVertical"), SELECTED_VALUE, flagText(m_ChJapVertical));
    writeValue(writer, QStringLiteral("Voice"), SELECTED_VALUE, m_Voice.id);
    writeValue(writer, QStringLiteral("VoiceSpeed"), SELECTED_VALUE, QString::number(m_VoiceSpeed));
    writeValue(writer, QStringLiteral("VoiceMinSpeed"), SELECTED_VALUE, QString::number(m_ReadMinSpeed));
    writeValue(writer, QStringLiteral("VoiceMaxSpeed"), SELECTED_VALUE, QString::number(m_ReadMaxSpeed));
    // For the separators only the name is saved. readSeparator finds the choice again by exact
    // comparison, so renaming an available separator makes files saved earlier lose that
    // selection.
    writeValue(writer, QStringLiteral("SelectedClickSeparator"), SELECTED_VALUE, m_ClickSeparator.name);
    writeValue(writer, QStringLiteral("SelectedScanSeparator"), SELECTED_VALUE, m_ScanSeparator.name);
    writeValue(writer, QStringLiteral("SelectedTableSeparator"), SELECTED_VALUE, m_TableSeparator.name);
    writeValue(writer, QStringLiteral("ShowMainWinOnStartup"), VALUE, flagText(m_DontShowMainWindowAgainOnStartup));
    writeValue(writer, QStringLiteral("showQsOnConnect"), VALUE, flagText(m_ShowQsOnConnect));
    writeValue(writer, QStringLiteral("autoUpdate"), VALUE, flagText(m_AutoUpdate));
    writeWindowValues(writer);
    // With windows installed, the check box in the mini window decides, inverted: a ticked
    // don't-show box is saved as "0". Without them the member goes back to the file as it is.
    const bool showScanToApp = s_windowValues ? !s_windowValues->isDontShowExternalAppChecked() : m_ShowScanToAppMsg;
    writeValue(writer, QStringLiteral("showScanToAppMsg"), VALUE, flagText(showScanToApp));
    writeValue(writer, QStringLiteral("widgetSide"), VALUE, flagText(m_WidgetSide));
    writeValue(writer, QStringLiteral("sendStatistics"), VALUE, flagText(m_SendAnonymusStats));
    writeValue(writer, QStringLiteral("isFirstStart"), VALUE, flagText(m_IsFirstStart));
    writeValue(writer, QStringLiteral("isTourCompleated"), VALUE, flagText(m_IsTourCompleated));
    writeValue(writer, QStringLiteral("MiniFormSide"), VALUE, QString::number(m_MiniFormSide));
    writeValue(writer, QStringLiteral("PasteImagePadding"), VALUE, QString::number(m_PasteImagePadding));
    writeValue(writer, QStringLiteral("WirelessState"), VALUE, flagText(m_WirelessState));
    writeValue(writer, QStringLiteral("isEngineHostSelfTestDone"), VALUE, flagText(m_EngineHostSelfTestDone));
    writeValue(writer, QStringLiteral("StatisticsScannerName"), VALUE, m_StatisticsScannerName);
    writeStatistics(writer);
}

// Counters at 0 and counters without a type are left out.
void GlobalSettings::writeStatistics(QXmlStreamWriter &writer) const
{
    writer.writeStartElement(QStringLiteral("Statistics"));
    for (const ScanStatistic &counter : m_ScanStatistics) {
        // Counters at 0 remain in memory after resetStatistics. Leaving them out here means that
        // they are gone after the next start, and a new scan of that kind creates the counter
        // afresh.
        if (counter.type.isEmpty() || counter.count <= 0)
            continue;
        writer.writeEmptyElement(QStringLiteral("Statistic"));
        writer.writeAttribute(QStringLiteral("type"), counter.type);
        writer.writeAttribute(QStringLiteral("langFrom"), counter.langFrom);
        // An empty langTo is how the file expresses that there was no translation; parseStatistic
        // derives hasLangTo from it. A counter with hasLangTo set and langTo "de" is written with
        // "de" and comes back with the flag set.
        writer.writeAttribute(QStringLiteral("langTo"), counter.hasLangTo ? counter.langTo : QString());
        writer.writeAttribute(QStringLiteral("isSayAloud"), flagText(counter.isSayAloud));
        writer.writeAttribute(QStringLiteral("count"), QString::number(counter.count));
    }
    writer.writeEndElement();
}
