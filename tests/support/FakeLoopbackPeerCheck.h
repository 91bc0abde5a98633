#pragma once

#include "platform/LoopbackPeerCheck.h"

#include <atomic>

// Answers every peer check with a fixed verdict and counts the checks
// (from the accepting thread: read the count once the check's effect is seen).
class FakeLoopbackPeerCheck : public LoopbackPeerCheck
{
public:
    explicit FakeLoopbackPeerCheck(bool sameUser, std::atomic<int> *checks = nullptr)
        : m_SameUser(sameUser)
        , m_Checks(checks)
    {
    }

    bool isSameUser(qintptr, QString *why) const override
    {
        if (m_Checks)
            ++*m_Checks;
        if (!m_SameUser && why)
            *why = QStringLiteral("it belongs to another user");
        return m_SameUser;
    }

private:
    bool m_SameUser;
    std::atomic<int> *m_Checks;
};
