#pragma once

#include "contracts/Payloads.h"
#include "platform/Container.h"

namespace contracts {
class IRateUsSystemHandler;
}

namespace economy {
class ILevelUpRewardParams;
}

namespace platform {
class Clock;
class PreferenceStore;
}

namespace puzzle {

class SessionServices;

struct RateUsSettings {
    void Describe(auto& field)
    {
        field("level_interval_show", level_interval_show);
        field("first_try_level_complete_show", first_try_level_complete_show);
        field("android_new_system_enabled", android_new_system_enabled);
    }

    bool IsDue(int totalMapProgress) const;

    int level_interval_show = 0;
    bool first_try_level_complete_show = false;
    bool android_new_system_enabled = false;
};

/// Opens the result screen that the game mode asks for, and the rating prompt when one is due.
class ResultRouter {
public:
    ResultRouter(SessionServices& services, platform::PreferenceStore& store, platform::Clock& clock,
                 platform::Lazy<economy::ILevelUpRewardParams> rewards,
                 platform::Lazy<contracts::IRateUsSystemHandler> rateUs)
        : _services(services), _store(store), _clock(clock), _rewards(rewards), _rateUs(rateUs)
    {}

    void ShowResult(const std::string& levelId, contracts::LevelLocation location);
    /// The developer panel's way there, which always tries the store's review.
    void ShowResultAfterReview(const std::string& levelId, contracts::LevelLocation location);
    void ShowTutorialResult(contracts::LevelLocation location);

private:
    void Route(contracts::LevelLocation location, bool promptShown);
    void ShowCasualResult(contracts::LevelLocation location);
    void OfferRating(const std::string& levelId, contracts::LevelLocation location);
    contracts::GameMode Mode() const;

    SessionServices& _services;
    platform::PreferenceStore& _store;
    platform::Clock& _clock;
    platform::Lazy<economy::ILevelUpRewardParams> _rewards;
    platform::Lazy<contracts::IRateUsSystemHandler> _rateUs;
};

}
