/*
 * Tests the preferences window against real settings: a choice in a control must reach
 * GlobalSettings, a value the settings announce must appear in the control, and page visits,
 * setting changes and support requests must be sent as usage events. The settings are loaded once
 * and shared, while each test builds its own PreferencesForm; where a test needs them joined,
 * wire() connects the two and fill() loads the lists. init() puts an observer on Statistics that
 * collects events in m_events, and cleanup() removes it. The later tests switch language or
 * direction on a live window and measure widgets or grabbed pixels; they set these program-wide
 * states back themselves.
 */
#include "app/QApp.h"
#include "engine/EngineCodes.h"
#include "engine/ProcessedImageData.h"
#include "engine/ScannerEngine.h"
#include "preferences/PreferencesForm.h"
#include "services/Statistics.h"
#include "settings/GlobalSettings.h"
#include "speech/QtSpeech.h"
#include "support/DefaultSettings.h"
#include "support/FakeAutostart.h"
#include "support/FakeTranslator.h"
#include "support/FormPart.h"
#include "support/PostedEvents.h"
#include "support/RecordingLinkOpener.h"
#include "support/ScopedPlatformObject.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QScreen>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A user action or a settings announcement, and what must follow from it.
using Step = std::function<void(PreferencesForm &, GlobalSettings &)>;
using Check = std::function<bool(PreferencesForm &, GlobalSettings &)>;

// The settings half of the application object's wiring of the window.
void wire(PreferencesForm &form, GlobalSettings &settings)
{
    // Connections by text let one table hold signals with quite different arguments. The form's
    // signals lead to setters of the settings, and the settings' change signals lead back to the
    // form.
    const struct {
        const QObject *sender;
        const char *signal;
        const QObject *receiver;
        const char *slot;
    } connections[] = {
        {&settings, SIGNAL(OnMiniFormSideChange(WidgetSide)), &form, SLOT(MiniFormSideChanged(WidgetSide))},
        {&form, SIGNAL(reqStartOnStartupState(bool &)), &settings, SLOT(getStartOnStartup(bool &))},
        {&form, SIGNAL(onStartOnStartupState(bool)), &settings, SLOT(setStartOnStartup(bool))},
        {&form, SIGNAL(reqLocal(QLocale &)), &settings, SLOT(getLocale(QLocale &))},
        {&form, SIGNAL(interfaceLanguageSelectionChanged(QLocale)), &settings, SLOT(setLocale(QLocale))},
        {&form, SIGNAL(readVoiceSelectionChanged(QtSpeech::VoiceName)), &settings, SLOT(setVoice(QtSpeech::VoiceName))},
        {&form, SIGNAL(readVoiceSpeedSelectionChanged(int)), &settings, SLOT(setVoiceSpeed(int))},
        {&form, SIGNAL(separatorClickSelectionChanged(separatorOption)), &settings,
         SLOT(setClickSeperator(separatorOption))},
        {&form, SIGNAL(separatorScanSelectionChanged(separatorOption)), &settings,
         SLOT(setScanSeperator(separatorOption))},
        {&form, SIGNAL(separatorTableSelectionChanged(separatorOption)), &settings,
         SLOT(setTableSeperator(separatorOption))},
        {&form, SIGNAL(scanningHandSelectionChanged(HandSide)), &settings, SLOT(setScanningHand(HandSide))},
        {&form, SIGNAL(reqSendAnonymusStats(bool &)), &settings, SLOT(getSendAnonymusStats(bool &))},
        {&form, SIGNAL(onSendAnonymusStatsChanged(bool)), &settings, SLOT(setSendAnonymusStats(bool))},
        {&settings, SIGNAL(sendAnonymusStatsChanged(bool)), &form, SLOT(setSendAnonymusStats(bool))},
        {&settings, SIGNAL(startOnStartupChanged(bool)), &form, SLOT(setStartOnStartup(bool))},
        {&settings, SIGNAL(scanningHandChanged(HandSide)), &form, SLOT(setScaningHand(HandSide))},
        {&settings, SIGNAL(voiceChanged(QtSpeech::VoiceName)), &form, SLOT(setReadVoice(QtSpeech::VoiceName))},
        {&settings, SIGNAL(voiceSpeedChanged(int)), &form, SLOT(setReadVoiceSpeed(int))},
        {&settings, SIGNAL(localeChanged(QLocale &)), &form, SLOT(setInterfaceLanguage(QLocale &))},
        {&settings, SIGNAL(seperatorClickChanged(separatorOption &)), &form, SLOT(setSeperatorClick(separatorOption &))},
        {&settings, SIGNAL(seperatorScanChanged(separatorOption &)), &form, SLOT(setSeperatorScan(separatorOption &))},
        {&settings, SIGNAL(seperatorTableChanged(separatorOption &)), &form, SLOT(setSeperatorTable(separatorOption &))},
    };
    // Signatures given as text are matched only at run time. A mismatch stops the whole run here,
    // since a connection that is missing would otherwise show up as a control that does not
    // follow.
    for (const auto &c : connections) {
        if (!QObject::connect(c.sender, c.signal, c.receiver, c.slot))
            qFatal("cannot connect %s to %s", c.signal, c.slot);
    }
}

// The start-up filling, as the application object does it.
void fill(PreferencesForm &form, GlobalSettings &settings)
{
    // The three separator lists offer the same choices but stand for three separate settings.
    QList<separatorOption> separators = settings.getAvailableSeparators();
    form.setSeperatorsClick(separators);
    form.setSeperatorsScan(separators);
    form.setSeperatorsTable(separators);
    QList<LocaleTrans> locales = settings.getAvailableLocales();
    form.setInterfaceLanguages(locales);
    // The range has to be in place before a speed is shown, because a slider clamps a value to the
    // range it has at that moment.
    form.setReadVoiceSpeedRange(settings.getReadMinSpeedChanged(), settings.getReadMaxSpeedChanged());
    QList<QtSpeech::VoiceName> voices = QtSpeech_v1::QtSpeech::voices();
    form.setReadVoices(voices);
}

// The entry of a list after its current one, round.
Step chooseNext(const char *list)
{
    // The name is captured as a pointer and used when the step runs, so it has to be a string
    // literal or otherwise outlive the test row.
    return [list](PreferencesForm &form, GlobalSettings &) {
        QComboBox *box = formPart<QComboBox>(form, list);
        // The index goes round: in a list of three, index 2 is followed by (2 + 1) % 3 = 0. The
        // list must not be empty, and with a single entry the step would change nothing.
        box->setCurrentIndex((box->currentIndex() + 1) % box->count());
    };
}

QString separatorName(const separatorOption &separator)
{
    return separator.name;
}

// The settings' separator and the list's current entry name the same choice.
template<separatorOption (GlobalSettings::*get)(separatorOption &) const>
Check separatorShown(const char *list)
{
    // The getter is a template argument, so one function serves the three separator settings. The
    // entries carry the whole separatorOption as their data, and the comparison goes by its name.
    return [list](PreferencesForm &form, GlobalSettings &settings) {
        separatorOption stored;
        (settings.*get)(stored);
        return formPart<QComboBox>(form, list)->currentData().value<separatorOption>().name == separatorName(stored);
    };
}

