// The application object's connections, counted per signal in the states
// the program passes through, and what they deliver.

#include "app/ClipboardController.h"
#include "app/ICursorWatcher.h"
#include "app/InternetMonitor.h"
#include "app/QApp.h"
#include "app/TypingFailures.h"
#include "engine/OcrEngineIterator.h"
#include "engine/ProcessedImageData.h"
#include "engine/ScannerEngine.h"
#include "miniwindow/DropDownMenuForm.h"
#include "miniwindow/MiniForm.h"
#include "miniwindow/MiniMasterForm.h"
#include "miniwindow/MiniRightForm.h"
#include "onboarding/BarcodeDialog.h"
#include "onboarding/ContactUsForm.h"
#include "onboarding/TourForm.h"
#include "preferences/CheckSettingsDialog.h"
#include "preferences/LanguageSelectionForm.h"
#include "preferences/PreferencesForm.h"
#include "services/AutoUpdate.h"
#include "services/PcInfoManager.h"
#include "services/UpdateManager.h"
#include "settings/GlobalSettings.h"
#include "speech/HttpRequestWorker.h"
#include "speech/TTSControl.h"
#include "support/FormPart.h"
#include "support/PreseededSettings.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

#include <functional>

namespace {

// Messages of the signal and slot mechanism about texts that match nothing,
// and of the application's own wiring log.
QStringList s_wiringFaults;
QtMessageHandler s_previousHandler = nullptr;

void recordWiringFaults(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool isWiringCategory = context.category && QByteArray(context.category) == "quovi.app.wiring";
    if (message.startsWith(QLatin1String("QObject::connect")) || message.startsWith(QLatin1String("QObject::disconnect"))
        || isWiringCategory)
        s_wiringFaults.append(message);
    s_previousHandler(type, context, message);
}

// QObject::receivers for any object: the member pointer is taken through a
// subclass, where the protected member is accessible, and applied to the
// object as a QObject.
struct ReceiverCount : QObject {
    static int of(const QObject *object, const char *signal)
    {
        const auto receivers = &ReceiverCount::receivers;
        return (object->*receivers)(signal);
    }
};

// Receivers of every signal of the program's objects, by object and
// signal signature.
using ReceiverCounts = QMap<QString, int>;

class FakeCursorWatcher : public ICursorWatcher
{
public:
    void checkCursor(QPoint position) override { positions.append(position); }
    QList<QPoint> positions;
};

QSharedPointer<ProcessedImageData> makeItem(const QString &text)
{
    auto item = QSharedPointer<ProcessedImageData>::create();
    item->set_Text(&text);
    return item;
}

template <typename Window>
bool isMade()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](QWidget *window) { return qobject_cast<Window *>(window); });
}

QString writtenUserSettings(GlobalSettings *settings)
{
    QString text;
    QXmlStreamWriter writer(&text);
    settings->writeXml(writer, QStringLiteral("UserSettings"));
    return text;
}

bool showsText(const QWidget *window, const QString &text)
{
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    return std::any_of(labels.cbegin(), labels.cend(), [&](const QLabel *label) { return label->text() == text; });
}

} // namespace

Q_DECLARE_METATYPE(std::function<void(QApp *, TourForm *)>)

class TestQAppWiring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    // First: nothing has asked for the tour, the settings window or the
    // dialogs yet.
    void dialogsKeepTheirChoiceUntilMade();
    void windowsMadeOnFirstUse();
    // Before anything docks the mini window to the right.
    void dockChangeMakesRightForm();
    void receiverCounts();
    void tourGivesScanChoicesBack_data();
    void tourGivesScanChoicesBack();
    void newItemWhileTourShown();
    void referenceSignalsAnswered();
    void pasteRouteFollowsVisibility();
    void miniFormSide_data();
    void miniFormSide();
    void closingSettingsShowsMiniWindow();
    void supportRequestComesBack();
    void closingSideFormQuits_data();
    void closingSideFormQuits();
    void cursorPoll();

