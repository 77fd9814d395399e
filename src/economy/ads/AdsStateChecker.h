#pragma once

#include "contracts/IAds.h"
#include "platform/Container.h"

namespace platform {
class Clock;
}

namespace economy {

/// Refuses a rewarded video while one is showing, and for half a second after it.
class AdsStateChecker {
public:
    enum class CantShowReason { None, UnderShowing, NotAvailable, Timer };

    AdsStateChecker(platform::Lazy<contracts::IAds> ads, const platform::Clock& clock) : _ads(ads), _clock(clock) {}

    bool IsAdsAvailable(const std::string& placement);
    /// Marks a video as showing, and returns its callbacks extended so that each of them ends the showing.
    contracts::RewardedCallbacks BeginShowing(contracts::RewardedCallbacks callbacks);
    void RewardVideoCallback();

private:
    CantShowReason Reason() const;

    platform::Lazy<contracts::IAds> _ads;
    const platform::Clock& _clock;
    bool _isUnderShowing = false;
    double _lastShowingTime = -1;
};

}
