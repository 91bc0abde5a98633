#pragma once

#include <QMutex>
#include <QObject>
#include <QSet>

// Why scanned text was not typed, or not typed whole.
enum class TypingFailure : int {
    NoDestination,     // no window of another application in front
    UnknownOwner,      // the window in front does not name its process
    NotActivated,      // the destination could not be brought forward
    TypingUnavailable, // the desktop refuses synthetic key events
    NotWhole,          // some characters could not be typed
};

// The program-wide record of typing failures. Each report is logged as a
// warning with its reason (never the text); the first report of each cause
// is also announced, so the user is told once per cause and not once per
// scan. Reports may come from any thread.
class TypingFailures : public QObject
{
    Q_OBJECT
public:
    static TypingFailures &instance();

    void report(TypingFailure cause);
    // Every cause counts as not yet told again.
    void forgetTold();

    // What the user is told about a cause, in the interface language.
    static QString userText(TypingFailure cause);

signals:
    // The first report of the cause (a TypingFailure), from the reporting
    // thread.
    void firstReport(int cause);

private:
    QMutex m_mutex;
    QSet<int> m_told;
};