private:
    ReceiverCounts receiverCountsNow() const;
    void showTourAndClose();
    void loadLanguage(const QString &name);

    QApp *m_app = nullptr;
    QTemporaryDir m_allUsers;
    QTemporaryDir m_user;
};

void TestQAppWiring::initTestCase()
{
    // The test log's handler replaced the one of main, which saw the
    // constructor's connections; from here on it passes messages on to the
    // test log.
    s_previousHandler = qInstallMessageHandler(recordWiringFaults);
    m_app = QApp::getInstance();
    QVERIFY(m_allUsers.isValid() && m_user.isValid());
    QVERIFY(PreseededSettings::writeNetSettings(m_allUsers.path()));
    GlobalSettings::setDirectories(m_allUsers.path(), m_user.path());
    GlobalSettings::s_ApplicationPath = QCoreApplication::applicationDirPath();
    m_app->init();
    // The engine link's own route from new items to the history, on a port
    // of the system's choosing.
    QApp::getScannerEngine()->init(0);
    QVERIFY2(s_wiringFaults.isEmpty(), qPrintable(s_wiringFaults.join(QLatin1Char('\n'))));
}

void TestQAppWiring::cleanup()
{
    QVERIFY2(s_wiringFaults.isEmpty(), qPrintable(s_wiringFaults.join(QLatin1Char('\n'))));
}

// No start shows the settings check or the barcode dialog; their
// don't-show-again choices go from the settings file back to it all the
// same, and the settings check made later holds the choice of now.
void TestQAppWiring::dialogsKeepTheirChoiceUntilMade()
{
    QVERIFY(!isMade<CheckSettingsDialog>());
    QVERIFY(!isMade<BarcodeDialog>());
    GlobalSettings *settings = QApp::getSettings();
    QString kept;
    for (const QString &element : {QStringLiteral("showSettingsDialog"), QStringLiteral("ShowBarcodeDialog")}) {
        kept += QRegularExpression(QStringLiteral("<%1 value=\"[^\"]*\"/>").arg(element))
                    .match(writtenUserSettings(settings))
                    .captured();
        for (const char *value : {"0", "1", "0"}) {
            const QString stored = QStringLiteral("<%1 value=\"%2\"/>").arg(element, QLatin1String(value));
            QXmlStreamReader reader(QStringLiteral("<Settings ver=\"14\">%1</Settings>").arg(stored));
            QVERIFY(settings->readXml(reader));
            QVERIFY2(writtenUserSettings(settings).contains(stored), qPrintable(stored));
        }
    }
    QVERIFY(!isMade<CheckSettingsDialog>());
    QVERIFY(!isMade<BarcodeDialog>());

    CheckSettingsDialog *dialog = m_app->getCheckSettingsDialog();
    QVERIFY(dialog->getDontShowAgainCBStatus());
    dialog->showCheckSettingsDialog();
    QVERIFY(!dialog->isVisible());
    QXmlStreamReader reader(QStringLiteral("<Settings ver=\"14\">%1</Settings>").arg(kept));
    QVERIFY(settings->readXml(reader));
}

// The tour and the settings window are made when first asked for, after
// the start-up announced the settings and after a scan: they show the
// values of now, and later changes reach them.
void TestQAppWiring::windowsMadeOnFirstUse()
{
    GlobalSettings *settings = QApp::getSettings();
    HandSide handBefore = HAND_RIGHT;
    settings->getScanningHand(handBefore);
    settings->setScanningHand(HAND_LEFT);
    const QString text = QStringLiteral("scanned before the settings window was made");
    emit QApp::getScannerEngine()->dataObjectCreated(makeItem(text));

    PreferencesForm *preferences = m_app->getPreferencesForm();
    TourForm *tour = m_app->getTourForm();
    QCOMPARE(m_app->getPreferencesForm(), preferences);
    QCOMPARE(m_app->getTourForm(), tour);
    QVERIFY(!preferences->isVisible());
    QVERIFY(!tour->isVisible());
    QVERIFY(formPart<QPushButton>(*preferences, "pbLeftHanded")->isChecked());
    QVERIFY(formPart<QPushButton>(*tour, "pbLeftHanded")->isChecked());
    QVERIFY(showsText(preferences, text));

    settings->setScanningHand(HAND_RIGHT);
    QVERIFY(formPart<QPushButton>(*preferences, "pbRightHanded")->isChecked());
    QVERIFY(formPart<QPushButton>(*tour, "pbRightHanded")->isChecked());
    settings->setScanningHand(handBefore);
}

