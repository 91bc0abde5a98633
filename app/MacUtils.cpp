#include "app/MacUtils.h"

#include "platform/Autostart.h"
#include "platform/DesktopWindows.h"
#include "platform/SystemInfo.h"
#include "platform/TextTyper.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMutex>
#include <QScreen>
#include <QSemaphore>
#include <QThreadPool>

Q_LOGGING_CATEGORY(lcDesktop, "quovi.app.desktop")

PsnRecord MacUtils::CurrPSN{ProcessSerialNumber{}};

namespace {

std::atomic<TextTyper *> s_typer{nullptr};
std::atomic<DesktopWindows *> s_windows{nullptr};
std::atomic<Autostart *> s_autostart{nullptr};
std::atomic<SystemInfo *> s_systemInfo{nullptr};
thread_local TypingFailure t_lookupMiss = TypingFailure::NoDestination;

// The platform's own implementations, made on first use, and the one thread
// that types, so typings never overlap and keep their order. At exit the
// typing still queued runs before the implementations go.
struct Desktop
{
    Desktop() { typing.setMaxThreadCount(1); }
    ~Desktop() { typing.waitForDone(); }

    template<class Interface, class Create>
    Interface &own(std::unique_ptr<Interface> &slot, Create create)
    {
        QMutexLocker lock(&mutex);
        if (!slot)
            slot = create();
        return *slot;
    }

    QMutex mutex;
    std::unique_ptr<TextTyper> typer;
    std::unique_ptr<DesktopWindows> windows;
    std::unique_ptr<Autostart> autostart;
    std::unique_ptr<SystemInfo> systemInfo;
    QThreadPool typing;
};

Desktop &desktop()
{
    static Desktop instance;
    return instance;
}

TextTyper &typer()
{
    TextTyper *installed = s_typer.load();
    return installed ? *installed : desktop().own(desktop().typer, [] { return TextTyper::create(); });
}

DesktopWindows &windows()
{
    DesktopWindows *installed = s_windows.load();
    return installed ? *installed : desktop().own(desktop().windows, [] { return DesktopWindows::create(); });
}

Autostart &autostart()
{
    Autostart *installed = s_autostart.load();
    return installed ? *installed : desktop().own(desktop().autostart, [] {
        return Autostart::create(QCoreApplication::applicationFilePath());
    });
}

SystemInfo &systemInfo()
{
    SystemInfo *installed = s_systemInfo.load();
    return installed ? *installed : desktop().own(desktop().systemInfo, [] { return SystemInfo::create(); });
}

QThreadPool &typingQueue()
{
    return desktop().typing;
}

ProcessSerialNumber destinationOf(void *destination)
{
    return destination ? static_cast<PsnRecord *>(destination)->load() : ProcessSerialNumber{};
}

// Typing can go ahead: key events can be sent and the destination is in
// front. Otherwise the cause is reported.
bool bringForwardToType(const ProcessSerialNumber &psn)
{
    if (!typer().isAvailable()) {
        TypingFailures::instance().report(TypingFailure::TypingUnavailable);
        return false;
    }
    if (!MacUtils::focusWindowByPID(&psn)) {
        TypingFailures::instance().report(TypingFailure::NotActivated);
        return false;
    }
    return true;
}

} // namespace

bool MacUtils::isLaunchAtStartup()
{
    return autostart().isEnabled();
}

void MacUtils::setRunAtStartup(bool on)
{
    autostart().setEnabled(on);
}

QString MacUtils::getOSProductName()
{
    return systemInfo().productName();
}

QString MacUtils::getOSProductVersion()
{
    return systemInfo().productVersion();
}

QString MacUtils::getOSProductBuildVersion()
{
    return systemInfo().buildVersion();
}

QString MacUtils::getCurrentLocale()
{
    return systemInfo().localeName();
}

bool MacUtils::focusWindowByPID(const ProcessSerialNumber *psn)
{
    if (!psn || psn->lowLongOfPSN == 0) {
        qCWarning(lcDesktop) << "GetProcessPID failed";
        return false;
    }
    if (!windows().activateProcess(psn->lowLongOfPSN)) {
        qCWarning(lcDesktop) << "cannot activate process" << psn->lowLongOfPSN;
        return false;
    }
    return true;
}

int MacUtils::getMenuBarHeight()
{
    const QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        ? QGuiApplication::primaryScreen()
        : nullptr;
    if (!screen)
        return 0;
    return screen->availableGeometry().top() - screen->geometry().top();
}

void MacUtils::openAccessibilityPreferencePane()
{
    qCInfo(lcDesktop) << "this desktop needs no accessibility permission for typing";
}

void MacUtils::checkUpdates()
{
    qCInfo(lcDesktop) << "this desktop has no automatic update service; updates come from the system's package manager";
}

PsnRecord *MacUtils::MacGetWindow(PsnRecord *out)
{
    const qint64 ownPid = QCoreApplication::applicationPid();
    int considered = 0;
    t_lookupMiss = TypingFailure::NoDestination;
    for (const DesktopWindow &window : windows().normalWindowsFrontToBack()) {
        if (++considered > 2)
            break;
        if (window.pid == 0) {
            t_lookupMiss = TypingFailure::UnknownOwner;
            return nullptr;
        }
        if (window.pid != ownPid) {
            PsnRecord *record = out ? out : &CurrPSN;
            record->store(ProcessSerialNumber{0, quint32(window.pid)});
            return record;
        }
    }
    return nullptr;
}

TypingFailure MacUtils::lookupMiss()
{
    return t_lookupMiss;
}

void MacUtils::MacPaste(void *destination, const QString &text)
{
    typingQueue().start([destination, text] { MacPasteImpl(destination, text); });
}

void MacUtils::MacPasteImpl(void *destination, const QString &text)
{
    if (!destination)
        return;
    const ProcessSerialNumber psn = destinationOf(destination);
    qCDebug(lcDesktop).noquote()
        << QStringLiteral("Pasting to PSN: %1, %2").arg(psn.highLongOfPSN).arg(psn.lowLongOfPSN);
    if (!bringForwardToType(psn))
        return;
    if (!typer().typeText(text))
        TypingFailures::instance().report(TypingFailure::NotWhole);
}

bool MacUtils::MacPasteShortcut(void *destination)
{
    bool pressed = false;
    QSemaphore done;
    typingQueue().start([destination, &pressed, &done] {
        pressed = bringForwardToType(destinationOf(destination)) && typer().pressPasteShortcut();
        done.release();
    });
    done.acquire();
    return pressed;
}

void MacUtils::waitForTyping()
{
    typingQueue().waitForDone();
}

void MacUtils::setTextTyper(TextTyper *typer)
{
    s_typer.store(typer);
}

void MacUtils::setDesktopWindows(DesktopWindows *windows)
{
    s_windows.store(windows);
}

void MacUtils::setAutostart(Autostart *autostart)
{
    s_autostart.store(autostart);
}

void MacUtils::setSystemInfo(SystemInfo *info)
{
    s_systemInfo.store(info);
}
