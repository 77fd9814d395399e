/*
 * Gives each shared advert setting a default and, in the constructor, ties it to its remote
 * configuration key, for a derived class to build on.
 */
#pragma once

#include "contracts/Enums.h"
#include "data/config/RemoteConfig.h"

namespace contracts {

/// It has no member 0.
constexpr auto NamesOf(BannerPosition)
{
    // The first entry only fills index 0, so that "Top" stands at index 1.
    return std::array{"0", "Top", "Bottom"};
}

}

namespace economy {

/// The advert settings that do not depend on the mediation service. Times are in seconds.
class AbstractAdConfig : public data::RemoteConfig {
public:
    // How long interstitials stay blocked after an interstitial or a rewarded video closes.
    float InterstitialTimeout = 30;
    float AdsInterLoadTimeout = 10;
    float AdsBannerLoadTimeout = 10;
    bool EnabledInterNeededEvent = false;
    int InterstitialReloadTimeoutSec = 5;
    // Counts reloads since an interstitial last loaded; 0 allows none.
    int IntersitialReloadMaxAttempts = 100;
    bool EnableBannerOnStart = false;
    contracts::BannerPosition BannerPosition = contracts::BannerPosition::Bottom;

protected:
    AbstractAdConfig()
    {
        Mark("interstitial_timeout", InterstitialTimeout);
        Mark("ads_inter_load_timeout", AdsInterLoadTimeout);
        Mark("ads_banner_load_timeout", AdsBannerLoadTimeout);
        Mark("enabled_inter_needed_event", EnabledInterNeededEvent);
        Mark("interstitial_reload_timeout", InterstitialReloadTimeoutSec);
        Mark("interstitial_reload_max_attempts", IntersitialReloadMaxAttempts);
        Mark("enable_banner_on_start", EnableBannerOnStart);
        Mark("banner_position", BannerPosition);
    }
};

}