void TestQAppWiring::loadLanguage(const QString &name)
{
    QLocale locale(name);
    m_app->loadLanguage(locale);
}

// A first start docks the mini window to the left; the right side form is
// made when the dock first changes to the right, here while the mini window
// shows a scan, in the same turn of the event loop as a switch to Hebrew,
// as a start docked right does it: the switch's language change is still
// on its way when the form is made and the help menu moves into it. It
// shows what the left form showed, in the language and direction of now,
// and follows the later switches of language and dock as the left form does.
void TestQAppWiring::dockChangeMakesRightForm()
{
    QVERIFY(!isMade<MiniRightForm>());
    GlobalSettings *settings = QApp::getSettings();
    QCOMPARE(settings->getMiniFormSide(), WIDGET_SIDE_LEFT);
    const QString programPath = GlobalSettings::s_ApplicationPath;
    GlobalSettings::s_ApplicationPath = QStringLiteral(QUOVI_TRANSLATIONS_DIR);
    const auto restore = qScopeGuard([this, settings, programPath] {
        settings->setMiniFormSide(WIDGET_SIDE_LEFT);
        loadLanguage(QStringLiteral("en_US"));
        GlobalSettings::s_ApplicationPath = programPath;
        emit QApp::getScannerEngine()->scannerConnected(false);
    });
    settings->setIsTourCompleated(true);
    m_app->showMiniForm();
    ScannerEngine *engine = QApp::getScannerEngine();
    emit engine->scannerConnected(true);
    const QString text = QStringLiteral("scanned before the dock changed");
    emit engine->dataObjectCreated(makeItem(text));
    MiniForm *left = m_app->getMiniForm();
    QTRY_COMPARE(formPart<QFrame>(*left, "frameMain")->property("error"), QVariant(false));
    QTRY_VERIFY(formPart<QTextEdit>(*left, "txtOCRText")->toPlainText().contains(text));

    loadLanguage(QStringLiteral("he_IL"));
    const QString disconnected = QCoreApplication::translate("QObject", "Disconnected");
    QVERIFY(disconnected != QLatin1String("Disconnected"));
    settings->setMiniFormSide(WIDGET_SIDE_RIGHT);
    QVERIFY(isMade<MiniRightForm>());
    MiniRightForm *right = m_app->getMiniRightForm();
    QCOMPARE(m_app->getMiniMasterForm()->currentForm(), right);
    QVERIFY(right->isVisible());
    QVERIFY(!left->isVisible());
    QCOMPARE(right->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(right->styleSheet(), left->styleSheet());
    QCOMPARE(formPart<QFrame>(*right, "frameMain")->property("error"), QVariant(false));
    const QString hebrewHeader = formPart<QLabel>(*right, "lblActionHeader")->text();
    QVERIFY(!hebrewHeader.isEmpty());
    QVERIFY(hebrewHeader != disconnected);
    QVERIFY(formPart<QTextEdit>(*right, "txtOCRText")->toPlainText().contains(text));
    const QString findAnswers = QCoreApplication::translate("QuestionMarkMenuForm", "Find answers");
    QVERIFY(findAnswers != QLatin1String("Find answers"));
    QTRY_COMPARE(formPart<QPushButton>(*right, "pbFindAnswers")->text(), findAnswers);

    loadLanguage(QStringLiteral("en_US"));
    QCOMPARE(right->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(right->styleSheet(), left->styleSheet());
    QTRY_VERIFY(formPart<QLabel>(*right, "lblActionHeader")->text() != hebrewHeader);
    const QString englishHeader = formPart<QLabel>(*right, "lblActionHeader")->text();
    settings->setMiniFormSide(WIDGET_SIDE_LEFT);
    QVERIFY(left->isVisible());
    QVERIFY(!right->isVisible());
    QCOMPARE(formPart<QLabel>(*left, "lblActionHeader")->text(), englishHeader);
    QCOMPARE(formPart<QPushButton>(*left, "pbFindAnswers")->text(), QLatin1String("Find answers"));
    QVERIFY(formPart<QTextEdit>(*left, "txtOCRText")->toPlainText().contains(text));
}

ReceiverCounts TestQAppWiring::receiverCountsNow() const
{
    ScannerEngine *engine = QApp::getScannerEngine();
    const QMap<QString, const QObject *> objects{
        {QStringLiteral("settings"), QApp::getSettings()},
        {QStringLiteral("engine"), engine},
        {QStringLiteral("history"), engine->getOcrEngineIterator()},
        {QStringLiteral("app"), m_app},
        {QStringLiteral("mini"), m_app->getMiniMasterForm()},
        {QStringLiteral("left form"), m_app->getMiniForm()},
        {QStringLiteral("right form"), m_app->getMiniRightForm()},
        {QStringLiteral("left menu"), m_app->getDropDownMenu(WIDGET_SIDE_LEFT)},
        {QStringLiteral("right menu"), m_app->getDropDownMenu(WIDGET_SIDE_RIGHT)},
        {QStringLiteral("prefs"), m_app->getPreferencesForm()},
        {QStringLiteral("tour"), m_app->getTourForm()},
        {QStringLiteral("picker"), m_app->getLanguageSelectionForm()},
        {QStringLiteral("update"), m_app->getAutoUpdate()},
        {QStringLiteral("registrar"), QApp::getPcInfoManager()},
        {QStringLiteral("support"), m_app->getContactUsForm()},
        {QStringLiteral("downloader"), m_app->getUpdateManager()},
        {QStringLiteral("clipboard"), m_app->getClipboardController()},
        {QStringLiteral("internet"), m_app->getInternetMonitor()},
        {QStringLiteral("speech"), QApp::getTts()},
        {QStringLiteral("speech proxy"), m_app->getHttpRequestWorker()},
        {QStringLiteral("typing failures"), &TypingFailures::instance()},
    };
    ReceiverCounts counts;
    for (auto object = objects.cbegin(); object != objects.cend(); ++object) {
        const QMetaObject *meta = object.value()->metaObject();
        // Qt connects to a window's own QObject and QWidget signals when it
        // first shows; those are not the program's wiring.
        const int first = object.value()->isWidgetType() ? QWidget::staticMetaObject.methodCount()
                                                         : QObject::staticMetaObject.methodCount();
        for (int i = first; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            const QByteArray signal = QByteArray::number(QSIGNAL_CODE) + method.methodSignature();
            counts.insert(object.key() + QLatin1Char(' ') + QLatin1String(method.methodSignature()),
                          ReceiverCount::of(object.value(), signal.constData()));
        }
    }
    return counts;
}

void TestQAppWiring::showTourAndClose()
{
    m_app->showTour();
    QVERIFY(m_app->getTourForm()->isVisible());
    QVERIFY(!m_app->isMiniFormConnected());
    m_app->getTourForm()->close();
    QVERIFY(!m_app->getTourForm()->isVisible());
    QVERIFY(m_app->isMiniFormConnected());
}

// Showing the tour takes connections away from the mini window and closing
// it gives them back: after any number of tours the program is wired as it
// was after start-up, the mini window showing.
void TestQAppWiring::receiverCounts()
{
    QApp::getSettings()->setIsTourCompleated(true);
    m_app->showMiniForm();
    QVERIFY(m_app->getMiniMasterForm()->isVisible());
    const ReceiverCounts afterStart = receiverCountsNow();
    showTourAndClose();
    showTourAndClose();
    QVERIFY(m_app->getMiniMasterForm()->isVisible());
    const ReceiverCounts afterTours = receiverCountsNow();
    QStringList changed;
    for (auto count = afterStart.cbegin(); count != afterStart.cend(); ++count) {
        if (afterTours.value(count.key()) != count.value())
            changed.append(QStringLiteral("%1: %2 receivers after start-up, %3 after the tours")
                               .arg(count.key())
                               .arg(count.value())
                               .arg(afterTours.value(count.key())));
    }
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char('\n'))));
}

