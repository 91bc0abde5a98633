#pragma once

#include "support/DBusMockProcess.h"

// python3-dbusmock's NetworkManager template, owning NetworkManager's name
// on a private bus (as its system bus). It starts with full connectivity.
class MockNetworkManager
{
public:
    // NetworkManager's NMConnectivityState values.
    enum Connectivity : uint { Unknown = 0, None = 1, Portal = 2, Limited = 3, Full = 4 };

    // Starts the mock on the bus; true once NetworkManager's name is there.
    bool start(PrivateBus &bus);
    // Ends the mock, as NetworkManager stopping.
    void stop() { m_mock.stop(); }
    // Changes the Connectivity property and signals the change; false when
    // the mock refused.
    bool setConnectivity(Connectivity connectivity);

private:
    DBusMockProcess m_mock;
};