// The settings get another separator than the one they hold.
template<void (GlobalSettings::*set)(const separatorOption &), separatorOption (GlobalSettings::*get)(separatorOption &) const>
Step announceOtherSeparator()
{
    // Takes the first available separator that is not the same choice as the current one and stops
    // there, so the settings announce one change. If no separator differs, nothing is set.
    return [](PreferencesForm &, GlobalSettings &settings) {
        separatorOption current;
        (settings.*get)(current);
        const QList<separatorOption> all = settings.getAvailableSeparators();
        for (const separatorOption &option : all) {
            if (!option.sameChoice(current)) {
                (settings.*set)(option);
                return;
            }
        }
    };
}

// The verdict is cast to the enum as it is, which lets a row pass a number such as 8 that has no
// hint of its own. Without images the item carries text and verdict only.
QSharedPointer<ProcessedImageData> makeItem(int verdict, const QString &text, bool withImages)
{
    auto item = QSharedPointer<ProcessedImageData>::create();
    item->set_Text(&text);
    item->set_ScanCorrection(static_cast<enumValidationResultStatus>(verdict));
    if (withImages) {
        // 40 x 8 = 320 bytes of the same grey value, enough for both pictures: the two calls below
        // name the same two dimensions in opposite order.
        const QByteArray strip(40 * 8, char(0x80));
        item->set_RawImage(&strip, 8, 40);
        item->set_ProcessedImage(&strip, 40, 8);
    }
    return item;
}

// Closes the first message box that shows up and keeps its text.
class MessageBoxCloser : public QObject
{
public:
    MessageBoxCloser()
    {
        // A modal message box runs an event loop of its own and holds up the code that opened it,
        // so the test cannot close it in its next line. A timer still fires inside that loop; it
        // looks through the top-level windows every 20 ms and accepts the box it finds.
        connect(&m_poll, &QTimer::timeout, this, [this] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            for (QWidget *window : windows) {
                auto *box = qobject_cast<QMessageBox *>(window);
                if (box && box->isVisible()) {
                    m_text = box->text();
                    box->accept();
                }
            }
        });
        m_poll.start(20);
    }
    // Empty as long as no box has appeared, which is what a test that expects no message compares
    // with.
    QString text() const { return m_text; }

private:
    QTimer m_poll;
    QString m_text;
};

struct StatisticsEvent {
    QString type;
    QString subtype;
    QJsonObject payload;
};

} // namespace

// Test data columns keep their values as QVariant, so both function types have to be declared as
// metatypes before a row can hold them.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Check)

// The settings window mirrors the settings both ways, reports page visits
// and setting changes as usage events, shows practice scans and offers the
// tour, the help centre and the support page.
class TestPreferencesForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    // First: the language list's "first change after start-up" is
    // program-wide.
    void languageChoiceEvents();
    void controlFollowsSettings_data();
    void controlFollowsSettings();
    void handClickSendsSettingsEvent();
    void opensCentredOnScreen();
    void updateBoxReportsOnlyClicks();
    void speedPulledIntoRange();
    void pageVisits_data();
    void pageVisits();
    void practicePage_data();
    void practicePage();
    void practiceKeepsPictureWhenAbsent();
    void practiceGuideShowsNewestItem();
    void helpLinks_data();
    void helpLinks();
    void tourButton_data();
    void tourButton();
    void versions();
    void closingShowsMiniWindow_data();
    void closingShowsMiniWindow();
    void changeScanner();
    void errorList();
    void headerDrag();
    void headerFollowsDirection();
    void helpPageFitsLongerLanguage();
    void columnsShareStartEdge_data();
    void columnsShareStartEdge();
    void voiceNameFits_data();
    void voiceNameFits();
    void separatorRowsKeepWidth();
    void titleClearsTheTabs_data();
    void titleClearsTheTabs();

private:
    void recordEvents();
    QStringList eventNames(const QString &type, const QString &subtype) const;

    QTemporaryDir m_programDir;
    std::unique_ptr<DefaultSettings> m_settings;
    // Stands in for the platform's autostart object while the test object lives, so the "start at
    // login" row does not go to the platform's own. It is declared before m_autostartInstalled,
    // which refers to it and is destroyed first.
    FakeAutostart m_autostart;
    const ScopedPlatformObject<Autostart> m_autostartInstalled{m_autostart};
    // Filled by the observer in the order the events are sent. init() empties it, and a test
    // clears it again where its own preparation may have sent events that do not count.
    QList<StatisticsEvent> m_events;
};

void TestPreferencesForm::initTestCase()
{
    // The interface languages are those with a translation file in the
    // program's folder.
    QVERIFY(m_programDir.isValid());
    // Empty files are enough: the settings list a language by the presence of its file, as the
    // check of getAvailableLocales() below confirms.
    for (const char *locale : {"en_US", "de_DE", "he_IL"}) {
        QFile file(m_programDir.filePath(QStringLiteral("kavri_%1.qm").arg(QLatin1String(locale))));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Set before the settings are loaded and their languages are initialised, so the translation
    // files are looked for in the temporary folder.
    GlobalSettings::s_ApplicationPath = m_programDir.path();
    m_settings = std::make_unique<DefaultSettings>();
    QVERIFY(m_settings->load());
    m_settings->get()->initLanguage();
    // With one language or one voice, "the next entry" would be the entry already chosen, and the
    // tests that switch would prove nothing.
    QVERIFY(m_settings->get()->getAvailableLocales().size() > 1);
    QVERIFY(QtSpeech_v1::QtSpeech::voices().size() > 1);
}

void TestPreferencesForm::init()
{
    m_events.clear();
    recordEvents();
}

void TestPreferencesForm::cleanup()
{
    // An empty function takes the observer away, so nothing sent between two tests is added to
    // m_events.
    Statistics::getInstance()->setObserver({});
}

void TestPreferencesForm::cleanupTestCase()
{
    m_settings.reset();
}

void TestPreferencesForm::recordEvents()
{
    Statistics::getInstance()->setObserver([this](const QJsonObject &payload, const QString &type, const QString &subtype) {
        // The braces follow the field order of StatisticsEvent, with the type first, and not the
        // order of the observer's arguments, where the payload comes first.
        m_events.append({type, subtype, payload});
    });
}

// Gives the payloads of the recorded events of one type and subtype, in the order they were sent.
// As compact JSON they can be compared as plain strings: a QJsonObject keeps its keys sorted, so
// equal payloads give equal text.
QStringList TestPreferencesForm::eventNames(const QString &type, const QString &subtype) const
{
    QStringList names;
    for (const StatisticsEvent &event : m_events) {
        if (event.type == type && event.subtype == subtype)
            names.append(QJsonDocument(event.payload).toJson(QJsonDocument::Compact));
    }
    return names;
}

void TestPreferencesForm::languageChoiceEvents()
{
    GlobalSettings &settings = *m_settings->get();
    PreferencesForm form;
    // Wired before it is filled, the other way round from controlFollowsSettings(): a choice sent
    // while the lists are being filled would be counted, and the count has to be 0 afterwards.
    wire(form, settings);
    QSignalSpy chosen(&form, &PreferencesForm::interfaceLanguageSelectionChanged);
    fill(form, settings);
    QLocale current;
    settings.getLocale(current);
    QComboBox *list = formPart<QComboBox>(form, "cmbInterfaceLanguage");
    QCOMPARE(list->currentData().value<LocaleTrans>().locale.name(), current.name());
    QCOMPARE(chosen.count(), 0);

    // The first choice reaches the settings like any other, but it is not reported as a usage
    // event. The second one, below, is.
    chooseNext("cmbInterfaceLanguage")(form, settings);
    QCOMPARE(chosen.count(), 1);
    QVERIFY(eventNames(QStringLiteral("settings"), QStringLiteral("modify")).isEmpty());

    chooseNext("cmbInterfaceLanguage")(form, settings);
    QCOMPARE(chosen.count(), 2);
    const QList<StatisticsEvent> events = m_events;
    // Counts events of every type, so the two choices together may send nothing besides this one
    // settings event.
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.constFirst().type, QStringLiteral("settings"));
    QCOMPARE(events.constFirst().subtype, QStringLiteral("modify"));
    const QString sent = QJsonDocument(events.constFirst().payload).toJson(QJsonDocument::Compact);
    QVERIFY2(sent.contains(list->currentData().value<LocaleTrans>().locale.name()), qPrintable(sent));
    settings.getLocale(current);
    QCOMPARE(current.name(), list->currentData().value<LocaleTrans>().locale.name());

    // A rebuild of the list (a language change) reports nothing and shows
    // the current language again.
    QList<LocaleTrans> locales = settings.getAvailableLocales();
    form.setInterfaceLanguages(locales);
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(list->currentData().value<LocaleTrans>().locale.name(), current.name());
}

