/*
 * Finds the process to type into, brings it forward and sends it key events; the other calls hand
 * over to the platform's interfaces or only log. A lookup stores a process id in a shared atomic
 * record, and a typing job loads that record when its turn comes on a single worker thread. Each
 * job activates the process before any key is sent, and its failures go to TypingFailures.
 */
#include "app/MacUtils.h"

#include "platform/Autostart.h"
#include "platform/DesktopPanel.h"
#include "platform/DesktopWindows.h"
#include "platform/SystemInfo.h"
#include "platform/TextTyper.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSemaphore>
#include <QThreadPool>

Q_LOGGING_CATEGORY(lcDesktop, "quovi.app.desktop")

PsnRecord MacUtils::CurrPSN{ProcessSerialNumber{}};

namespace {

// One value for each thread, so a lookup on another thread can't replace the reason before the
// caller asks lookupMiss() for it.
thread_local TypingFailure t_lookupMiss = TypingFailure::NoDestination;

// The one thread that types, so typings never overlap and keep their order.
// At exit the typing still queued runs before the program ends.
struct TypingQueue
{
    TypingQueue() { pool.setMaxThreadCount(1); }
    ~TypingQueue() { pool.waitForDone(); }

    QThreadPool pool;
};

QThreadPool &typingQueue()
{
    static TypingQueue queue;
    return queue.pool;
}

// Null gives process id 0, which focusWindowByPID() refuses, so a missing destination ends as
// NotActivated when typing is available.
ProcessSerialNumber destinationOf(void *destination)
{
    return destination ? static_cast<PsnRecord *>(destination)->load() : ProcessSerialNumber{};
}

// Typing can go ahead: key events can be sent and the destination is in
// front. Otherwise the cause is reported.
bool bringForwardToType(const ProcessSerialNumber &psn)
{
    if (!TextTyper::instance().isAvailable()) {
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
    return Autostart::instance().isEnabled();
}

void MacUtils::setRunAtStartup(bool on)
{
    Autostart::instance().setEnabled(on);
}

QString MacUtils::getOSProductName()
{
    return SystemInfo::instance().productName();
}

QString MacUtils::getOSProductVersion()
{
    return SystemInfo::instance().productVersion();
}

QString MacUtils::getOSProductBuildVersion()
{
    return SystemInfo::instance().buildVersion();
}

QString MacUtils::getCurrentLocale()
{
    return SystemInfo::instance().localeName();
}

bool MacUtils::focusWindowByPID(const ProcessSerialNumber *psn)
{
    if (!psn || psn->lowLongOfPSN == 0) {
        qCWarning(lcDesktop) << "GetProcessPID failed";
        return false;
    }
    if (!DesktopWindows::instance().activateProcess(psn->lowLongOfPSN)) {
        qCWarning(lcDesktop) << "cannot activate process" << psn->lowLongOfPSN;
        return false;
    }
    return true;
}

int MacUtils::getMenuBarHeight()
{
    return DesktopPanel::topHeight();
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
    for (const DesktopWindow &window : DesktopWindows::instance().normalWindowsFrontToBack()) {
        // With one window of this program in front, the window behind it still counts. With two in
        // front, the third is never looked at and the result is null with NoDestination.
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
    // The job holds its own copy of the text but only the pointer to the record, so the record
    // must outlive the queued job.
    typingQueue().start([destination, text] { MacPasteImpl(destination, text); });
}

void MacUtils::MacPasteImpl(void *destination, const QString &text)
{
    // Null drops the text without a report; a record holding process id 0 goes on and is reported
    // by bringForwardToType().
    if (!destination)
        return;
    const ProcessSerialNumber psn = destinationOf(destination);
    qCDebug(lcDesktop).noquote()
        << QStringLiteral("Pasting to PSN: %1, %2").arg(psn.highLongOfPSN).arg(psn.lowLongOfPSN);
    if (!bringForwardToType(psn))
        return;
    if (!TextTyper::instance().typeText(text))
        TypingFailures::instance().report(TypingFailure::NotWhole);
}

bool MacUtils::MacPasteShortcut(void *destination)
{
    bool pressed = false;
    QSemaphore done;
    // The job writes to locals of this call by reference, so the call must not return before the
    // semaphore is released. Don't call this from a typing job: the only worker would wait for a
    // job queued behind itself.
    typingQueue().start([destination, &pressed, &done] {
        pressed = bringForwardToType(destinationOf(destination)) && TextTyper::instance().pressPasteShortcut();
        done.release();
    });
    done.acquire();
    return pressed;
}

void MacUtils::waitForTyping()
{
    typingQueue().waitForDone();
}
