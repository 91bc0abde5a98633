// The mini window's language menus, its read-aloud requests (through the
// speech controller and through the speech proxy), the availability of
// reading aloud, and the scan events it reports.

#include "miniwindow/MiniMasterForm.h"

#include "app/QApp.h"
#include "engine/ProcessedImageData.h"
#include "miniwindow/MiniInterface.h"
#include "miniwindow/MiniUiRef.h"
#include "miniwindow/MiniWindowLog.h"
#include "services/Statistics.h"
#include "services/UsageEvents.h"
#include "settings/GlobalSettings.h"
#include "speech/ProxyReadAloud.h"
#include "widgets/ButtonMenuFit.h"
#include "widgets/QResizePB.h"
#include "widgets/Repolish.h"

#include <QAction>
#include <QMenu>
#include <QMutexLocker>

#include <algorithm>

namespace {

// The OCR language without speech and translation.
const QString kNoSpeechLanguage = QStringLiteral("CMC7");

// Fills the button's menu (made on first use) with one action per
// language, in list order, its data the index; each action calls slot.
template <typename Language>
void fillLanguageMenu(QPushButton *button, const QList<Language> &languages, MiniMasterForm *controller,
                      void (MiniMasterForm::*slot)())
{
    // An empty list returns before the clear, so a menu filled earlier keeps its actions.
    if (languages.isEmpty())
        return;
    QMenu *menu = button->menu();
    // The menu is made and fitted once per button; later calls refill the same object.
    if (!menu) {
        menu = new QMenu(button);
        ButtonMenuFit::attach(menu, button);
        button->setMenu(menu);
    }
    // Without the clear a second fill would list each language twice. QMenu deletes the old
    // actions it owns, and their connections go with them.
    menu->clear();
    const QString interfaceLanguage = QApp::getCurrentLanguage();
    for (int i = 0; i < languages.size(); ++i) {
        QAction *action = menu->addAction(languages.at(i).getTr(interfaceLanguage).name);
        // The index holds only for the list as it is ordered now: a list sorted again needs its
        // menu refilled, or an action would pick whatever language has moved to that place.
        action->setData(i);
        QObject::connect(action, &QAction::triggered, controller, slot);
    }
}

} // namespace

QString checkVoicefield(QtSpeech_v1::QtSpeech::VoiceName voice)
{
    return ProxyReadAloud::proxyVoice(voice);
}

void MiniMasterForm::setTranslationLanguages(QList<LanguageMeta> &languages)
{
    // A caller may pass the member itself to have it sorted again; the copy is then skipped. Any
    // other list is copied, so the caller's own order stays as it was.
    if (&languages != &m_translationLanguages)
        m_translationLanguages = languages;
    // Sorting comes before the fill because the actions store positions in this list.
    std::sort(m_translationLanguages.begin(), m_translationLanguages.end(),
              PtrLengLessByLang{QApp::getCurrentLanguage()});
    setTranslationLanguagesList();
}

void MiniMasterForm::setTranslationLanguagesList()
{
    fillLanguageMenu(m_uiRef->pbDestLanguage, m_translationLanguages, this, &MiniMasterForm::onLanguageMetaAction);
}

void MiniMasterForm::onLanguageMetaAction()
{
    // If the call did not come from an action's signal, the cast gives null and the current choice
    // stays.
    const auto *action = qobject_cast<const QAction *>(sender());
    if (action)
        setTranslationLanguage(m_translationLanguages.value(action->data().toInt()));
}

void MiniMasterForm::setScanningLanguages(QList<EngineLanguageMeta> &languages)
{
    if (&languages != &m_scanningLanguages)
        m_scanningLanguages = languages;
    std::sort(m_scanningLanguages.begin(), m_scanningLanguages.end(), PtrLengLessByLang{QApp::getCurrentLanguage()});
    setScanningLanguages();
}

void MiniMasterForm::setScanningLanguages()
{
    fillLanguageMenu(m_uiRef->pbLangMenu, m_scanningLanguages, this, &MiniMasterForm::onEngineLanguageMetaAction);
}

void MiniMasterForm::onEngineLanguageMetaAction()
{
    const auto *action = qobject_cast<const QAction *>(sender());
    // For a position past the end value() returns a default-made language instead of reading
    // outside the list.
    if (action)
        setScanningLanguage(m_scanningLanguages.value(action->data().toInt()));
}