void TestQAppWiring::tourGivesScanChoicesBack_data()
{
    using Close = std::function<void(QApp *, TourForm *)>;
    QTest::addColumn<int>("scanType");
    QTest::addColumn<bool>("connectOnly");
    QTest::addColumn<int>("page");
    QTest::addColumn<Close>("close");
    const Close closeButton = [](QApp *, TourForm *tour) { formPart<QPushButton>(*tour, "pbTourClose")->click(); };
    const Close windowClose = [](QApp *, TourForm *tour) { tour->close(); };
    const Close settingsWindow = [](QApp *app, TourForm *) { app->showPreferences(); };
    const Close done = [](QApp *, TourForm *tour) {
        while (tour->isVisible())
            formPart<QPushButton>(*tour, "pbTourNext")->click();
    };
    const Close carryOn = [](QApp *, TourForm *tour) { formPart<QPushButton>(*tour, "pbContinue")->click(); };
    QTest::newRow("table, close button on the barcode page")
        << int(SCAN_TABLE) << false << TourForm::kBarcodePage << closeButton;
    QTest::newRow("numbers, window closed on the image page")
        << int(SCAN_NUMBERS) << false << TourForm::kImagePage << windowClose;
    QTest::newRow("text, settings window opened on the translation page")
        << int(SCAN_TEXT) << false << TourForm::kTranslatePage << settingsWindow;
    QTest::newRow("table, done on the last page") << int(SCAN_TABLE) << false << TourForm::kLastPage << done;
    QTest::newRow("barcode, continue when connecting only")
        << int(SCAN_BARCODE) << true << TourForm::kConnectPage << carryOn;
}

