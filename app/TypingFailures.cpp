/*
 * Pairs each failure cause with a log reason and a translatable text, and remembers which causes
 * were already announced. report() logs on each call but emits firstReport() only for a cause not
 * yet in the set, which forgetTold() empties.
 */
#include "app/TypingFailures.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMutexLocker>

Q_LOGGING_CATEGORY(lcTypingFailures, "quovi.app.typing")

namespace {

struct Cause
{
    TypingFailure cause;
    const char *reason; // for the log
    const char *userText;
};

// The texts are only marked for translation here; userText() looks them up when called, so its
// context must stay "TypingFailures".
const Cause kCauses[] = {
    {TypingFailure::NoDestination, "no window of another application is in front",
     QT_TRANSLATE_NOOP("TypingFailures", "TYPING_NO_DESTINATION_MSG")},
    {TypingFailure::UnknownOwner, "the window in front does not name the process it belongs to",
     QT_TRANSLATE_NOOP("TypingFailures", "TYPING_UNKNOWN_OWNER_MSG")},
    {TypingFailure::NotActivated, "the destination could not be brought forward",
     QT_TRANSLATE_NOOP("TypingFailures", "TYPING_NOT_ACTIVATED_MSG")},
    {TypingFailure::TypingUnavailable, "the desktop does not accept synthetic key events",
     QT_TRANSLATE_NOOP("TypingFailures", "TYPING_UNAVAILABLE_MSG")},
    {TypingFailure::NotWhole, "some characters could not be typed",
     QT_TRANSLATE_NOOP("TypingFailures", "TYPING_NOT_WHOLE_MSG")},
};

const Cause &causeOf(TypingFailure cause)
{
    for (const Cause &known : kCauses) {
        if (known.cause == cause)
            return known;
    }
    // A cause without a table row gets the NoDestination texts, so add a row with each new enum
    // value.
    return kCauses[0];
}

} // namespace

TypingFailures &TypingFailures::instance()
{
    static TypingFailures failures;
    return failures;
}

void TypingFailures::report(TypingFailure cause)
{
    qCWarning(lcTypingFailures) << "scanned text not typed:" << causeOf(cause).reason;
    {
        // Check and insert share one lock, so two threads reporting the same cause cannot both
        // announce it.
        QMutexLocker lock(&m_mutex);
        if (m_told.contains(int(cause)))
            return;
        m_told.insert(int(cause));
    }
    // Emitted after the lock is released, since a directly connected slot that calls forgetTold()
    // would otherwise deadlock on the non-recursive mutex.
    emit firstReport(int(cause));
}

void TypingFailures::forgetTold()
{
    QMutexLocker lock(&m_mutex);
    m_told.clear();
}

QString TypingFailures::userText(TypingFailure cause)
{
    return QCoreApplication::translate("TypingFailures", causeOf(cause).userText);
}
