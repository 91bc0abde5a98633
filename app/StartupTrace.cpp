/*
 * Prints a phase name with the clock's present reading; nothing is formatted while the category's
 * debug level is off.
 */
#include "app/StartupTrace.h"

#include <QDeadlineTimer>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcStartup, "quovi.app.startup", QtInfoMsg)

} // namespace

void StartupTrace::mark(const char *phase)
{
    qCDebug(lcStartup, "phase %s %lld", phase,
            QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs());
}
