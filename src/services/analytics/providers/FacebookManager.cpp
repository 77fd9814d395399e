/*
 * Starts the client unless a start is already running, then activates the app.
 */
#include "services/analytics/providers/FacebookManager.h"

namespace services {

void FacebookManager::TryInit()
{
    if (_underInitialization)
        return;
    if (_client.IsInitialized())
        _client.ActivateApp();
    else
        _scope.Run(Init());
}

platform::Routine FacebookManager::Init()
{
    // Set before the wait, so a TryInit() during it starts no second routine.
    _underInitialization = true;
    co_await _client.Init();
    // Cleared on failure too, so a later TryInit() can try again.
    _underInitialization = false;
    if (!_client.IsInitialized()) {
        platform::Log::Warning("Failed to Initialize the Facebook SDK");
        co_return;
    }
    _client.ActivateApp();
    _isInitialized.Set(true);
}

}