// Each row is four functions that run in order: choose works a control, stored compares the
// control with the settings, announce changes the setting, and shown compares again. In these rows
// stored and shown are the same comparison, which looks at both sides and so serves either
// direction.
void TestPreferencesForm::controlFollowsSettings_data()
{
    QTest::addColumn<Step>("choose");
    QTest::addColumn<Check>("stored");
    QTest::addColumn<Step>("announce");
    QTest::addColumn<Check>("shown");

    // Both buttons are looked at, so two checked buttons fail the comparison just as none would.
    const Check handShown = [](PreferencesForm &form, GlobalSettings &settings) {
        HandSide hand = HAND_RIGHT;
        settings.getScanningHand(hand);
        return formPart<QPushButton>(form, "pbLeftHanded")->isChecked() == (hand == HAND_LEFT)
            && formPart<QPushButton>(form, "pbRightHanded")->isChecked() == (hand == HAND_RIGHT);
    };
    QTest::newRow("left hand") << Step([](PreferencesForm &form, GlobalSettings &) {
        formPart<QPushButton>(form, "pbLeftHanded")->click();
    }) << handShown << Step([](PreferencesForm &, GlobalSettings &settings) { settings.setScanningHand(HAND_RIGHT); })
                               << handShown;
    QTest::newRow("right hand") << Step([](PreferencesForm &form, GlobalSettings &) {
        formPart<QPushButton>(form, "pbRightHanded")->click();
    }) << handShown << Step([](PreferencesForm &, GlobalSettings &settings) { settings.setScanningHand(HAND_LEFT); })
                                << handShown;

    const Check speedShown = [](PreferencesForm &form, GlobalSettings &settings) {
        int speed = 0;
        return formPart<QSlider>(form, "horizontalSlider")->value() == settings.getVoiceSpeed(speed);
    };
    QTest::newRow("reading speed") << Step([](PreferencesForm &form, GlobalSettings &) {
        QSlider *slider = formPart<QSlider>(form, "horizontalSlider");
        // triggerAction() moves the slider by one step as a key press does. At the maximum it goes
        // down, since a step up would change nothing there.
        slider->triggerAction(slider->value() < slider->maximum() ? QSlider::SliderSingleStepAdd
                                                                  : QSlider::SliderSingleStepSub);
    }) << speedShown << Step([](PreferencesForm &, GlobalSettings &settings) {
        int speed = 0;
        // Either value differs from the current one when it is set: 3 if the speed is -2, and -2
        // if it is anything else.
        settings.setVoiceSpeed(settings.getVoiceSpeed(speed) == -2 ? 3 : -2);
    }) << speedShown;

    const Check voiceShown = [](PreferencesForm &form, GlobalSettings &settings) {
        QtSpeech::VoiceName voice;
        settings.getVoice(voice);
        return formPart<QComboBox>(form, "cmbReadVoice")->currentData().value<QtSpeech::VoiceName>() == voice;
    };
    QTest::newRow("voice") << chooseNext("cmbReadVoice") << voiceShown << Step([](PreferencesForm &, GlobalSettings &settings) {
        QtSpeech::VoiceName current;
        settings.getVoice(current);
        const QList<QtSpeech::VoiceName> voices = QtSpeech_v1::QtSpeech::voices();
        // If the first voice is the current one the last is taken, otherwise the first, so the
        // voice changes whenever there is more than one.
        settings.setVoice(voices.constFirst() == current ? voices.constLast() : voices.constFirst());
    }) << voiceShown;

    QTest::newRow("insert after scan")
        << chooseNext("cmbInsertAfterScan") << separatorShown<&GlobalSettings::getScanSeperator>("cmbInsertAfterScan")
        << announceOtherSeparator<&GlobalSettings::setScanSeperator, &GlobalSettings::getScanSeperator>()
        << separatorShown<&GlobalSettings::getScanSeperator>("cmbInsertAfterScan");
    QTest::newRow("insert on device click")
        << chooseNext("cmbInsertOnDeviceClick")
        << separatorShown<&GlobalSettings::getClickSeperator>("cmbInsertOnDeviceClick")
        << announceOtherSeparator<&GlobalSettings::setClickSeperator, &GlobalSettings::getClickSeperator>()
        << separatorShown<&GlobalSettings::getClickSeperator>("cmbInsertOnDeviceClick");
    QTest::newRow("insert between cells")
        << chooseNext("cmbInsertOnTableSep")
        << separatorShown<&GlobalSettings::getTableSeperator>("cmbInsertOnTableSep")
        << announceOtherSeparator<&GlobalSettings::setTableSeperator, &GlobalSettings::getTableSeperator>()
        << separatorShown<&GlobalSettings::getTableSeperator>("cmbInsertOnTableSep");

    const Check localeShown = [](PreferencesForm &form, GlobalSettings &settings) {
        QLocale locale;
        settings.getLocale(locale);
        return formPart<QComboBox>(form, "cmbInterfaceLanguage")->currentData().value<LocaleTrans>().locale.name()
            == locale.name();
    };
    QTest::newRow("interface language") << chooseNext("cmbInterfaceLanguage") << localeShown
                                        << Step([](PreferencesForm &, GlobalSettings &settings) {
                                               QLocale current;
                                               settings.getLocale(current);
                                               const QList<LocaleTrans> all = settings.getAvailableLocales();
                                               // The same pick as for the voices: the last language
                                               // if the first is current, otherwise the first.
                                               // Languages are compared by locale name.
                                               settings.setLocale(all.constFirst().locale.name() == current.name()
                                                                      ? all.constLast().locale
                                                                      : all.constFirst().locale);
                                           })
                                        << localeShown;

    const Check sideShown = [](PreferencesForm &form, GlobalSettings &settings) {
        const bool right = settings.getMiniFormSide() == WIDGET_SIDE_RIGHT;
        return formPart<QRadioButton>(form, "rbWidgetRight")->isChecked() == right
            && formPart<QRadioButton>(form, "rbWidgetLeft")->isChecked() == !right;
    };
    QTest::newRow("widget side") << Step([](PreferencesForm &form, GlobalSettings &settings) {
        // Clicks the button of the side that is not chosen, as a click on a radio button that is
        // already checked leaves it as it is.
        formPart<QRadioButton>(form, settings.getMiniFormSide() == WIDGET_SIDE_RIGHT ? "rbWidgetLeft" : "rbWidgetRight")->click();
    }) << sideShown << Step([](PreferencesForm &, GlobalSettings &settings) {
        settings.setMiniFormSide(settings.getMiniFormSide() == WIDGET_SIDE_RIGHT ? WIDGET_SIDE_LEFT : WIDGET_SIDE_RIGHT);
    }) << sideShown;

    // Builds the comparison for one check box and the getter that belongs to it. Both are captured
    // by value, because the check runs long after the row was made.
    const auto boxShown = [](const char *box, bool (GlobalSettings::*get)(bool &) const) {
        return Check([box, get](PreferencesForm &form, GlobalSettings &settings) {
            bool value = false;
            return formPart<QCheckBox>(form, box)->isChecked() == (settings.*get)(value);
        });
    };
    // Sets the opposite of the current value, so the setting changes whatever an earlier row left
    // in it.
    const auto announceToggled = [](void (GlobalSettings::*set)(bool), bool (GlobalSettings::*get)(bool &) const) {
        return Step([set, get](PreferencesForm &, GlobalSettings &settings) {
            bool value = false;
            (settings.*set)(!(settings.*get)(value));
        });
    };
    QTest::newRow("start at login")
        << Step([](PreferencesForm &form, GlobalSettings &) { formPart<QCheckBox>(form, "cbRunSoftwareOnStartup")->click(); })
        << boxShown("cbRunSoftwareOnStartup", &GlobalSettings::getStartOnStartup)
        << announceToggled(&GlobalSettings::setStartOnStartup, &GlobalSettings::getStartOnStartup)
        << boxShown("cbRunSoftwareOnStartup", &GlobalSettings::getStartOnStartup);
    QTest::newRow("usage statistics")
        << Step([](PreferencesForm &form, GlobalSettings &) { formPart<QCheckBox>(form, "cbSendAnonymusStats")->click(); })
        << boxShown("cbSendAnonymusStats", &GlobalSettings::getSendAnonymusStats)
        << announceToggled(&GlobalSettings::setSendAnonymusStats, &GlobalSettings::getSendAnonymusStats)
        << boxShown("cbSendAnonymusStats", &GlobalSettings::getSendAnonymusStats);
}

