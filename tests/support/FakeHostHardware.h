/*
 * Gives back the processor name and count handed to the constructor, so results do not depend on
 * the machine that runs the tests.
 */
#pragma once

#include "platform/HostHardware.h"

// Processors with fixed answers.
class FakeHostHardware : public HostHardware
{
public:
    FakeHostHardware(const QString &processorName, int processorCount)
        : m_processorName(processorName)
        , m_processorCount(processorCount)
    {
    }

    QString processorName() const override { return m_processorName; }
    int processorCount() const override { return m_processorCount; }

private:
    QString m_processorName;
    int m_processorCount;
};
