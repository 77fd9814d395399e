#pragma once

#include "contracts/IFirebaseManager.h"

namespace data {

/// Reports, after each mapping pass, the remote values that could not be read. It is bound with the manager.
class FirebaseEventsHandler {
public:
    explicit FirebaseEventsHandler(contracts::IFirebaseManager& manager);

private:
    void OnConfigUpdated(bool isTimeOut);

    contracts::IFirebaseManager& _manager;
    std::vector<contracts::AffectedParameter> _affected;
    platform::Connection _issueListener;
    platform::Connection _updateListener;
};

}