// A user's choice reaches the settings; a value the settings announce is
// shown. Each row starts from the controls showing the settings.
void TestPreferencesForm::controlFollowsSettings()
{
    QFETCH(Step, choose);
    QFETCH(Check, stored);
    QFETCH(Step, announce);
    QFETCH(Check, shown);
    GlobalSettings &settings = *m_settings->get();
    PreferencesForm form;
    // Filled before it is wired, so nothing the lists send while they are being filled can
    // overwrite the shared settings.
    fill(form, settings);
    wire(form, settings);
    // Filling loads the choices but not which of them is current. This call has the settings
    // announce their values, so that the controls show them before the first check.
    settings.initSubscribers();
    form.show();
    QVERIFY(stored(form, settings));

    // Both values are checked against the other side, so a setting that
    // did not move would pass only if the control did not move either.
    choose(form, settings);
    QVERIFY(stored(form, settings));
    announce(form, settings);
    QVERIFY(shown(form, settings));
}

// Centred at the size it shows with, not at a new window's default size.
void TestPreferencesForm::opensCentredOnScreen()
{
    PreferencesForm form;
    form.show();
    QCOMPARE(form.geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
}

void TestPreferencesForm::handClickSendsSettingsEvent()
{
    GlobalSettings &settings = *m_settings->get();
    PreferencesForm form;
    wire(form, settings);
    // Goes through wire() to the form, so the left button is checked before the click. What was
    // sent up to here is cleared two lines down and does not count.
    settings.setScanningHand(HAND_LEFT);
    QSignalSpy chosen(&form, &PreferencesForm::scanningHandSelectionChanged);
    m_events.clear();

    // The hand already chosen: its button stays checked, the event still
    // goes out.
    formPart<QPushButton>(form, "pbLeftHanded")->click();
    QVERIFY(formPart<QPushButton>(form, "pbLeftHanded")->isChecked());
    QVERIFY(!formPart<QPushButton>(form, "pbRightHanded")->isChecked());
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(m_events.size(), 1);
    QCOMPARE(m_events.constFirst().type, QStringLiteral("settings"));
    QCOMPARE(m_events.constFirst().subtype, QStringLiteral("modify"));
    QLocale locale;
    settings.getLocale(locale);
    // The expected payload is built by Statistics itself from the current locale and the hand, so
    // the test does not repeat the event's layout.
    QCOMPARE(m_events.constFirst().payload,
             Statistics::getInstance()->createSettingsEvent(locale.name(), QStringLiteral("left")));
}

void TestPreferencesForm::updateBoxReportsOnlyClicks()
{
    PreferencesForm form;
    QSignalSpy reported(&form, &PreferencesForm::updateCBAutoUpdate);
    QCheckBox *box = formPart<QCheckBox>(form, "cbAutoLookForUpdates");
    // A value that comes from the program ticks the box but must not be reported back. The signal
    // is for the user's clicks.
    form.updateLookForUpdateCBHandler(true);
    QVERIFY(box->isChecked());
    QCOMPARE(reported.count(), 0);
    box->click();
    QCOMPARE(reported.count(), 1);
    // The first constFirst() is the first emission and the second is its first argument. The box
    // was ticked, so the click unticks it and reports false.
    QCOMPARE(reported.constFirst().constFirst().toBool(), false);
}

void TestPreferencesForm::speedPulledIntoRange()
{
    GlobalSettings &settings = *m_settings->get();
    PreferencesForm form;
    fill(form, settings);
    wire(form, settings);
    // 7 above the maximum has to end at the maximum. The settings are checked as well as the
    // slider, because a slider clamps what it is given and would show the maximum either way.
    settings.setVoiceSpeed(settings.getReadMaxSpeedChanged() + 7);
    int speed = 0;
    QCOMPARE(settings.getVoiceSpeed(speed), settings.getReadMaxSpeedChanged());
    QCOMPARE(formPart<QSlider>(form, "horizontalSlider")->value(), settings.getReadMaxSpeedChanged());
}

void TestPreferencesForm::pageVisits_data()
{
    // The column holds the object names of the pages; the help page is the one named "tab".
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("visit");
    QTest::newRow("scanning") << "tabScanning" << "settings_scanningTab";
    QTest::newRow("scanning tips") << "tabScanningTips" << "settings_scanningTipsTab";
    QTest::newRow("software") << "tabSoftware" << "settings_softwareTab";
    QTest::newRow("practice") << "tabTestDevice" << "settings_practiceTab";
    QTest::newRow("help") << "tab" << "settings_helpTab";
}

// Showing the window on a page, and switching to a page, each send one
// visit of that page.
void TestPreferencesForm::pageVisits()
{
    QFETCH(QString, page);
    QFETCH(QString, visit);
    const QString expected = QJsonDocument(Statistics::getInstance()->createFormVisitEvent(visit))
                                 .toJson(QJsonDocument::Compact);
    PreferencesForm form;
    QTabWidget *tabs = formPart<QTabWidget>(form, "tabWidget");
    QWidget *target = tabs->findChild<QWidget *>(page);
    // The page is chosen while the window is still hidden. Choosing and showing together must send
    // one visit, not one each.
    tabs->setCurrentWidget(target);
    form.show();
    QCOMPARE(eventNames(QStringLiteral("ui"), QStringLiteral("form_visit")), QStringList{expected});

    // Moves one page on, from the last round to the first, so the way back to the page is a real
    // change; a tab widget does nothing when asked for the page it is on. The visit of the page in
    // between is cleared.
    tabs->setCurrentIndex((tabs->indexOf(target) + 1) % tabs->count());
    m_events.clear();
    tabs->setCurrentWidget(target);
    QCOMPARE(eventNames(QStringLiteral("ui"), QStringLiteral("form_visit")), QStringList{expected});
}

void TestPreferencesForm::practicePage_data()
{
    // The verdicts of a row are played in order, and the hint and the warning are those left after
    // the last of them.
    QTest::addColumn<QList<int>>("verdicts");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("warning");
    // A good scan does not touch the hint: the label keeps the text it was built with, but hidden.
    QTest::newRow("ok") << QList<int>{0} << "Text may be garbled." << false;
    QTest::newRow("slow") << QList<int>{1} << "GUIDE_PROBLEM_SLOW_BAD" << true;
    QTest::newRow("jerky") << QList<int>{2} << "GUIDE_PROBLEM_JERKY_BAD" << true;
    QTest::newRow("text out") << QList<int>{3} << "GUIDE_PROBLEM_TEXTOUT_BAD" << true;
    QTest::newRow("slow jerky") << QList<int>{4} << "GUIDE_PROBLEM_SLOW_JERKY_BAD" << true;
    QTest::newRow("slow text out") << QList<int>{5} << "GUIDE_PROBLEM_SLOW_TEXTOUT_BAD" << true;
    QTest::newRow("jerky text out") << QList<int>{6} << "GUIDE_PROBLEM_JERKY_TEXTOUT_BAD" << true;
    QTest::newRow("all three") << QList<int>{7} << "GUIDE_PROBLEM_SLOW_JERKY_TEXTOUT_BAD" << true;
    // Good after bad hides the warning and leaves the earlier hint in the label, where a hidden
    // text does no harm.
    QTest::newRow("ok after slow") << QList<int>{1, 0} << "GUIDE_PROBLEM_SLOW_BAD" << false;
    QTest::newRow("bad after ok after slow") << QList<int>{1, 0, 2} << "GUIDE_PROBLEM_JERKY_BAD" << true;
    // A verdict without a hint of its own still counts as a bad scan and shows the last hint there
    // was. If no bad scan came before, as in the next row, the hint is empty and replaces the
    // label's first text.
    QTest::newRow("unknown after slow") << QList<int>{1, 8} << "GUIDE_PROBLEM_SLOW_BAD" << true;
    QTest::newRow("unknown first") << QList<int>{8} << "" << true;
}

// Each item shows its pictures and text; a bad scan shows its hint (the
// key itself where no translation is loaded).
void TestPreferencesForm::practicePage()
{
    QFETCH(QList<int>, verdicts);
    QFETCH(QString, hint);
    QFETCH(bool, warning);
    PreferencesForm form;
    // Opens the window on the practice page. isVisible() is true only if a widget's parents are
    // visible too, so on another page the warning would look hidden for every verdict.
    form.showPractice();
    for (int i = 0; i < verdicts.size(); ++i)
        form.handleOCR(makeItem(verdicts.at(i), QStringLiteral("line %1").arg(i), true));
    QCOMPARE(formPart<QLabel>(form, "lblRecognizedTextPlaceHolder")->text(), QStringLiteral("line %1").arg(verdicts.size() - 1));
    for (const char *box : {"lblRawImagePlaceHolder", "lblNormalizedImagePlaceHolder"}) {
        const QLabel *label = formPart<QLabel>(form, box);
        // The picture has to fill the label inside its frame exactly, whatever the size of the
        // scan. Qt::ReturnByValue picks the overload that returns a pixmap and not a pointer.
        QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), label->contentsRect().size());
    }
    QCOMPARE(formPart<QLabel>(form, "lableTextWarning")->text(), hint);
    QCOMPARE(formPart<QLabel>(form, "lableTextWarning")->isVisible(), warning);
    QCOMPARE(formPart<QLabel>(form, "lblWarning")->isVisible(), warning);
    QCOMPARE(formPart<QPushButton>(form, "pbWarningTextScanTips")->isVisible(), warning);
}

