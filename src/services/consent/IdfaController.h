/*
 * Declares the tracking question and the start-up step that waits for it. IdfaWaiter completes
 * after ShowRequest, which ends at once when no question is due, so the start is held only while
 * the player is being asked.
 */
#pragma once

#include "framework/commands/AbstractWaiter.h"

namespace platform {
class ITrackingAuthorizationClient;
class PreferenceStore;
}

namespace services {

class IAnalytics;

/// Puts the system's tracking question, once, on a platform that has one.
class IdfaController {
public:
    IdfaController(platform::ITrackingAuthorizationClient& client, IAnalytics& analytics,
                   platform::PreferenceStore& store)
        : _client(client), _analytics(analytics), _store(store)
    {}

    bool IsRequestShowed() const;
    /// Ends when the answer is known.
    platform::Routine ShowRequest();

private:
    void Send(const std::string& eventName);

    platform::ITrackingAuthorizationClient& _client;
    IAnalytics& _analytics;
    platform::PreferenceStore& _store;
};

class IdfaWaiter final : public framework::AbstractWaiter {
public:
    explicit IdfaWaiter(IdfaController& controller) : _controller(controller) {}

    // Lies between the -100 of IpApiWaiter and the -80 of GdprWaiter.
    int Order() const override { return -90; }

private:
    void Execute() override { CompleteAfter(_controller.ShowRequest()); }

    IdfaController& _controller;
};

}
