#pragma once

#include <QString>

// Where the engine supervisor sends its crash reports: the maker's services
// above the engine folder, handed to it by app/.
class CrashReporter
{
public:
    virtual ~CrashReporter() = default;

    // Queues one crash report with info as its description.
    virtual void sendCrashReport(const QString &info) = 0;
};