void TestPreferencesForm::practiceKeepsPictureWhenAbsent()
{
    PreferencesForm form;
    form.handleOCR(makeItem(0, QStringLiteral("with pictures"), true));
    // The cache key tells one pixmap's contents from another's. Equal keys mean that the very same
    // picture is still there, not just a new one that looks alike.
    const qint64 raw = formPart<QLabel>(form, "lblRawImagePlaceHolder")->pixmap(Qt::ReturnByValue).cacheKey();
    const qint64 normalized = formPart<QLabel>(form, "lblNormalizedImagePlaceHolder")->pixmap(Qt::ReturnByValue).cacheKey();
    form.handleOCR(makeItem(0, QStringLiteral("without"), false));
    QCOMPARE(formPart<QLabel>(form, "lblRawImagePlaceHolder")->pixmap(Qt::ReturnByValue).cacheKey(), raw);
    QCOMPARE(formPart<QLabel>(form, "lblNormalizedImagePlaceHolder")->pixmap(Qt::ReturnByValue).cacheKey(), normalized);
    QCOMPARE(formPart<QLabel>(form, "lblRecognizedTextPlaceHolder")->text(), QStringLiteral("without"));
}

void TestPreferencesForm::practiceGuideShowsNewestItem()
{
    PreferencesForm form;
    QSignalSpy guide(&form, &PreferencesForm::showGuide);
    form.handleOCR(makeItem(1, QStringLiteral("slow"), true));
    // Differs from the first item in verdict, text and pictures, so an item without pictures also
    // has to become the newest one.
    const QSharedPointer<ProcessedImageData> newest = makeItem(2, QStringLiteral("jerky"), false);
    form.handleOCR(newest);
    form.show();
    formPart<QPushButton>(form, "pbWarningTextScanTips")->click();
    QCOMPARE(guide.count(), 1);
    // Shared pointers are equal when they point to the same object, so the guide has to receive
    // this item itself and neither the earlier one nor a copy.
    QCOMPARE(guide.constFirst().constFirst().value<QSharedPointer<ProcessedImageData>>(), newest);
}

// Where the two buttons lead is tst_servicepage's; here what else they do.
void TestPreferencesForm::helpLinks_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("supportEvents");
    QTest::newRow("help centre") << "pbVisitHelpCenter" << 0;
    QTest::newRow("support") << "pbContactSupport" << 1;
}

void TestPreferencesForm::helpLinks()
{
    QFETCH(QString, button);
    QFETCH(int, supportEvents);
    GlobalSettings &settings = *m_settings->get();
    // Both addresses are set so that either button has a page to open. They are emptied at the end
    // because the settings are shared with the other tests.
    for (ServiceSetting page : {ServiceSetting::HelpCentreAddress, ServiceSetting::SupportRequestAddress})
        settings.setServiceSetting(page, QStringLiteral("https://help.example"));
    RecordingLinkOpener links;
    // While this object lives, links go to the recorder in place of the platform's opener. It is
    // declared after the recorder and therefore goes before it.
    const ScopedPlatformObject<LinkOpener> installed(links);
    PreferencesForm form;
    QSignalSpy contactForm(&form, &PreferencesForm::showContactUs);
    form.show();
    // Showing the window sends events of its own, such as the visit of its page; what is left to
    // look at comes from the click.
    m_events.clear();

    form.findChild<QPushButton *>(button)->click();
    QCOMPARE(links.opened().size(), 1);
    const QString supportEvent = QJsonDocument(Statistics::getInstance()->createContactSupportEvent(false))
                                     .toJson(QJsonDocument::Compact);
    // The expected list holds supportEvents copies of one text: none for the help centre, one for
    // support. Both rows can then use the same comparison.
    QCOMPARE(eventNames(QStringLiteral("ui"), QStringLiteral("contact_support")),
             QStringList(QVector<QString>(supportEvents, supportEvent).toList()));
    QCOMPARE(contactForm.count(), 0);
    QVERIFY(form.isVisible());
    for (ServiceSetting page : {ServiceSetting::HelpCentreAddress, ServiceSetting::SupportRequestAddress})
        settings.setServiceSetting(page, QString());
}

