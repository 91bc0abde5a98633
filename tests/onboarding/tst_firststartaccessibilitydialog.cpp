/*
 * Runs the accessibility guide through the application object and closes it in a different way per
 * data row. runAccessibilityDialog() blocks, so the checks and the closing step are queued
 * beforehand and run inside its loop. The rows share one application object, made in main(), so a
 * later row also shows that the guide can run again.
 */
#include "app/QApp.h"
#include "onboarding/FirstStartAccessibilityDialog.h"

#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// Looks at direct children alone, so timers inside nested widgets don't spoil the count of one.
QList<QTimer *> autoCloseTimers(QObject *dialog)
{
    return dialog->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

// The accessibility-permission guide as the application object runs it:
// modal, closed by its 70000 ms timer, by Escape or by the window's close,
// and its button leaves it open.
class TestFirstStartAccessibilityDialog : public QObject
{
    Q_OBJECT
private slots:
    void runs_data();
    void runs();
};

void TestFirstStartAccessibilityDialog::runs_data()
{
    QTest::addColumn<QString>("closedBy");
    QTest::newRow("auto-close timer") << "timer";
    QTest::newRow("escape") << "escape";
    QTest::newRow("window close") << "close";
    // Run again after earlier runs: the earlier timer was replaced.
    QTest::newRow("timer again") << "timer";
}

void TestFirstStartAccessibilityDialog::runs()
{
    QFETCH(QString, closedBy);
    QApp *app = QApp::getInstance();
    // A failed check in the lambda leaves just the lambda, so this flag proves that the checks ran
    // through. The dialog would then stay open until its own timer fires.
    bool checked = false;
    QTimer::singleShot(0, app, [&] {
        FirstStartAccessibilityDialog *dialog = app->getFirstStartAccessibilityDialog();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(dialog->size(), QSize(494, 280));
        const QList<QTimer *> timers = autoCloseTimers(dialog);
        QCOMPARE(timers.size(), 1);
        QVERIFY(timers.first()->isActive());
        QVERIFY(!timers.first()->isSingleShot());
        QCOMPARE(timers.first()->interval(), 70000);

        auto *configure = dialog->findChild<QPushButton *>(QStringLiteral("pushButton"));
        QCOMPARE(configure->text(), QStringLiteral("Configure permissions"));
        QTest::mouseClick(configure, Qt::LeftButton);
        QVERIFY(dialog->isVisible());
        checked = true;

        // Fires the timer's signal by name instead of waiting 70 seconds; timeout is a private
        // signal that outside code can't emit directly.
        if (closedBy == QLatin1String("timer"))
            QMetaObject::invokeMethod(timers.first(), "timeout");
        else if (closedBy == QLatin1String("escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
    });

    app->runAccessibilityDialog();

    QVERIFY(checked);
    FirstStartAccessibilityDialog *dialog = app->getFirstStartAccessibilityDialog();
    QVERIFY(dialog->isHidden());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
}

int main(int argc, char **argv)
{
    // A hand-written main() is needed because the guide runs on QApp, with its types set up first.
    // The process id keeps the application name different between test runs going on at the same
    // time.
    QApp::initTypes();
    QApp app(QStringLiteral("Quovi accessibility guide test %1").arg(QCoreApplication::applicationPid()), argc, argv);
    TestFirstStartAccessibilityDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_firststartaccessibilitydialog.moc"
