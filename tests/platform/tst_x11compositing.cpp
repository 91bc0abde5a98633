// A compositing manager starting and stopping on the test display, as the
// X server reports it to the program.

#include "platform/linux/X11Compositing.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

class TestX11Compositing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void followsStartAndStop();
};

void TestX11Compositing::initTestCase()
{
    // A skip in initTestCase skips the test functions of the class as well, so nothing is started
    // on another Qt platform.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs the X server of scripts/with-display");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xcompmgr")).isEmpty(),
             "xcompmgr is missing: scripts/install-deps installs it");
}

void TestX11Compositing::followsStartAndStop()
{
    X11Compositing compositing;
    // The counts below hold only from a stopped state: the first change must report true, the
    // second false.
    QVERIFY2(!compositing.isRunning(), "the test display runs a compositing manager already");
    // Connected before the manager starts, so that its first change is already counted.
    QSignalSpy changes(&compositing, &Compositing::runningChanged);

    QProcess manager;
    manager.start(QStringLiteral("xcompmgr"), QStringList());
    QVERIFY(manager.waitForStarted());
    // The macro runs the event loop while it waits, so that X events can be handled; by the time
    // the state reads true, the signal must have come exactly once.
    QTRY_VERIFY_WITH_TIMEOUT(compositing.isRunning(), 10000);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toBool(), true);

    manager.terminate();
    QVERIFY(manager.waitForFinished());
    QTRY_VERIFY_WITH_TIMEOUT(!compositing.isRunning(), 10000);
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(1).at(0).toBool(), false);
}

QTEST_MAIN(TestX11Compositing)
#include "tst_x11compositing.moc"