// The practice pages switch the scan type, and with it translation; however
// the tour ends, the user's choices come back.
void TestQAppWiring::tourGivesScanChoicesBack()
{
    using Close = std::function<void(QApp *, TourForm *)>;
    QFETCH(int, scanType);
    QFETCH(bool, connectOnly);
    QFETCH(int, page);
    QFETCH(Close, close);
    GlobalSettings *settings = QApp::getSettings();
    settings->setScanType(ScanType(scanType));
    // Written back as false where the scan type allows no translation.
    bool translate = true;
    settings->setTranslationActivation(translate);
    TourForm *tour = m_app->getTourForm();
    if (connectOnly)
        m_app->showConnectOnlyOnTour();
    else
        m_app->showTour();
    if (!connectOnly)
        formPart<QPushButton>(*tour, "pbContinue")->click();
    while (tour->currentPage() < page)
        formPart<QPushButton>(*tour, "pbTourNext")->click();
    QCOMPARE(tour->currentPage(), page);

    close(m_app, tour);

    QVERIFY(!tour->isVisible());
    QCOMPARE(int(settings->scanType()), scanType);
    QCOMPARE(settings->translationActive(), translate);
    m_app->showMiniForm();
}

void TestQAppWiring::newItemWhileTourShown()
{
    ScannerEngine *engine = QApp::getScannerEngine();
    QSignalSpy historyNew(engine->getOcrEngineIterator(), &OcrEngineIterator::ocrNewDataReadyAtIndex);
    QSignalSpy miniTakes(m_app->getMiniMasterForm(), &MiniMasterForm::moveToNewResultAtIndex);

    m_app->showTour();
    // On to the first practice page, which shows the scanned text.
    TourForm *tour = m_app->getTourForm();
    tour->findChild<QPushButton *>(QStringLiteral("pbContinue"))->click();
    for (int page = TourForm::kVideoPage; page < TourForm::kTextPage; ++page)
        tour->findChild<QPushButton *>(QStringLiteral("pbTourNext"))->click();
    QCOMPARE(tour->currentPage(), TourForm::kTextPage);
    const QString text = QStringLiteral("scanned while the tour is shown");
    emit engine->dataObjectCreated(makeItem(text));
    QCOMPARE(historyNew.count(), 1);
    QVERIFY(showsText(m_app->getPreferencesForm(), text));
    QVERIFY(showsText(m_app->getTourForm(), text));
    QCOMPARE(miniTakes.count(), 0);

    m_app->getTourForm()->close();
    // The mini window, attached again before it shows, goes back to its
    // place in the history; what counts here is the next item.
    miniTakes.clear();
    const QString next = QStringLiteral("scanned into the mini window");
    emit engine->dataObjectCreated(makeItem(next));
    QCOMPARE(historyNew.count(), 2);
    QCOMPARE(miniTakes.count(), 1);
    QVERIFY(!showsText(m_app->getTourForm(), next));
}

