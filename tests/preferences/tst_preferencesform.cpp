#include "app/QApp.h"
#include "preferences/PreferencesForm.h"
#include "settings/GlobalSettings.h"
#include "support/DefaultSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The settings window shows what the settings announce without answering
// back, and reports only the user's own choices.
class TestPreferencesForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void announcedSeparatorIsShownQuietly();
    void chosenSeparatorIsReported();
    void showAsksForTheBoxes();
    void handButtonsFollowAndReport();

private:
    std::unique_ptr<DefaultSettings> m_settings;
    QList<separatorOption> m_separators;
};

void TestPreferencesForm::initTestCase()
{
    m_settings = std::make_unique<DefaultSettings>();
    QVERIFY(m_settings->load());
    m_separators = m_settings->get()->getAvailableSeparators();
    QVERIFY(m_separators.size() > 2);
}

void TestPreferencesForm::cleanupTestCase()
{
    m_settings.reset();
}

void TestPreferencesForm::announcedSeparatorIsShownQuietly()
{
    PreferencesForm form;
    form.setSeperatorsScan(m_separators);
    QSignalSpy chosen(&form, &PreferencesForm::separatorScanSelectionChanged);
    separatorOption second = m_separators.at(1);
    form.setSeperatorScan(second);
    QCOMPARE(chosen.count(), 0);
    // Three lists in "Insert after scan", "on click", "between cells" order.
    const QList<QComboBox *> boxes = form.findChildren<QComboBox *>();
    bool shown = false;
    for (const QComboBox *box : boxes)
        shown = shown || (box->count() == m_separators.size() && box->currentIndex() == 1);
    QVERIFY(shown);
}

void TestPreferencesForm::chosenSeparatorIsReported()
{
    PreferencesForm form;
    form.setSeperatorsTable(m_separators);
    QSignalSpy chosen(&form, &PreferencesForm::separatorTableSelectionChanged);
    form.onSeperatorTableSelectionChanged(2);
    QCOMPARE(chosen.count(), 1);
    QVERIFY(chosen.constFirst().constFirst().value<separatorOption>().sameChoice(m_separators.at(2)));
}

void TestPreferencesForm::showAsksForTheBoxes()
{
    PreferencesForm form;
    connect(&form, &PreferencesForm::reqStartOnStartupState, this, [](bool &state) { state = true; });
    connect(&form, &PreferencesForm::reqSendAnonymusStats, this, [](bool &state) { state = false; });
    QSignalSpy shown(&form, &PreferencesForm::OnShow);
    QSignalSpy hidden(&form, &PreferencesForm::OnHide);
    form.setSendAnonymusStats(true);
    form.show();
    QCOMPARE(shown.count(), 1);
    QVERIFY(form.findChild<QCheckBox *>(QStringLiteral("cbRunSoftwareOnStartup"))->isChecked());
    QVERIFY(!form.findChild<QCheckBox *>(QStringLiteral("cbSendAnonymusStats"))->isChecked());
    form.hide();
    QCOMPARE(hidden.count(), 1);
    QVERIFY(!form.isVisible());
}

void TestPreferencesForm::handButtonsFollowAndReport()
{
    PreferencesForm form;
    QSignalSpy chosen(&form, &PreferencesForm::scanningHandSelectionChanged);
    form.setScaningHand(HAND_LEFT);
    QVERIFY(form.findChild<QPushButton *>(QStringLiteral("pbLeftHand"))->isChecked());
    QCOMPARE(chosen.count(), 0);
    form.findChild<QPushButton *>(QStringLiteral("pbRightHand"))->click();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.constFirst().constFirst().value<HandSide>(), HAND_RIGHT);
}

QTEST_MAIN(TestPreferencesForm)
#include "tst_preferencesform.moc"
