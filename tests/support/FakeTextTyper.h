#pragma once

#include "platform/TextTyper.h"

#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QStringList>

// Records what would be typed as one string: characters as they are, the
// Return key as "[Return]", Tab as "[Tab]", the paste shortcut as
// "[Ctrl+V]". Each call is also kept as an entry of its own, with the time
// it was made (ms since construction or clear()).
class FakeTextTyper : public TextTyper
{
public:
    FakeTextTyper() { m_clock.start(); }

    bool isAvailable() const override { return true; }
    bool typeText(const QString &text) override;
    bool pressPasteShortcut() override;

    QString typed() const;
    QStringList calls() const;
    QList<qint64> callTimes() const;
    void clear();

private:
    void record(const QString &entry);

    mutable QMutex m_mutex;
    QStringList m_calls;
    QList<qint64> m_callTimes;
    QElapsedTimer m_clock;
};
