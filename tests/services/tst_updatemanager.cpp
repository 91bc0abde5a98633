/*
 * Takes an update from list to saved package against a local HTTPS server, then checks the install
 * prompt. startList() puts a worker on the global thread pool; its result goes to the
 * UpdateManager, which reads address and size from the list, announces the update, fetches the
 * package and reports success or an error by signal. The tests record these signals in order and
 * compare them with the requests received and the files left on disk. initTestCase() moves the
 * download folder into a temporary directory first, and cleanup() waits for the pool before it
 * removes the server and the files.
 */
#include "support/FakeWebServer.h"
#include "support/ScopedProgramObject.h"
#include "support/SignalRecorder.h"
#include "support/TestCertificates.h"
#include "support/TestTimeouts.h"

#include "services/UpdateHelper.h"
#include "services/UpdateManager.h"
#include "services/UpdateManagerWorker.h"
#include "settings/GlobalSettings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Answers every message box that comes up with the given buttons in turn
// and keeps the texts it saw.
class MessageBoxAnswers : public QObject
{
public:
    // Polls every 20 ms. A modal message box runs its own event loop, in which this timer keeps
    // firing, so the box can be answered while the code under test is still blocked in it.
    explicit MessageBoxAnswers(QList<QMessageBox::StandardButton> answers)
        : m_answers(std::move(answers))
    {
        connect(&m_timer, &QTimer::timeout, this, &MessageBoxAnswers::answer);
        m_timer.start(20);
    }

    // One "title: text" entry for each answered box, in the order they came up.
    QStringList seen;

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // A box may be the active one before it is shown, so the next tick tries again. Once the
        // answers are used up, further boxes are left open.
        if (!box || !box->isVisible() || m_answers.isEmpty())
            return;
        seen << box->windowTitle() + QLatin1String(": ") + box->text();
        // The text is stored before the click, which closes the box. The answers must match the
        // buttons the boxes offer, in order, because button() returns null for one the box does
        // not have.
        box->button(m_answers.takeFirst())->click();
    }

    QList<QMessageBox::StandardButton> m_answers;
    QTimer m_timer;
};

// Everything but the progress.
void watchResults(SignalRecorder &recorder, const UpdateManager &manager)
{
    // Signals are named by signature text, which the compiler does not check, so a changed
    // parameter list has to be carried over here by hand.
    recorder.watch(&manager, SIGNAL(updateAvailable(QString)));
    recorder.watch(&manager, SIGNAL(updateDownloaded(QString)));
    recorder.watch(&manager, SIGNAL(error(QString)));
}

} // namespace

// The update list and the package downloaded from a fake update folder over
// HTTPS, and the install prompt.
class TestUpdateManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listAndPackage_data();
    void listAndPackage();
    void oldPackageIsReplaced();
    void emptyAddressSendsNothing();
    void installPromptNeverStartsAPackage_data();
    void installPromptNeverStartsAPackage();

private:
    void startList(UpdateManager &manager, const QString &url);

    QTemporaryDir m_home;
    // Must stay above the next member, which is given its address: members are built in this order
    // and destroyed in reverse.
    GlobalSettings m_settings;
    const ScopedSettings m_installedSettings{&m_settings};
    std::unique_ptr<FakeWebServer> m_server;
};

void TestUpdateManager::initTestCase()
{
    QVERIFY2(TestCertificates::instance().isValid(), qPrintable(TestCertificates::instance().errorString()));
    TestCertificates::instance().trustInProcess();
    // The user's download folder, as the desktop's folder list names it.
    QVERIFY(m_home.isValid());
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("config")));
    QFile dirs(m_home.filePath(QStringLiteral("config/user-dirs.dirs")));
    QVERIFY(dirs.open(QIODevice::WriteOnly));
    // On Linux, QStandardPaths reads the download folder from user-dirs.dirs below
    // XDG_CONFIG_HOME. This entry sends it to "Fetched" in the temporary directory.
    dirs.write("XDG_DOWNLOAD_DIR=\"" + m_home.filePath(QStringLiteral("Fetched")).toUtf8() + "\"\n");
    dirs.close();
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
    // Confirms that the redirection works. If it does not, initTestCase() fails and no test runs,
    // so nothing is written to the user's real download folder.
    QCOMPARE(UpdateManager::downloadedPackagePath(), m_home.filePath(QStringLiteral("Fetched/LVUpdateFile.mpkg")));
}

