#pragma once

#include "platform/Event.h"
#include "platform/Scope.h"

#include <string>

namespace contracts {
class IAdManager;
class IAnalyticsManager;
}

namespace modes {

class DetectiveStoriesParams;

/// Asks for the two videos of a story event on behalf of one screen. However often a button was pressed, a reward is
/// reported once, and not at all when the screen has gone.
class EventVideos {
public:
    EventVideos(contracts::IAdManager& ads, contracts::IAnalyticsManager& analytics, DetectiveStoriesParams& params)
        : _ads(ads), _analytics(analytics), _params(params)
    {}

    void RequestExtension(platform::Action granted);
    /// `mayAskAgain` runs when the request has come to an end, with or without a reward.
    void RequestNextEvent(const std::string& placement, platform::Action granted, platform::Action mayAskAgain);
    void StopListening() { _request.Clear(); }

private:
    void Await(const platform::Event<>& reward, platform::Action granted);

    contracts::IAdManager& _ads;
    contracts::IAnalyticsManager& _analytics;
    DetectiveStoriesParams& _params;
    platform::Scope _request;
    platform::Scope _lifetime;
};

}
