/*
 * Holds the state that paces interstitials: one advert at a time, its placement, its waiting
 * callback and the time of the last one. The owner calls Start first and then Show for each
 * request, while IsInProgress tells whether an advert is still open. The services, placements,
 * configuration and clock are held by reference and must outlive the pacer.
 */
#pragma once

#include "economy/ads/AdServices.h"
#include "platform/DateTime.h"

namespace platform {
class Clock;
}

namespace contracts {
class IInterstitialsParams;
}

namespace data {
class CommonGameConfig;
}

namespace economy {

/// Decides whether an interstitial may show, and calls every request back exactly once.
class InterstitialPacer {
public:
    InterstitialPacer(AdServices& services, const contracts::IInterstitialsParams& placements,
                      const data::CommonGameConfig& config, const platform::Clock& clock)
        : _services(services), _placements(placements), _config(config), _clock(clock)
    {}

    void Start(int minimumLevel);
    void Show(contracts::AdPlacementName placement, platform::Action callback);
    bool IsInProgress() const { return _inProgress; }

    /// Local time, from which the interval to the next one counts.
    platform::DateTime LastShowTime;
    // Turns each request away before analytics hears of it; the callback is still called.
    bool Disabled = false;

private:
    bool IsOffered(contracts::AdPlacementName placement) const;
    bool PassesProgressRule() const;
    bool PassesIntervalRule() const;
    bool TryStart(contracts::AdPlacementName placement);
    void ReportNotShown(contracts::AdPlacementName placement);
    void Finish(const char* ending);
    void OnDisplayFailed(const platform::AdError& error);

    AdServices& _services;
    const contracts::IInterstitialsParams& _placements;
    const data::CommonGameConfig& _config;
    const platform::Clock& _clock;
    int _minimumLevel = 0;
    bool _inProgress = false;
    contracts::AdPlacementName _shownPlacement{};
    platform::Action _callback;
    // Declared last, so it is destroyed first, before the state its listeners use.
    platform::Scope _scope;
};

}
