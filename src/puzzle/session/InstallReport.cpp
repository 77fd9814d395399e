#include "puzzle/session/InstallReport.h"

#include "platform/PreferenceStore.h"
#include "platform/clients/IFirebaseClient.h"
#include "puzzle/session/SessionServices.h"
#include "services/remoteconfig/FirebaseManager.h"

namespace puzzle {

namespace {

/// Leaves time for the token to be stored.
constexpr double TokenDelay = 0.5;

}

void InstallReport::Initialize()
{
    if (_store.GetInt("bi_install") == 1)
        return;
    const auto send = [this] { _services.Analytics->InitFirebaseWithAppsflyerID(); };
    if (!_store.GetString(services::FirebaseManager::DeviceTokenKey).empty()) {
        _scope.Post(send);
        return;
    }
    _scope.Listen(_messaging.MessagingTokenReceived, [this, send] {
        _scope.Clear();
        _scope.After(TokenDelay, send);
    });
}

}
