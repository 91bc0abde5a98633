#pragma once

#include "platform/LoopbackPeerCheck.h"

// Answers every peer check with a fixed verdict and counts the checks.
class FakeLoopbackPeerCheck : public LoopbackPeerCheck
{
public:
    explicit FakeLoopbackPeerCheck(bool sameUser, int *checks = nullptr)
        : m_SameUser(sameUser)
        , m_Checks(checks)
    {
    }

    bool isSameUser(const QTcpSocket &, QString *why) const override
    {
        if (m_Checks)
            ++*m_Checks;
        if (!m_SameUser && why)
            *why = QStringLiteral("it belongs to another user");
        return m_SameUser;
    }

private:
    bool m_SameUser;
    int *m_Checks;
};