// Only a real change is stored and makes the current result be set again; the button text, its
// placing and the header are refreshed even for the same language, since their words also depend
// on the interface language.
void MiniMasterForm::setTranslationLanguage(LanguageMeta language)
{
    if (language != m_translationLanguage) {
        m_translationLanguage = language;
        // Member and settings both hold the new language before the current result is set again
        // below.
        QApp::getSettings()->setPreferredTranslationLanguage(m_translationLanguage);
        if (m_currentData)
            setProcessedImageData(m_currentData, true, true);
    }
    m_uiRef->pbDestLanguage->setText(m_translationLanguage.getTr(QApp::getCurrentLanguage()).name);
    m_ui->placeTargetLanguage();
    setActionText();
}

// Stores a changed OCR language, then brings the speech and translation controls in line with it.
// An ordinary language ends at the early return with speech enabled; the one without speech goes
// on to switch off both reading aloud and translation.
void MiniMasterForm::setScanningLanguage(EngineLanguageMeta language)
{
    MiniUiRef &ui = *m_uiRef;
    if (language != m_scanningLanguage) {
        m_scanningLanguage = language;
        QApp::getSettings()->setPreferredLanguage(m_scanningLanguage);
    }
    ui.pbLangMenu->setText(language.getTr(QApp::getCurrentLanguage()).name);
    setActionText();
    if (language.id != kNoSpeechLanguage) {
        ui.pbSayOutAloud->setEnabled(true);
        setAlert();
        return;
    }
    ui.pbSayOutAloud->setEnabled(false);
    m_isTtsActive = false;
    setIsTtsActive(m_isTtsActive);
    ui.pbShowTranslation->setEnabled(false);
    if (m_isTranslationActive)
        setIsTranslationActive(false);
    // The mark goes with the disabled switch, as in MiniScannerIndicators::showHeader, which sets
    // "urgent" to the opposite of enabled.
    setStyleProperty(ui.pbShowTranslation, "urgent", true);
    setAlert();
}

void MiniMasterForm::ocrLanguageChanged(EngineLanguageMeta language)
{
    setScanningLanguage(language);
    setActionText();
}

void MiniMasterForm::OnFeatureAvailabilityChanged(Features availableFeature)
{
    // The lock is held to the end of the function, so it covers the alert and the button update
    // together.
    QMutexLocker locker(&m_help.alertLock());
    setAlert();
    enableReadAloudIfAvailable(availableFeature);
}

// Reading aloud needs the internet; the OCR language without speech keeps
// the button as its choice left it (disabled).
void MiniMasterForm::enableReadAloudIfAvailable(Features features)
{
    if (!features.testFlag(FEATURE_INTERNET))
        m_uiRef->pbSayOutAloud->setEnabled(false);
    else if (m_scanningLanguage.id != kNoSpeechLanguage)
        m_uiRef->pbSayOutAloud->setEnabled(true);
}

void MiniMasterForm::sayAloudCompleted()
{
    qCDebug(lcMiniWindow) << "MiniMasterForm::sayAloudCompleted";
    // The features are read afresh, so a connection lost during the reading leaves the button
    // disabled.
    enableReadAloudIfAvailable(QApp::getSettings()->getAvailableFeatures());
}

// Takes back a pressed read-aloud state. The flag is cleared before the signal goes out, so a
// second failure report, even one raised by a receiver, returns at once.
void MiniMasterForm::readAloudFailed()
{
    if (!m_readAloudPressed)
        return;
    m_readAloudPressed = false;
    // setChecked emits toggled but not clicked, so the two click handlers below do not run from
    // here.
    m_uiRef->pbSayOutAloud->setChecked(false);
    m_uiRef->pbSayOutAloudTranslation->setChecked(false);
    emit readAloudFromMiniFormPressed(false);
}

void MiniMasterForm::sayOutLoad(QSharedPointer<ProcessedImageData> source, bool isTranslation)
{
    if (!source)
        return;
    LanguageMeta target;
    if (m_isTranslationActive) {
        target = QApp::getSettings()->getTranslateTo();
    } else {
        // The request takes a LanguageMeta, so the scan's engine language is carried over field by
        // field when no translation is active.
        const EngineLanguageMeta scanned = m_currentData->getScanLanguage();
        target = LanguageMeta(scanned.id, scanned.name, scanned.shortName, scanned.tts, scanned.ttsIds);
    }
    emit sayAloudOCR(DataReq(m_currentData, target, isTranslation));
}

