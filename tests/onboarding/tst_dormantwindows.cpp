/*
 * Checks two windows without the rest of the program: the barcode how-to dialog with its saved
 * setting, and the installation form. init() builds the objects that the settings reach the dialog
 * through, and cleanup() takes them apart. The setting tests feed XML to GlobalSettings, look at
 * the dialog's flag and box, then have the settings written and cut out the one element of
 * interest. The installation form needs none of this and is made locally in its tests.
 */
#include "support/FakeTranslator.h"
#include "support/FormPart.h"
#include "support/ScopedProgramObject.h"

#include "app/ChoiceDialogs.h"
#include "app/WindowValues.h"
#include "miniwindow/MiniMasterForm.h"
#include "onboarding/BarcodeDialog.h"
#include "onboarding/InstallationForm.h"
#include "resources/QuoviResources.h"
#include "services/AutoUpdate.h"
#include "settings/GlobalSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// Puts the given elements inside the root element that readXml() is fed with. An empty string
// gives a root without children, which the "no element" row uses.
QString userText(const QString &elements)
{
    return QStringLiteral("<Settings ver=\"14\">%1</Settings>").arg(elements);
}

} // namespace

// The barcode how-to dialog and the installation-repair form, which the
// program builds but never shows, and the barcode dialog's one setting.
class TestDormantWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void barcodeSettingRoundTrip_data();
    void barcodeSettingRoundTrip();
    void barcodeBoxSetsTheFlag();
    void barcodeDialogCloses();
    void barcodeDialogTakesTheLanguage();
    void installationFormButtons_data();
    void installationFormButtons();
    void runFindsTheInstallationInOrder();
    void installationFormMirrorsItsHeader();

private:
    QString writtenBarcodeElement();

    std::unique_ptr<AutoUpdate> m_autoUpdate;
    std::unique_ptr<ChoiceDialogs> m_dialogs;
    // Borrowed from m_dialogs and not freed here, so it must not be used once m_dialogs is reset.
    BarcodeDialog *m_barcode = nullptr;
    std::unique_ptr<MiniMasterForm> m_miniWindow;
    std::unique_ptr<WindowValues> m_values;
    std::unique_ptr<GlobalSettings> m_settings;
    std::optional<ScopedSettings> m_installedSettings;
};

void TestDormantWindows::initTestCase()
{
    // Runs once, before the first init(), so the resources are registered before a window is
    // built.
    initQuoviResources();
}

// Runs before each test and each data row, so no flag carries over. The order matters:
// WindowValues takes pointers to the three objects built before it, and it is handed to
// GlobalSettings before the settings object is constructed. The scoped entry comes last because it
// needs that object.
void TestDormantWindows::init()
{
    m_autoUpdate = std::make_unique<AutoUpdate>();
    m_dialogs = std::make_unique<ChoiceDialogs>([] {});
    m_barcode = m_dialogs->barcodeDialog();
    m_miniWindow = std::make_unique<MiniMasterForm>();
    m_values = std::make_unique<WindowValues>(m_autoUpdate.get(), m_dialogs.get(), m_miniWindow.get());
    GlobalSettings::setWindowValues(m_values.get());
    m_settings = std::make_unique<GlobalSettings>();
    m_installedSettings.emplace(m_settings.get());
}

// Takes the set-up apart from the users down to the used. The installed settings go first, then
// the static pointer is cleared so that it can't point to a freed WindowValues. The three objects
// behind WindowValues are released after it.
void TestDormantWindows::cleanup()
{
    m_installedSettings.reset();
    GlobalSettings::setWindowValues(nullptr);
    m_settings.reset();
    m_values.reset();
    m_miniWindow.reset();
    m_barcode = nullptr;
    m_dialogs.reset();
    m_autoUpdate.reset();
}