void TestPreferencesForm::tourButton_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("message");
    QTest::newRow("no scanner") << false << "To run tour you must connect a scanner first";
    QTest::newRow("scanner connected") << true << "";
}

// Without a scanner the message comes first; the tour opens either way.
void TestPreferencesForm::tourButton()
{
    QFETCH(bool, connected);
    QFETCH(QString, message);
    ScannerEngine *engine = QApp::getScannerEngine();
    // The connection state belongs to the program's one engine and not to the form, so each row
    // sets it, in the same form as a message from the engine host.
    engine->handleEngineHostMessage(connected ? ENGINE_APP_SCANNER_CONNECTED : ENGINE_APP_SCANNER_DISCONNECTED, 0);
    QCOMPARE(QApp::isScannerConnected(), connected);
    PreferencesForm form;
    QStringList order;
    // Both signals append to one list, so the test sees their order as well as their number: the
    // window hides before the tour is asked for.
    connect(&form, &PreferencesForm::OnHide, this, [&] { order << QStringLiteral("hidden"); });
    connect(&form, &PreferencesForm::showTour, this, [&] { order << QStringLiteral("tour"); });
    form.show();
    // Has to exist before the click, because the message box holds up click() until something
    // closes it.
    MessageBoxCloser closer;
    formPart<QPushButton>(form, "pbTakeTheTour")->click();
    QCOMPARE(closer.text(), message);
    QCOMPARE(order, QStringList({QStringLiteral("hidden"), QStringLiteral("tour")}));
    QVERIFY(!form.isVisible());
    // Leaves the engine disconnected, so a later test does not inherit the connected row's state.
    engine->handleEngineHostMessage(ENGINE_APP_SCANNER_DISCONNECTED, 0);
}

void TestPreferencesForm::versions()
{
    PreferencesForm form;
    QCOMPARE(formPart<QLabel>(form, "lblProductVersionNumber")->text(), QStringLiteral(" v4.0.8"));
    QCOMPARE(formPart<QLabel>(form, "lblScannerVersionNumber")->text(), QString());
    // Two versions in a row show that the second replaces the first and is not added to it. The
    // label puts a blank before the number.
    form.hanleScannerVersionStateChanged(QStringLiteral("1.2"));
    form.hanleScannerVersionStateChanged(QStringLiteral("1.3"));
    QCOMPARE(formPart<QLabel>(form, "lblScannerVersionNumber")->text(), QStringLiteral(" 1.3"));
    // The product version is there once the window is built; the package version and the scanner's
    // name are looked at after it has been shown.
    form.show();
    QCOMPARE(formPart<QLabel>(form, "lblPackagetVersionNumber")->text(),
             QStringLiteral(" ") + m_settings->get()->getPackageVersion());
    QCOMPARE(formPart<QLabel>(form, "lblScannerName")->text(), QStringLiteral("No Default"));
}

void TestPreferencesForm::closingShowsMiniWindow_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("close") << "pbOk";
    QTest::newRow("cross") << "pbTourClose";
}

void TestPreferencesForm::closingShowsMiniWindow()
{
    QFETCH(QString, button);
    PreferencesForm form;
    QStringList order;
    connect(&form, &PreferencesForm::OnHide, this, [&] { order << QStringLiteral("hidden"); });
    connect(&form, &PreferencesForm::showMini, this, [&] { order << QStringLiteral("mini"); });
    form.show();
    form.findChild<QPushButton *>(button)->click();
    QVERIFY(!form.isVisible());
    // The window reports that it is hidden before it asks for the mini window, and each of the two
    // signals comes once.
    QCOMPARE(order, QStringList({QStringLiteral("hidden"), QStringLiteral("mini")}));
}

void TestPreferencesForm::changeScanner()
{
    PreferencesForm form;
    QStringList order;
    connect(&form, &PreferencesForm::ScannerSearchReq, this, [&] { order << QStringLiteral("search"); });
    connect(&form, &PreferencesForm::showScannerConnect, this, [&] { order << QStringLiteral("connect"); });
    form.show();
    formPart<QPushButton>(form, "pbChangeScanner")->click();
    // The search is asked for before the connect window is, and both come from the same click.
    QCOMPARE(order, QStringList({QStringLiteral("search"), QStringLiteral("connect")}));
    // The packet: a 19-byte signature field, then the 20-byte name field.
    QByteArray packet("SCAN_DEFAULT Ver1");
    // The signature has 17 characters, so 2 zero bytes fill its field of 19; the name takes 7 with
    // its blanks and gets 13 zero bytes, which makes 39 bytes in all. The blanks around the name
    // must not reach the label.
    packet.append(19 - packet.size(), '\0').append(" Pen 7 ").append(20 - 7, '\0');
    ScannerData scanner;
    scanner.setStructData(packet.constData(), packet.size());
    form.hanleScannerSelected(scanner);
    QCOMPARE(formPart<QLabel>(form, "lblScannerName")->text(), QStringLiteral("Pen 7"));
}

void TestPreferencesForm::errorList()
{
    PreferencesForm form;
    form.show();
    QListWidget *list = formPart<QListWidget>(form, "lstDebug");
    // isHidden() tells whether the list itself was hidden, not whether it can be seen, so the
    // check holds whichever page is open.
    QVERIFY(list->isHidden());
    form.OnErrorLogged(QStringLiteral("first"));
    form.OnErrorLogged(QStringLiteral("second"));
    QVERIFY(!list->isHidden());
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(1)->text(), QStringLiteral("second"));
}

// The window follows the pointer from the pressed point of the header and
// stops at the menu bar's height.
void TestPreferencesForm::headerDrag()
{
    PreferencesForm form;
    form.show();
    QWidget *header = formPart<QPushButton>(form, "pbPreferencesHeader");
    // The fractions test the rounding: 20.4 counts as 20 and 30.6 as 31.
    const QPointF pressed(20.4, 30.6);
    const int minY = GlobalSettings::getMinScreenYValue();
    // Events are handed straight to the header, so no real pointer is needed. The left button
    // counts as held during press and move and as let go in the release, as Qt reports it for real
    // events.
    const auto send = [header](QEvent::Type type, const QPointF &local, const QPointF &global) {
        QMouseEvent event(type, local, global, Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(header, &event);
    };
    send(QEvent::MouseButtonPress, pressed, header->mapToGlobal(pressed.toPoint()));
    send(QEvent::MouseMove, pressed, QPointF(600.2, 400.7));
    // The window's corner is the pointer's place less the pressed point: 600 - 20 = 580 across and
    // 401 - 31 = 370 down.
    QCOMPARE(form.pos(), QPoint(600 - 20, 401 - 31));
    send(QEvent::MouseMove, pressed, QPointF(300, minY + 5));
    // Following the pointer would put the top at minY + 5 - 31 = minY - 26, so it is held at minY.
    // The horizontal position is not limited here and still follows.
    QCOMPARE(form.pos(), QPoint(300 - 20, minY));
    send(QEvent::MouseButtonRelease, pressed, QPointF(300, minY + 5));
    // This move still names the left button as held, so it is the release before it that must have
    // ended the drag.
    send(QEvent::MouseMove, pressed, QPointF(700, 500));
    QCOMPARE(form.pos(), QPoint(300 - 20, minY));
}

// A switch from Hebrew to another language while the window is open puts
// the logo back at the header's left, away from the close button.
void TestPreferencesForm::headerFollowsDirection()
{
    PreferencesForm form;
    QWidget *header = formPart<QPushButton>(form, "pbPreferencesHeader");
    const auto switchTo = [&form](Qt::LayoutDirection direction) {
        // The direction changes before the event is sent, so the header's style sheet is made for
        // the new side when the event is handled.
        QApplication::setLayoutDirection(direction);
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&form, &change);
    };
    switchTo(Qt::RightToLeft);
    QVERIFY2(header->styleSheet().contains(QLatin1String("center right")), qPrintable(header->styleSheet()));
    switchTo(Qt::LeftToRight);
    QVERIFY2(header->styleSheet().contains(QLatin1String("background-position:left center")),
             qPrintable(header->styleSheet()));
    QVERIFY2(!header->styleSheet().contains(QLatin1String("ICON_PADDING")), qPrintable(header->styleSheet()));
}