void TestQAppWiring::referenceSignalsAnswered()
{
    GlobalSettings *settings = QApp::getSettings();
    settings->setLocale(QLocale(QStringLiteral("de_DE")));
    QLocale locale(QLocale::C);
    QVERIFY(QMetaObject::invokeMethod(m_app->getPreferencesForm(), "reqLocal", Qt::DirectConnection,
                                      QArgument<QLocale &>("QLocale&", locale)));
    QCOMPARE(locale.name(), QStringLiteral("de_DE"));

    settings->setSendAnonymusStats(true);
    bool send = false;
    emit m_app->getPreferencesForm()->reqSendAnonymusStats(send);
    QVERIFY(send);

    int index = -2;
    emit m_app->getMiniMasterForm()->getCurrentIndex(index);
    int expected = -3;
    QApp::getScannerEngine()->getOcrEngineIterator()->getCurrentIndex(expected);
    QCOMPARE(index, expected);

    void *destination = &index;
    emit m_app->getClipboardController()->getDestWindowHandleMac(&destination);
    QVERIFY(destination != &index);
}

void TestQAppWiring::pasteRouteFollowsVisibility()
{
    const MiniMasterForm *mini = m_app->getMiniMasterForm();
    m_app->showMiniForm();
    QVERIFY(mini->isVisible());
    QCOMPARE(ReceiverCount::of(mini, SIGNAL(pasteRequest())), 1);
    m_app->showPreferences();
    QVERIFY(!mini->isVisible());
    QCOMPARE(ReceiverCount::of(mini, SIGNAL(pasteRequest())), 0);
    m_app->showMiniForm();
    QCOMPARE(ReceiverCount::of(mini, SIGNAL(pasteRequest())), 1);
}

void TestQAppWiring::miniFormSide_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("rightAttached");
    QTest::addColumn<bool>("whileShown");
    QTest::newRow("right") << 1 << true << false;
    QTest::newRow("left") << 0 << false << false;
    QTest::newRow("right again") << 1 << true << false;
    QTest::newRow("other value") << 5 << true << false;
    QTest::newRow("left again") << 0 << false << false;
    QTest::newRow("right while shown") << 1 << true << true;
    QTest::newRow("left while shown") << 0 << false << true;
}

void TestQAppWiring::miniFormSide()
{
    QFETCH(int, side);
    QFETCH(bool, rightAttached);
    QFETCH(bool, whileShown);
    MiniMasterForm *mini = m_app->getMiniMasterForm();
    DropDownMenuForm *left = m_app->getDropDownMenu(WIDGET_SIDE_LEFT);
    DropDownMenuForm *right = m_app->getDropDownMenu(WIDGET_SIDE_RIGHT);
    // The side is chosen in the settings window, with the mini window
    // hidden, or while the mini window shows.
    if (whileShown)
        m_app->showMiniForm();
    else
        m_app->showPreferences();
    left->hide();
    right->hide();

    m_app->setMiniFormSide(static_cast<WidgetSide>(side));

    MiniInterface *attached = rightAttached ? static_cast<MiniInterface *>(m_app->getMiniRightForm())
                                            : static_cast<MiniInterface *>(m_app->getMiniForm());
    MiniInterface *other = rightAttached ? static_cast<MiniInterface *>(m_app->getMiniForm())
                                         : static_cast<MiniInterface *>(m_app->getMiniRightForm());
    QCOMPARE(mini->currentForm(), attached);
    QCOMPARE(attached->isVisible(), whileShown);
    QVERIFY(!other->isVisible());
    m_app->showMiniForm();
    QVERIFY(attached->isVisible());
    QVERIFY(!other->isVisible());
    QCOMPARE(ReceiverCount::of(mini, SIGNAL(showPopup(QWidget *, Qt::LayoutDirection))), 1);
    emit mini->showPopup(attached, attached->layoutDirection());
    QCOMPARE(right->isVisible(), rightAttached);
    QCOMPARE(left->isVisible(), !rightAttached);
}