void MiniMasterForm::readThroughProxy(const QString &text, const QString &language)
{
    // A worker set on the form goes first; the application's own is the fallback. Without an
    // application object the pointer stays null and is passed on as such.
    HttpRequestWorker *worker = m_speechProxy;
    if (!worker && QApp::getInstance())
        worker = QApp::getInstance()->getHttpRequestWorker();
    ProxyReadAloud::read(worker, QApp::getSettings(), text, language);
}

void MiniMasterForm::on_pbSayOutAloud_clicked(bool checked)
{
    // The pressed state, the twin button and the signal are handled for both on and off, and also
    // without a scan; only the reading and its statistics need a current result.
    m_readAloudPressed = checked;
    m_uiRef->pbSayOutAloudTranslation->setChecked(checked);
    emit readAloudFromMiniFormPressed(checked);
    if (!checked || !m_currentData)
        return;
    readThroughProxy(m_currentData->get_Text(), m_currentData->getScanLanguage().id);
    // The three flags say: with speech, speech not of the translation, no translation.
    sendScanStatistics(QStringLiteral("scan"), Statistics::ScanTypeEnumToString(m_currentData->getScanType()),
                       targetOfStatistics(), true, false, false);
}

void MiniMasterForm::on_pbSayOutAloudTranslation_clicked(bool checked)
{
    m_readAloudPressed = checked;
    m_uiRef->pbSayOutAloud->setChecked(checked);
    emit readAloudFromMiniFormPressed(checked);
    if (!checked || !m_currentData)
        return;
    // Here the translated text goes out with the target language's id, whereas the other button
    // sends the scanned text with the language of the scan.
    readThroughProxy(plainTranslatedText(), m_translationLanguage.id);
    sendScanStatistics(QStringLiteral("scan"), Statistics::ScanTypeEnumToString(m_currentData->getScanType()),
                       targetOfStatistics(), true, true, true);
}

void MiniMasterForm::on_readAloudDropDownMenuButtonPressed(bool flag)
{
    m_readAloudPressed = flag;
    m_uiRef->pbSayOutAloud->setChecked(flag);
    m_uiRef->pbSayOutAloudTranslation->setChecked(flag);
    // Switching off ends here without readAloudFromMiniFormPressed; switching on reaches that
    // signal through the click handler called below.
    if (!flag || !m_currentData)
        return;
    if (QApp::getSettings()->translationActive())
        on_pbSayOutAloudTranslation_clicked(true);
    else
        on_pbSayOutAloud_clicked(true);
}

// Despite its name it returns no answer: it reads the current result aloud if reading is pressed,
// and otherwise only reports the scan.
void MiniMasterForm::isTTSNeeded()
{
    if (!m_currentData)
        return;
    bool translationOn = false;
    QApp::getSettings()->getTranslationActivation(translationOn);
    if (m_readAloudPressed) {
        if (translationOn)
            on_pbSayOutAloudTranslation_clicked(true);
        else
            on_pbSayOutAloud_clicked(true);
        // The click handler has sent the scan event with its speech flags; going on would count
        // the same scan a second time.
        return;
    }
    sendScanStatistics(QStringLiteral("scan"), Statistics::ScanTypeEnumToString(m_currentData->getScanType()),
                       targetOfStatistics(), false, false, translationOn);
}

void MiniMasterForm::sendScanStatistics(QString category, QString action, QString target, bool withSpeech,
                                        bool speechOfTranslation, bool withTranslation)
{
    // The values go in by position, the three flags last, in the order speech, speech of the
    // translation, translation. The translated text is passed along whatever those flags say.
    const UsageEvents::Scan scan{m_currentData, m_translationLanguage.id, plainTranslatedText(), target,
                                 m_indicators.connectionType(), QStringLiteral("sleeve"), withSpeech, speechOfTranslation,
                                 withTranslation};
    UsageEvents::sendScanEvent(scan, QApp::getSettings(), category, action);
}