// A switch to a language with longer texts, made while the help page is
// open, gives each of the page's texts room for all of it as soon as the
// change has been handled: no picture or paint in between shows them cut off.
void TestPreferencesForm::helpPageFitsLongerLanguage()
{
    PreferencesForm form;
    form.show();
    formPart<QTabWidget>(form, "tabWidget")->setCurrentWidget(formPart<QWidget>(form, "tab"));
    // Lets the page settle in its first language, so the widths measured later are the result of
    // the switch.
    QVERIFY(handlePostedEvents());
    // The sources must match the window's own texts to the character, trailing blanks included,
    // because a translator finds its entry by context and source text.
    const struct {
        const char *part;
        const char *source;
    } texts[] = {
        {"lblTakeTheTour", "New to Lintervale? For a quick start"},
        {"pbTakeTheTour", "Take the tour >>"},
        {"lblHelpCenter", "For help, usage tips and tricks"},
        {"pbVisitHelpCenter", "Visit the help Center >>"},
        {"lblContactSupport", "Still haven't found a solution?"},
        {"pbContactSupport", "Contact support >>"},
        {"lblProductVersion", "Running Lintervale Tamber "},
        {"lblScannerVersion", "Scanner firmware: "},
        {"lblProductVersion_2", "Package version:"},
    };
    const QString longer = QStringLiteral(" und mehr");
    FakeTranslator translator;
    for (const auto &text : texts)
        translator.add("PreferencesForm", text.source, QLatin1String(text.source) + longer);
    // Installing a translator makes Qt announce a language change to the program, so no event is
    // sent by hand here. What this posts to the window is delivered by the next call.
    QCoreApplication::installTranslator(&translator);
    QVERIFY(handlePostedEvents());
    for (const auto &text : texts) {
        const QWidget *part = formPart<QWidget>(form, text.part);
        // Labels and buttons both have a property called text, so one loop can read either. The
        // ending proves that the longer text has arrived; with the old text, the width check would
        // pass for nothing.
        QVERIFY2(part->property("text").toString().endsWith(longer), text.part);
        QVERIFY2(part->width() >= part->sizeHint().width(),
                 qPrintable(QStringLiteral("%1: %2 of %3 px")
                                .arg(QLatin1String(text.part))
                                .arg(part->width())
                                .arg(part->sizeHint().width())));
    }
    QCoreApplication::removeTranslator(&translator);
}

void TestPreferencesForm::columnsShareStartEdge_data()
{
    // Each row names the widgets that stand below each other on a page and have to start at one
    // edge. The page and the parts are given by their object names.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("column");
    QTest::newRow("scanning") << "tabScanning"
                              << QStringList{"lblScanninghand", "lblSayOutLoad", "lblReadingSpeed",
                                             "lblTypeInToExternProgram", "lblInsertAfterScan",
                                             "lblInsertOnDeviceClick", "lblInsertOnTableSep", "label_3"};
    QTest::newRow("tips numbers") << "tabScanningTips"
                                  << QStringList{"lblNum1", "lblNum2", "lblNum3", "lblNum4", "lblNum5", "lblNum6"};
    QTest::newRow("tips arrows") << "tabScanningTips" << QStringList{"imgArrow", "imgArrow_2", "imgArrow_3"};
    QTest::newRow("software") << "tabSoftware"
                              << QStringList{"lblInterface", "lblReadingSpeed_2", "label", "cbRunSoftwareOnStartup",
                                             "lblTypeInToExternProgram_2", "cbSendAnonymusStats",
                                             "cbAutoLookForUpdates"};
    QTest::newRow("practice") << "tabTestDevice"
                              << QStringList{"lblInstructTestDev", "lblRawImage", "lblTestNormalizedImage",
                                             "lblTestRecognizedText"};
    QTest::newRow("help") << "tab"
                          << QStringList{"lblTakeTheTour", "lblHelpCenter", "lblContactSupport", "lblProductVersion",
                                         "lblScannerVersion", "lblProductVersion_2"};
}

namespace {

// A live switch of the interface language as the application makes it: the
// new texts first, then the direction of the program and of the window,
// then a sheet for the window, which polishes it again.
void switchLanguage(PreferencesForm &form, Qt::LayoutDirection direction)
{
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&form, &change);
    QApplication::setLayoutDirection(direction);
    form.setLayoutDirection(direction);
    // The extra blank leaves the rules of the sheet as they were; it is the call that matters.
    // Each switch makes the sheet one character longer.
    form.setStyleSheet(form.styleSheet() + QLatin1Char(' '));
}

// The colour most of a picture shows: the ground its part is painted on.
QRgb groundOf(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb ground = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // The starting value 0 counts as often as it occurs in the picture, usually not at all, so
        // the first colour seen replaces it. Of 90 white and 10 black pixels the result is white;
        // of two colours equally frequent, either may win. A picture without pixels gives 0.
        if (it.value() > counts.value(ground))
            ground = it.key();
    }
    return ground;
}

// Adds up the differences of the four channels and calls more than 192 ink. Black on white gives 3
// x 255 = 765 and counts; a smoothed edge of grey 200 on white gives 3 x 55 = 165 and does not.
bool isInk(QRgb pixel, QRgb ground)
{
    return qAbs(qRed(pixel) - qRed(ground)) + qAbs(qGreen(pixel) - qGreen(ground))
               + qAbs(qBlue(pixel) - qBlue(ground)) + qAbs(qAlpha(pixel) - qAlpha(ground))
           > 192;
}

// Where the first pixel drawn on a part's ground stands in the window,
// seen from the side its lines start at: what a reader's eye lines up.
int inkStart(const QWidget &window, QWidget *part)
{
    const QImage image = part->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb ground = groundOf(image);
    const bool fromRight = part->isRightToLeft();
    // A grabbed picture is measured in device pixels and the window is not: at a ratio of 2,
    // column 30 of the picture is column 15 of the widget.
    const qreal ratio = image.devicePixelRatio();
    for (int step = 0; step < image.width(); ++step) {
        // Right to left, the search begins at the last column and goes down, so step 0 is the
        // start of a line in either direction.
        const int x = fromRight ? image.width() - 1 - step : step;
        for (int y = 0; y < image.height(); ++y) {
            if (isInk(image.pixel(x, y), ground))
                return part->mapTo(&window, QPoint(qRound(x / ratio), 0)).x();
        }
    }
    // Nothing was drawn that stands out from the ground. As -1 lies apart from the places of the
    // other parts, a blank part widens the spread that columnsShareStartEdge() measures.
    return -1;
}

} // namespace

