#pragma once

#include "contracts/IRateUsSystemHandler.h"
#include "platform/Scope.h"

namespace platform {
class IReviewClient;
class PreferenceStore;
}

namespace shell {

/// Runs the store's review flow. Nobody waits for it, and it never says whether the player rated.
class RateUsService {
public:
    explicit RateUsService(platform::IReviewClient& client) : _client(client) {}

    void ShowNativeRateUs(const std::function<void(bool)>& callback);

private:
    platform::Routine Review();

    platform::IReviewClient& _client;
    platform::Scope _review;
};

class RateUsSystemHandler final : public contracts::IRateUsSystemHandler {
public:
    RateUsSystemHandler(platform::PreferenceStore& store, RateUsService& service) : _store(store), _service(service) {}

    void TryShowRateUs(const std::string& levelId, std::function<void(bool)> callback) override;

private:
    platform::PreferenceStore& _store;
    RateUsService& _service;
};

}
