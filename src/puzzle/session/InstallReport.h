#pragma once

#include "platform/Container.h"
#include "platform/Scope.h"

namespace platform {
class IFirebaseClient;
class PreferenceStore;
}

namespace puzzle {

class SessionServices;

/// Has a new installation reported, once there is a messaging token to send with it.
class InstallReport final : public platform::IInitializable {
public:
    InstallReport(SessionServices& services, platform::PreferenceStore& store, platform::IFirebaseClient& messaging)
        : _services(services), _store(store), _messaging(messaging)
    {}

    void Initialize() override;

private:
    SessionServices& _services;
    platform::PreferenceStore& _store;
    platform::IFirebaseClient& _messaging;
    platform::Scope _scope;
};

}
