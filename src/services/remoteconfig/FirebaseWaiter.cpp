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
    bool tokenWaited = false;
    if (!_config.IsRemoteConfigEnable) {
        co_await WaitDeviceToken(tokenWaited);
    } else if (_manager.IsFetchTried().Value()) {
        co_await FetchConfigs();
    } else {
        // Once the values are given up on, the token is not waited for either.
        Scope token;
        token.Run(WaitDeviceToken(tokenWaited));
        if (co_await FetchConfigs())
            co_await Until([&tokenWaited] { return tokenWaited; });
    }
}

Routine FirebaseWaiter::WaitDeviceToken(bool& waited)
{
    // Giving up on the token must not cost the player the remote values, so their wait runs on.
    const bool received = co_await Raised(_manager.IsDeviceTokenReceived(), WaitDeviceTokenTimeoutSec);
    if (!received)
        Log::Warning("Get firebase device token timeout");
    waited = true;
}

Task<bool> FirebaseWaiter::FetchConfigs()
{
    const bool tried = co_await Raised(_manager.IsFetchTried(), _config.WaitRemotesTimeout);
    _manager.UpdateConfigs(!_manager.IsFetched());
    co_return tried;
}

}
