// A first start, a walk through the tour and a quit write no warning of
// Qt's own: each one such warning stands for a fault (a path never set, a
// style text with its colour tokens still in it).

#include "app/QApp.h"
#include "miniwindow/MiniInterface.h"
#include "miniwindow/MiniMasterForm.h"
#include "onboarding/TourForm.h"
#include "settings/GlobalSettings.h"
#include "support/FormPart.h"
#include "support/PreseededSettings.h"
#include "support/RecordingBluetoothSettings.h"
#include "support/ScopedPlatformObject.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

namespace {

QStringList s_qtWarnings;
QtMessageHandler s_previousHandler = nullptr;

// The program's own categories are "quovi.*"; everything else that warns
// comes from Qt.
void recordQtWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool ours = context.category && QByteArray(context.category).startsWith("quovi.");
    if (type != QtDebugMsg && type != QtInfoMsg && !ours)
        s_qtWarnings.append(message);
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

} // namespace

class TestQuietStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startIsQuiet();
    void tourWalkIsQuiet();
    void miniWindowPanelIsQuiet();

private:
    QApp *m_app = nullptr;
    QTemporaryDir m_allUsers;
    QTemporaryDir m_user;
    RecordingBluetoothSettings m_bluetooth;
};

void TestQuietStart::initTestCase()
{
    s_previousHandler = qInstallMessageHandler(recordQtWarnings);
    m_app = QApp::getInstance();
    QVERIFY(m_allUsers.isValid() && m_user.isValid());
    QVERIFY(PreseededSettings::writeNetSettings(m_allUsers.path()));
    GlobalSettings::setDirectories(m_allUsers.path(), m_user.path());
    GlobalSettings::s_ApplicationPath = QStringLiteral(QUOVI_PROGRAM_DIR);
}

void TestQuietStart::startIsQuiet()
{
    m_app->init();
    m_app->showTour();
    QVERIFY(QTest::qWaitForWindowExposed(m_app->getTourForm()));
    QVERIFY2(s_qtWarnings.isEmpty(), qPrintable(s_qtWarnings.join(QLatin1Char('\n'))));
}

// The first page's connection choices, then every page forward.
void TestQuietStart::tourWalkIsQuiet()
{
    ScopedPlatformObject<BluetoothSettings> bluetooth(m_bluetooth);
    TourForm *tour = m_app->getTourForm();
    auto *pages = tour->findChild<QStackedWidget *>(QStringLiteral("tourStackedWidget"));
    QVERIFY(pages);
    for (const char *choice : {"pbConnectViaBTEmbedded", "pbConnectViaBTDongle", "pbConnectViaUSB"}) {
        auto *back = formPart<QPushButton>(*tour, "pbTourBack");
        formPart<QPushButton>(*tour, choice)->click();
        QCoreApplication::processEvents();
        if (back->isVisible())
            back->click();
    }
    auto *next = formPart<QPushButton>(*tour, "pbTourNext");
    for (int page = 0; page < pages->count() && next->isVisible() && next->isEnabled(); ++page) {
        next->click();
        QCoreApplication::processEvents();
    }
    tour->close();
    QVERIFY2(s_qtWarnings.isEmpty(), qPrintable(s_qtWarnings.join(QLatin1Char('\n'))));
}

// The mini window with its panel, controls and translation block painted.
void TestQuietStart::miniWindowPanelIsQuiet()
{
    MiniMasterForm *mini = m_app->getMiniMasterForm();
    mini->show();
    mini->setMode(OCR_WINDOW_PANEL);
    mini->setIsOCRControlsVisable(true);
    mini->setIsTranslationActive(true);
    QWidget *form = mini->currentForm();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->repaint();
    mini->hide();
    QVERIFY2(s_qtWarnings.isEmpty(), qPrintable(s_qtWarnings.join(QLatin1Char('\n'))));
}

int main(int argc, char **argv)
{
    // As a desktop session has it; Qt warns without one.
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QApp::initTypes();
    s_previousHandler = qInstallMessageHandler(recordQtWarnings);
    int result = 0;
    {
        auto app = std::make_unique<QApp>(QStringLiteral("Quovi quiet start test %1").arg(QCoreApplication::applicationPid()),
                                          argc, argv);
        TestQuietStart test;
        result = QTest::qExec(&test, argc, argv);
        qInstallMessageHandler(recordQtWarnings);
        s_previousHandler = nullptr;
        s_qtWarnings.clear();
        app.reset();
    }
    qInstallMessageHandler(nullptr);
    // The quit, after the test log has ended.
    for (const QString &warning : qAsConst(s_qtWarnings))
        std::fprintf(stderr, "FAIL: a warning of Qt's while quitting: %s\n", qPrintable(warning));
    return s_qtWarnings.isEmpty() ? result : 1;
}

#include "tst_quietstart.moc"
