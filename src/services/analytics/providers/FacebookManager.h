/*
 * Wraps a client whose start takes time: TryInit() begins it, and an observable turns true when
 * the routine succeeds.
 */
#pragma once

#include "platform/Container.h"
#include "platform/Scope.h"
#include "platform/clients/AnalyticsClients.h"

namespace services {

/// Starts the client and reports the launch to it.
class FacebookManager final : public platform::IInitializable {
public:
    explicit FacebookManager(platform::IFacebookClient& client) : _client(client) {}

    void Initialize() override { TryInit(); }
    // May be called again after a failed start; during a running one it does nothing.
    void TryInit();
    const platform::Observable<bool>& IsInitialized() const { return _isInitialized; }

private:
    platform::Routine Init();

    platform::IFacebookClient& _client;
    bool _underInitialization = false;
    platform::Observable<bool> _isInitialized;
    platform::Scope _scope;
};

}