// Has the settings write themselves and returns the one element as text, or an empty string if it
// isn't there. The length runs up to and including "/>": with value "0" that mark stands 28
// characters after the start, so 28 + 2 = 30 characters are taken. This relies on the element
// being written without content, in the self-closing form.
QString TestDormantWindows::writtenBarcodeElement()
{
    QString text;
    QXmlStreamWriter writer(&text);
    m_settings->writeXml(writer, QStringLiteral("UserSettings"));
    const int start = text.indexOf(QLatin1String("<ShowBarcodeDialog"));
    return start < 0 ? QString() : text.mid(start, text.indexOf(QLatin1String("/>"), start) + 2 - start);
}

// The stored value and the flag are opposites: value 1 means show, so the flag is false. In the
// first four rows the flag starts as the reverse of what is expected, so a reader that ignored the
// element would fail.
void TestDormantWindows::barcodeSettingRoundTrip_data()
{
    QTest::addColumn<bool>("before");
    QTest::addColumn<QString>("element");
    QTest::addColumn<bool>("dontShowAgain");
    QTest::addColumn<QString>("written");
    const QString shown = QStringLiteral("<ShowBarcodeDialog value=\"1\"/>");
    const QString hidden = QStringLiteral("<ShowBarcodeDialog value=\"0\"/>");
    QTest::newRow("0: don't show") << false << hidden << true << hidden;
    QTest::newRow("1: show") << true << shown << false << shown;
    // What is written back is normalised: 7 is read as show and saved as 1, and "x" is read as 0
    // and saved as 0.
    QTest::newRow("another number: show") << true << QStringLiteral("<ShowBarcodeDialog value=\"7\"/>") << false
                                          << shown;
    QTest::newRow("no number: don't show") << false << QStringLiteral("<ShowBarcodeDialog value=\"x\"/>") << true
                                           << hidden;
    // An element without a value must leave the flag alone. It starts as true, which is not the
    // state of a new dialog, so a reset to the default would be noticed.
    QTest::newRow("no value: unchanged") << true << QStringLiteral("<ShowBarcodeDialog/>") << true << hidden;
    QTest::newRow("no element: first save shows") << false << QString() << false << shown;
}

void TestDormantWindows::barcodeSettingRoundTrip()
{
    QFETCH(bool, before);
    QFETCH(QString, element);
    QFETCH(bool, dontShowAgain);
    QFETCH(QString, written);
    m_barcode->setDontShowAgainStatus(before);
    QXmlStreamReader reader(userText(element));
    QVERIFY(m_settings->readXml(reader));
    // Gives work that was posted to the event loop the chance to run before the flag and the box
    // are compared.
    QCoreApplication::processEvents();
    QCOMPARE(m_barcode->getDontShowAgainStatus(), dontShowAgain);
    QCOMPARE(formPart<QCheckBox>(*m_barcode, "dontShowAgainCB")->isChecked(), dontShowAgain);
    QCOMPARE(writtenBarcodeElement(), written);
}

// Goes the other way round from the round trip: the user's click must reach the flag and from
// there the saved element. The first click has to set the flag, so the test counts on a new
// dialog's box being unchecked.
void TestDormantWindows::barcodeBoxSetsTheFlag()
{
    QCheckBox *box = formPart<QCheckBox>(*m_barcode, "dontShowAgainCB");
    box->click();
    QVERIFY(m_barcode->getDontShowAgainStatus());
    QCOMPARE(writtenBarcodeElement(), QStringLiteral("<ShowBarcodeDialog value=\"0\"/>"));
    box->click();
    QVERIFY(!m_barcode->getDontShowAgainStatus());
}