void TestQAppWiring::closingSettingsShowsMiniWindow()
{
    m_app->showPreferences();
    PreferencesForm *prefs = m_app->getPreferencesForm();
    QVERIFY(prefs->isVisible());
    QVERIFY(!m_app->getMiniMasterForm()->isVisible());
    QVERIFY(prefs->close());
    QVERIFY(!prefs->isVisible());
    QVERIFY(m_app->getMiniMasterForm()->isVisible());
    QCOMPARE(m_app->activationWindow(), static_cast<QWidget *>(m_app->getMiniMasterForm()->currentForm()));
}

// The support form's request goes to the registrar client and its result
// back to the form; with no registrar address configured the request fails.
void TestQAppWiring::supportRequestComesBack()
{
    ContactUsForm *form = m_app->getContactUsForm();
    form->findChild<QLineEdit *>(QStringLiteral("txtContactName"))->setText(QStringLiteral("Jo"));
    form->findChild<QLineEdit *>(QStringLiteral("txtContactMail"))->setText(QStringLiteral("jo@mail.com"));
    form->findChild<QPlainTextEdit *>(QStringLiteral("txtContactMessage"))->setPlainText(QStringLiteral("help"));
    auto *alert = form->findChild<QLabel *>(QStringLiteral("lblContactAlert"));
    QString shown;
    QTimer::singleShot(0, form, [&] {
        QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("pbOk")), Qt::LeftButton);
        const bool answered = QTest::qWaitFor([form] { return form->isEnabled(); }, 60000);
        shown = answered ? alert->text() : QStringLiteral("no answer");
        form->hide();
    });
    form->showModal();
    QCOMPARE(shown, QStringLiteral("ERROR_MSG ..."));
}

void TestQAppWiring::closingSideFormQuits_data()
{
    QTest::addColumn<int>("side");
    QTest::newRow("left form") << 0;
    QTest::newRow("right form") << 1;
}

// The close of a side form ends the event loop with 0: a loop run here
// returns with that code.
void TestQAppWiring::closingSideFormQuits()
{
    QFETCH(int, side);
    m_app->setMiniFormSide(static_cast<WidgetSide>(side));
    m_app->showMiniForm();
    QWidget *form = m_app->getMiniMasterForm()->currentForm();
    QTimer::singleShot(0, form, [form] { form->close(); });
    QTimer stuck;
    stuck.setSingleShot(true);
    connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    stuck.start(60000);
    QCOMPARE(QCoreApplication::exec(), 0);
}

// The watcher stays registered for the rest of the run.
void TestQAppWiring::cursorPoll()
{
    static FakeCursorWatcher watcher;
    m_app->setCursorWatcher(&watcher);
    m_app->setCursorWatcher(&watcher);
    QTRY_VERIFY_WITH_TIMEOUT(watcher.positions.size() >= 2, 30000);
    QCOMPARE(watcher.positions.constLast(), QCursor::pos());
}

int main(int argc, char **argv)
{
    QApp::initTypes();
    s_previousHandler = qInstallMessageHandler(recordWiringFaults);
    QApp app(QStringLiteral("Quovi wiring test %1").arg(QCoreApplication::applicationPid()), argc, argv);
    TestQAppWiring test;
    const int result = QTest::qExec(&test, argc, argv);
    // The test log is gone; the application object's shut-down logs plainly.
    qInstallMessageHandler(nullptr);
    return result;
}

#include "tst_qappwiring.moc"
