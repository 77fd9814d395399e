#include "services/remoteconfig/FirebaseWaiter.h"

#include "services/remoteconfig/FirebaseManager.h"

namespace services {

using namespace platform;

namespace {

/// Answers whether the flag was raised in time.
Task<bool> Raised(const Observable<bool>& flag, double mostSeconds)
{
    Scope waiting;
    auto wait = Callback([&](const Action& done) {
        waiting.After(mostSeconds, done);
        waiting.Listen(flag, [done](bool raised) {
            if (raised)
                done();
        });
    });
    co_await wait;
    co_return flag.Value();
}

}

Routine FirebaseWaiter::WaitForService()
{
    if (!_config.IsRemoteConfigEnable)
        co_await WaitDeviceToken();
    else if (_manager.IsFetchTried().Value())
        co_await FetchConfigs();
    else
        co_await WhenAll(WaitDeviceToken(), FetchConfigs());
}

Routine FirebaseWaiter::WaitDeviceToken()
{
    // Giving up on the token must not cost the player the remote values, so their wait runs on.
    const bool received = co_await Raised(_manager.IsDeviceTokenReceived(), WaitDeviceTokenTimeoutSec);
    if (!received)
        Log::Warning("Get firebase device token timeout");
}

Routine FirebaseWaiter::FetchConfigs()
{
    co_await Raised(_manager.IsFetchTried(), _config.WaitRemotesTimeout);
    _manager.UpdateConfigs(!_manager.IsFetched());
}

}