// The dialog stays above the other windows, blocks them while it shows
// and closes on OK.
void TestDormantWindows::barcodeDialogCloses()
{
    BarcodeDialog &dialog = *m_barcode;
    QCOMPARE(dialog.windowFlags() & Qt::WindowStaysOnTopHint, Qt::WindowStaysOnTopHint);
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    // The type is checked by class name, which spares the test the video widget's header.
    QVERIFY(formPart<QWidget>(dialog, "videoContainer")->inherits("QVideoWidget"));
    dialog.show();
    QTest::mouseClick(formPart<QPushButton>(dialog, "okButton"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

// Made before the interface language is loaded, the dialog shows that
// language once it arrives.
void TestDormantWindows::barcodeDialogTakesTheLanguage()
{
    FakeTranslator translator;
    translator.add("BarcodeDialog", "Don't show again", QStringLiteral("Nicht mehr anzeigen"));
    translator.add("BarcodeDialog", "OK", QStringLiteral("Gut"));
    QCoreApplication::installTranslator(&translator);
    // Qt posts the language change to the top-level windows instead of delivering it at once.
    // Sending the posted event here lets the dialog update without an event loop.
    QCoreApplication::sendPostedEvents(m_barcode, QEvent::LanguageChange);
    // The texts are read while the translator is still installed, because removing it triggers
    // another language change.
    const QString box = formPart<QCheckBox>(*m_barcode, "dontShowAgainCB")->text();
    const QString ok = formPart<QPushButton>(*m_barcode, "okButton")->text();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(box, QStringLiteral("Nicht mehr anzeigen"));
    QCOMPARE(ok, QStringLiteral("Gut"));
}

void TestDormantWindows::installationFormButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("start scanning") << "pbInstallCompleted" << 1;
    QTest::newRow("close") << "pbInstallFailed" << 2;
    QTest::newRow("close picture") << "pbInstallationClose" << 2;
}

void TestDormantWindows::installationFormButtons()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    InstallationForm form;
    QCOMPARE(form.size(), QSize(600, 430));
    QCOMPARE(formPart<QLabel>(form, "lblInstallationHeader")->text(), QStringLiteral("SETUP"));
    QCOMPARE(formPart<QLabel>(form, "lblInstallationHeader")->height(), 50);
    QVERIFY(!formPart<QPushButton>(form, "pbStartInstallation")->icon().isNull());
    // Queued before showModal() blocks, so the click happens inside the modal loop, and it is the
    // test's only way out of that loop. The button name is captured by copy, the form by
    // reference, which holds because the form outlives the loop.
    QTimer::singleShot(0, &form, [&form, button] {
        auto *target = formPart<QPushButton>(form, qPrintable(button));
        QTest::mousePress(target, Qt::LeftButton);
        QTest::mouseRelease(target, Qt::LeftButton);
    });
    QCOMPARE(form.showModal(nullptr, nullptr), result);
    QVERIFY(!form.isVisible());
}

void TestDormantWindows::runFindsTheInstallationInOrder()
{
    InstallationForm form;
    // A writable array, since argv takes char pointers, with a null entry to end the list as in
    // main(). What is checked is that run() reports success and leaves the form hidden.
    char program[] = "Quovi";
    char *argv[] = {program, nullptr};
    QVERIFY(form.run(argv));
    QVERIFY(!form.isVisible());
}

// Right to left, the close picture goes to the header's left end and the
// logo to its right end; back left to right, both return.
void TestDormantWindows::installationFormMirrorsItsHeader()
{
    InstallationForm form;
    auto *close = formPart<QPushButton>(form, "pbInstallationClose");
    auto *header = formPart<QLabel>(form, "lblInstallationHeader");
    const int designX = close->x();
    QVERIFY(designX > form.width() / 2);
    QVERIFY(!header->property("mirrored").toBool());

    form.setLayoutDirection(Qt::RightToLeft);
    // The distance to the right edge becomes the distance to the left one. In a form 600 wide, for
    // example, a button 30 wide at x 560 would move to 600 - 560 - 30 = 10. The direction is set
    // on this form alone, so nothing needs restoring for other tests.
    QCOMPARE(close->x(), form.width() - designX - close->width());
    QVERIFY(header->property("mirrored").toBool());

    form.setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(close->x(), designX);
    QVERIFY(!header->property("mirrored").toBool());
}

QTEST_MAIN(TestDormantWindows)
#include "tst_dormantwindows.moc"