void TestUpdateManager::init()
{
    // Set anew each time because the timeout row of listAndPackage() lowers it to 300 ms.
    m_settings.setUpdateManagerTimeout(kAnswerTimeoutMs);
    // Two retries after the first attempt, which makes the three package requests expected when
    // the size differs.
    m_settings.setUpdateManagerRETRIES(2);
    m_server = std::make_unique<FakeWebServer>(FakeWebServer::Scheme::Https);
    QVERIFY(m_server->isListening());
}

void TestUpdateManager::cleanup()
{
    // Workers still running could use the server or write to the folder, so they have to finish
    // before either is removed.
    QThreadPool::globalInstance()->waitForDone();
    m_server.reset();
    // listAndPackage() treats an existing package file as a successful download, so none may be
    // left over from an earlier row.
    QDir(m_home.filePath(QStringLiteral("Fetched"))).removeRecursively();
}

// The list request itself is not part of the program: the test drives the
// worker the way the manager would.
void TestUpdateManager::startList(UpdateManager &manager, const QString &url)
{
    auto *worker = new UpdateManagerWorker(url, 0);
    // Connected before the start, as the worker may finish at once. It emits from a pool thread,
    // so the call is queued and onRequestCompleated() runs in the test's thread when its event
    // loop turns.
    connect(worker, &UpdateManagerWorker::requestCompleated, &manager, &UpdateManager::onRequestCompleated);
    // The pool deletes the worker after its run, which is the default for a QRunnable, so the
    // pointer must not be used after this line.
    QThreadPool::globalInstance()->start(worker);
}

void TestUpdateManager::listAndPackage_data()
{
    // An HTTP status, or -1 for a server that accepts the request but stays silent.
    QTest::addColumn<int>("listStatus");
    QTest::addColumn<QByteArray>("list"); // %1: the server's address, %U: the same with its scheme in capitals
    QTest::addColumn<int>("packageStatus");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<QStringList>("emitted"); // %1, %U: as in the list, %2: the saved package
    QTest::addColumn<int>("packageRequests");

    const QString available = QStringLiteral("updateAvailable(%1/pkg)");
    const QString noCheck = QStringLiteral("error(can't check for updates)");
    const QString urlError = QStringLiteral("error(url Error)");
    // The second line is the package size: "PACKAGE" has 7 bytes. A carriage return at the line
    // end is accepted, and the third line is ignored.
    QTest::newRow("list and package") << 200 << QByteArray("%1/pkg\r\n7\nignored") << 200 << kAnswerTimeoutMs
                                      << QStringList{available, QStringLiteral("updateDownloaded(%2)")} << 1;
    QTest::newRow("scheme in any case")
        << 200 << QByteArray("%U/pkg\n7") << 200 << kAnswerTimeoutMs
        << QStringList{QStringLiteral("updateAvailable(%U/pkg)"), QStringLiteral("updateDownloaded(%2)")} << 1;
    // The length is given because the constructor would otherwise stop at the zero byte: 6
    // characters for "%1/pkg", then newline, 7, zero byte, newline and x make 11.
    QTest::newRow("text ends at a zero byte")
        << 200 << QByteArray("%1/pkg\n7\0\nx", 11) << 200 << kAnswerTimeoutMs
        << QStringList{available, QStringLiteral("updateDownloaded(%2)")} << 1;
    // The list says 8 bytes but 7 arrive, so the package is requested 1 + 2 = 3 times before the
    // error is reported.
    QTest::newRow("size differs: retried, then failed")
        << 200 << QByteArray("%1/pkg\n8") << 200 << kAnswerTimeoutMs << QStringList{available, noCheck} << 3;
    // The address is refused for its scheme before an update is announced, so the only signal is
    // the url error.
    QTest::newRow("plain http address") << 200 << QByteArray("http://127.0.0.1:1/pkg\n7") << 200 << kAnswerTimeoutMs
                                        << QStringList{urlError} << 0;
    QTest::newRow("size is no number") << 200 << QByteArray("%1/pkg\nseven") << 200 << kAnswerTimeoutMs
                                       << QStringList{urlError} << 0;
    QTest::newRow("one line") << 200 << QByteArray("%1/pkg") << 200 << kAnswerTimeoutMs << QStringList{urlError} << 0;
    // The body would be a valid list, but the status makes it fail. Both errors are expected, the
    // failed check before the unusable address.
    QTest::newRow("list not found") << 404 << QByteArray("%1/pkg\n7") << 200 << kAnswerTimeoutMs
                                    << QStringList{noCheck, urlError} << 0;
    QTest::newRow("redirected list is not followed")
        << 302 << QByteArray("moved") << 200 << kAnswerTimeoutMs << QStringList{urlError} << 0;
    // Unlike a wrong size, an error status from the server is not retried: one request and then
    // the error.
    QTest::newRow("package server error") << 200 << QByteArray("%1/pkg\n7") << 500 << kAnswerTimeoutMs
                                          << QStringList{available, noCheck} << 1;
    QTest::newRow("list times out") << -1 << QByteArray() << 200 << 300 << QStringList{noCheck, urlError} << 0;
}

