#pragma once

#include <QString>

#include <memory>

// Facts about the computer's processors, read afresh on each call.
class HostHardware
{
public:
    virtual ~HostHardware() = default;

    // The platform's implementation.
    static std::unique_ptr<HostHardware> create();

    // The processor's model as the system names it, such as
    // "Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz"; the processor
    // architecture's name when the system names no model.
    virtual QString processorName() const = 0;
    // The number of processors the system is configured with; 0 when
    // unknown.
    virtual int processorCount() const = 0;
};
