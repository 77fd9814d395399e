/*
 * Declares the one-time report of a new player's A/B group, behind an interface so that callers
 * need not know its dependencies. The group comes from FirebaseManager and the session count from
 * the save.
 */
#pragma once

#include "platform/Container.h"

namespace data {
class ISaveService;
}

namespace platform {
class PreferenceStore;
}

namespace services {

class FirebaseManager;
class IAnalytics;

class ICustomFirebaseIntegration {
public:
    virtual ~ICustomFirebaseIntegration() = default;
    /// Reports a new player's A/B group. Needs the save document loaded.
    virtual void TryGetAbSegmentInfo() = 0;
};

class CustomFirebaseIntegration final : public ICustomFirebaseIntegration {
public:
    CustomFirebaseIntegration(platform::Lazy<data::ISaveService> saves, const FirebaseManager& manager,
                              IAnalytics& analytics, platform::PreferenceStore& store)
        : _saves(saves), _manager(manager), _analytics(analytics), _store(store)
    {}

    void TryGetAbSegmentInfo() override;

private:
    platform::Lazy<data::ISaveService> _saves;
    const FirebaseManager& _manager;
    IAnalytics& _analytics;
    // Holds the last reported group, which is what prevents a repeat.
    platform::PreferenceStore& _store;
};

}