void TestUpdateManager::listAndPackage()
{
    QFETCH(int, listStatus);
    QFETCH(QByteArray, list);
    QFETCH(int, packageStatus);
    QFETCH(int, timeoutMs);
    QFETCH(QStringList, emitted);
    QFETCH(int, packageRequests);

    const QString base = m_server->url(QString()).toString();
    // mid(5) cuts off the five letters of "https" and keeps the rest from the colon on, so only
    // the case of the scheme changes.
    const QString upper = QLatin1String("HTTPS") + base.mid(5);
    FakeWebServer::Response listResponse;
    // The -1 of the timeout row is no valid status, so it becomes 200 here and takes effect
    // through the silent flag alone.
    listResponse.status = qMax(listStatus, 200);
    listResponse.silent = listStatus < 0;
    listResponse.body = list.replace("%1", base.toUtf8()).replace("%U", upper.toUtf8());
    m_server->setResponse(QStringLiteral("/autoupdate/list"), listResponse);
    m_server->setResponse(QStringLiteral("/pkg"), packageStatus, "PACKAGE");
    m_settings.setUpdateManagerTimeout(timeoutMs);

    UpdateManager manager;
    SignalRecorder recorder;
    watchResults(recorder, manager);
    startList(manager, m_server->url(QStringLiteral("/autoupdate/list")).toString());

    const QString saved = UpdateManager::downloadedPackagePath();
    QStringList expected;
    // The line is a copy because replace() changes it in place, while the row's data stays as it
    // is.
    for (QString line : qAsConst(emitted))
        expected << line.replace(QLatin1String("%1"), base).replace(QLatin1String("%U"), upper).replace(QLatin1String("%2"), saved);
    // Waits only until the expected number of signals is there. Draining the pool and the queued
    // calls afterwards gives a surplus signal the chance to appear, and the exact comparison then
    // catches it.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.lines().size(), expected.size(), kAnswerTimeoutMs);
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(recorder.lines(), expected);

    int fetched = 0;
    for (const FakeWebServer::Request &request : m_server->requests())
        fetched += request.path == "/pkg";
    QCOMPARE(fetched, packageRequests);
    // The last expected signal decides whether a package must be on disk: it has to exist after a
    // success and must not after a failure.
    const bool downloaded = expected.constLast().startsWith(QLatin1String("updateDownloaded"));
    QFile package(saved);
    QCOMPARE(package.exists(), downloaded);
    if (downloaded) {
        QVERIFY(package.open(QIODevice::ReadOnly));
        QCOMPARE(package.readAll(), QByteArray("PACKAGE"));
    }
    // The partial file has to be gone in every row, whether the download succeeded or gave up
    // after its retries.
    QVERIFY(!QFile::exists(saved + QLatin1String(".temp")));
}

