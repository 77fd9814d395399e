#pragma once

#include "framework/commands/AbstractWaiter.h"

namespace services {

class FirebaseManager;
struct FirebaseConfig;

/// Holds the start until the messaging token and the remote values are in, or their time limits have passed.
class FirebaseWaiter final : public framework::AbstractWaiter {
public:
    static constexpr double WaitDeviceTokenTimeoutSec = 3;

    FirebaseWaiter(FirebaseManager& manager, const FirebaseConfig& config) : _manager(manager), _config(config) {}

    int Order() const override { return -70; }

private:
    void Execute() override { CompleteAfter(WaitForService()); }
    platform::Routine WaitForService();
    /// Sets `waited` when it ends.
    platform::Routine WaitDeviceToken(bool& waited);
    /// Answers whether the fetch was tried in time.
    platform::Task<bool> FetchConfigs();

    FirebaseManager& _manager;
    const FirebaseConfig& _config;
};

}
