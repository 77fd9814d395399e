/*
 * Sums up an advert's mediation waterfall in a few plain values. Five network responses, three of
 * them FailedToLoad, give a Count of 5 and a Failed of 3, beside the latency and the network's
 * name.
 */
#pragma once

#include "platform/clients/IMediationClient.h"

#include <algorithm>

namespace shell {

/// What analytics is told about the load of an app-open advert.
struct AppOpenLoad {
    static AppOpenLoad From(const platform::AdInfo& advert)
    {
        const auto& responses = advert.Waterfall.NetworkResponses;
        return {static_cast<int>(responses.size()),
                static_cast<int>(std::ranges::count(responses, platform::AdLoadState::FailedToLoad)),
                advert.Waterfall.LatencyMillis, advert.NetworkName};
    }

    int Count = 0;
    int Failed = 0;
    int Latency = 0;
    std::string NetworkName = {};
};

}