void TestUpdateManager::oldPackageIsReplaced()
{
    QVERIFY(QDir().mkpath(QFileInfo(UpdateManager::downloadedPackagePath()).absolutePath()));
    // Leaves both a finished package and a partial file from before. Their text is longer than the
    // new one, so writing over them without truncating would leave a tail behind "new".
    for (const QString &path : {UpdateManager::downloadedPackagePath(), UpdateManager::downloadedPackagePath() + QLatin1String(".temp")}) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older and longer package");
    }
    // The size line matches the three bytes of "new".
    m_server->setResponse(QStringLiteral("/list"), 200, m_server->url(QStringLiteral("/pkg")).toString().toUtf8() + "\n3");
    m_server->setResponse(QStringLiteral("/pkg"), 200, "new");
    UpdateManager manager;
    QSignalSpy downloaded(&manager, &UpdateManager::updateDownloaded);
    startList(manager, m_server->url(QStringLiteral("/list")).toString());
    // The list result is handled only when the event loop runs, so the signal cannot be emitted
    // before this wait begins.
    QVERIFY(downloaded.wait(kAnswerTimeoutMs));
    QFile package(UpdateManager::downloadedPackagePath());
    QVERIFY(package.open(QIODevice::ReadOnly));
    QCOMPARE(package.readAll(), QByteArray("new"));
}

void TestUpdateManager::emptyAddressSendsNothing()
{
    UpdateManager manager;
    SignalRecorder recorder;
    watchResults(recorder, manager);
    // The error is awaited with a retrying check, so it may come during the call or later. The
    // request count then shows that it was raised without contacting the server.
    manager.downloadUpdate(); // no list read: no address
    QTRY_COMPARE_WITH_TIMEOUT(recorder.lines(), QStringList{QStringLiteral("error(can't check for updates)")},
                              kAnswerTimeoutMs);
    QCOMPARE(m_server->requests().size(), 0);
}

void TestUpdateManager::installPromptNeverStartsAPackage_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("boxes");
    const QString question = QStringLiteral("Update Available: Do you want to update?");
    QTest::newRow("no") << int(QMessageBox::No) << QStringList{question};
    // After Yes a second box explains why nothing was started, so this row sees two boxes and the
    // No row only one.
    QTest::newRow("yes")
        << int(QMessageBox::Yes)
        << QStringList{question,
                       QStringLiteral("Update Available: The update was not started: its origin cannot be verified on this system.")};
}

// Yes or no, the package stays where it is and nothing is started: the
// program keeps running and the file is untouched.
void TestUpdateManager::installPromptNeverStartsAPackage()
{
    QFETCH(int, answer);
    QFETCH(QStringList, boxes);
    QTemporaryDir folder;
    const QString package = folder.filePath(QStringLiteral("LVUpdateFile.mpkg"));
    QFile file(package);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The package is a small script that would create a file named "started" if it were run.
    file.write("#!/bin/sh\ntouch started\n");
    file.close();

    // Has to exist before updateDownloaded() is called, which blocks while a box is open. With No
    // as the answer the trailing Ok stays unused.
    MessageBoxAnswers answers({QMessageBox::StandardButton(answer), QMessageBox::Ok});
    UpdateHelper helper;
    helper.updateDownloaded(package);
    QCOMPARE(answers.seen, boxes);
    QVERIFY(QFile::exists(package));
    // The package must not have been renamed to a copy with the "old" prefix either.
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("oldLVUpdateFile.mpkg"))));
}

// The message boxes need a QApplication, which this macro creates when the test is built with Qt
// Widgets.
QTEST_MAIN(TestUpdateManager)
#include "tst_updatemanager.moc"