// The captions, titles and boxes of one column of a page start at one edge,
// at the left left to right and at the right right to left, through live
// switches of the interface language and its direction while the window is
// open.
void TestPreferencesForm::columnsShareStartEdge()
{
    QFETCH(QString, page);
    QFETCH(QStringList, column);
    PreferencesForm form;
    form.show();
    formPart<QTabWidget>(form, "tabWidget")->setCurrentWidget(formPart<QWidget>(form, qPrintable(page)));
    QVERIFY(handlePostedEvents());
    // Goes to the right-to-left layout, back, and then through a switch that keeps the direction.
    // No translator is installed, so the language only names the failing switch in the message.
    const struct {
        const char *language;
        Qt::LayoutDirection direction;
    } switches[] = {{"he", Qt::RightToLeft}, {"de", Qt::LeftToRight}, {"en", Qt::LeftToRight}};
    for (const auto &change : switches) {
        switchLanguage(form, change.direction);
        QVERIFY(handlePostedEvents());
        // The map is sorted by position, so its first and last keys are the outermost edges of the
        // column. The names under each key are there for the failure message.
        QMap<int, QStringList> edges;
        for (const QString &name : qAsConst(column))
            edges[inkStart(form, formPart<QWidget>(form, qPrintable(name)))].append(name);
        // A glyph's side bearing moves its first pixel by a pixel or two.
        QVERIFY2(edges.lastKey() - edges.firstKey() <= 2,
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(change.language), [&edges] {
                     QStringList found;
                     for (auto it = edges.cbegin(); it != edges.cend(); ++it)
                         found.append(QStringLiteral("%1 at %2").arg(it.value().join(QLatin1Char(','))).arg(it.key()));
                     return found.join(QStringLiteral("; "));
                 }())));
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void TestPreferencesForm::voiceNameFits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("en") << "male" << Qt::LeftToRight;
    QTest::newRow("de") << QString::fromUtf8("Männerstimme") << Qt::LeftToRight;
    QTest::newRow("he") << QString::fromUtf8("קול גברי") << Qt::RightToLeft;
}

// After a live switch of the interface language the voice list has room
// for its translated names, and the button that opens it covers it exactly.
void TestPreferencesForm::voiceNameFits()
{
    QFETCH(QString, name);
    QFETCH(Qt::LayoutDirection, direction);
    PreferencesForm form;
    fill(form, *m_settings->get());
    form.show();
    QComboBox *voices = formPart<QComboBox>(form, "cmbReadVoice");
    // The voice is found by the name in its data and not by the text on show. It has to be the
    // current one, because the translator below knows this name only and the test reads the field.
    for (int i = 0; i < voices->count(); ++i) {
        if (voices->itemData(i).value<QtSpeech::VoiceName>().name == QLatin1String("male"))
            voices->setCurrentIndex(i);
    }
    FakeTranslator translator;
    translator.add("PreferencesForm", "male", name);
    QCoreApplication::installTranslator(&translator);
    switchLanguage(form, direction);
    QVERIFY(handlePostedEvents());
    QCOMPARE(voices->currentText(), name);
    QVERIFY2(voices->width() >= voices->sizeHint().width(),
             qPrintable(QStringLiteral("%1 of %2 px").arg(voices->width()).arg(voices->sizeHint().width())));
    // A name cut off runs into the edge of the field it is shown in.
    const QImage field = voices->lineEdit()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb ground = groundOf(field);
    for (int y = 0; y < field.height(); ++y) {
        // Two columns at either end of the field have to be empty of ink. They are compared with
        // the field's own most frequent colour, so the test does not depend on the theme.
        for (const int x : {0, 1, field.width() - 2, field.width() - 1})
            QVERIFY2(!isInk(field.pixel(x, y), ground), qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
    }
    // The button lies over the list and has to follow each change of its size; otherwise part of
    // the list would not react to a click, or the button would reach beyond it.
    QCOMPARE(formPart<QWidget>(form, "pbCmbReadVoiceOpen")->geometry(), voices->geometry());
    QCoreApplication::removeTranslator(&translator);
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

// Switches of the interface language and back leave the separator lists
// where they stood: each switch measures the captions afresh. The language
// is chosen on the software page; the lists are looked at on their own.
void TestPreferencesForm::separatorRowsKeepWidth()
{
    PreferencesForm form;
    auto *pages = formPart<QTabWidget>(form, "tabWidget");
    const QWidget *list = formPart<QWidget>(form, "frame_5");
    // Opens the scanning page only long enough to lay it out and measure the lists, then returns
    // to the software page, so each language switch happens while the lists are out of sight. -1
    // means that the posted events were not all handled, and no edge is reported then.
    const auto listEdge = [&] {
        pages->setCurrentWidget(formPart<QWidget>(form, "tabScanning"));
        const bool handled = handlePostedEvents();
        const int edge = list->mapTo(&form, QPoint()).x();
        pages->setCurrentWidget(formPart<QWidget>(form, "tabSoftware"));
        return handled ? edge : -1;
    };
    pages->setCurrentWidget(formPart<QWidget>(form, "tabSoftware"));
    form.show();
    QVERIFY(handlePostedEvents());
    // Measured after one switch already, so the first edge and the last one come from the same
    // kind of pass through the layout and the style sheet.
    switchLanguage(form, Qt::LeftToRight);
    const int first = listEdge();
    QVERIFY(first >= 0);
    // Ends in the direction it began with, so the lists must stand where they stood. A caption
    // width kept from the right-to-left pass would move them.
    for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight})
        switchLanguage(form, direction);
    QCOMPARE(listEdge(), first);
}

void TestPreferencesForm::titleClearsTheTabs_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

// The window's title stands in its header strip above the tabs: none of it
// runs on under the current tab, whose top edge would cut it off.
void TestPreferencesForm::titleClearsTheTabs()
{
    QFETCH(Qt::LayoutDirection, direction);
    PreferencesForm form;
    fill(form, *m_settings->get());
    form.show();
    // The first page's tab lies under the title's end of the strip.
    formPart<QTabWidget>(form, "tabWidget")->setCurrentWidget(formPart<QWidget>(form, "tabScanning"));
    switchLanguage(form, direction);
    QVERIFY(handlePostedEvents());
    const QTabBar *tabs = formPart<QTabWidget>(form, "tabWidget")->tabBar();
    // The tab's rectangle is relative to the tab bar, so its corner is mapped into the window,
    // where the picture is taken. The size is the same in both.
    const QRect current(tabs->mapTo(&form, tabs->tabRect(tabs->currentIndex()).topLeft()),
                        tabs->tabRect(tabs->currentIndex()).size());
    const QImage window = form.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The row of pixels just above the current tab is compared with the pixel one step to the
    // tab's left in that row, which shows the plain strip. Ink anywhere across the tab's width
    // would be the title running on under it.
    const int above = current.top() - 1;
    const QRgb strip = window.pixel(current.left() - 1, above);
    for (int x = current.left(); x <= current.right(); ++x)
        QVERIFY2(!isInk(window.pixel(x, above), strip), qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(above)));
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

QTEST_MAIN(TestPreferencesForm)
#include "tst_preferencesform.moc"
