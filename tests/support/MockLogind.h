#pragma once

#include "support/DBusMockProcess.h"

#include <QStringList>

class PrivateBus;

// python3-dbusmock's logind template, owning logind's name on a private bus
// (as its system bus).
class MockLogind
{
public:
    // Starts the mock on the bus; true once logind's name is there.
    bool start(PrivateBus &bus);
    // Emits one of logind's signals with a bool argument, e.g.
    // ("PrepareForShutdown", true); false when the mock refused.
    bool emitSignal(const QString &name, bool value);
    // The inhibitors logind holds, as sorted "what/mode" texts.
    QStringList inhibitors();

private:
    DBusMockProcess m_mock;
};
