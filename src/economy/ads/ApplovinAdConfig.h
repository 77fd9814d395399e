#pragma once

#include "economy/ads/AbstractAdConfig.h"

namespace platform {
class ServiceSettings;
}

namespace economy {

/// An identifier that differs by platform.
struct CrossPlatformKey {
    void Describe(auto& field)
    {
        field("m_androidKey", AndroidKey);
        field("m_iosKey", IosKey);
    }

    const std::string& GetKey() const { return AndroidKey; }

    std::string AndroidKey = {};
    std::string IosKey = {};
};

/// The mediation service's identifiers and switches, from the service settings.
class ApplovinAdConfig final : public AbstractAdConfig {
public:
    explicit ApplovinAdConfig(const platform::ServiceSettings& settings);

    const std::string& SdkKey() const { return _keys.SdkKey; }
    const std::string& BannerAdUnitId() const { return _keys.Banner.GetKey(); }
    const std::string& InterstitialAdUnitId() const { return _keys.Interstitial.GetKey(); }
    const std::string& RewardedAdUnitId() const { return _keys.Rewarded.GetKey(); }
    /// Replaces all identifiers. Throws, and changes nothing, when the text is unreadable.
    void SetKeys(std::string_view json);

    const bool IsChineseDisabled;
    const bool VerboseLogging;
    /// A page that is fetched to tell whether a device that reports no network is online after all.
    const std::string ConnectivityProbeUrl;

private:
    struct Keys {
        void Describe(auto& field)
        {
            field("sdk_key", SdkKey);
            field("banner", Banner);
            field("interstitial", Interstitial);
            field("rewarded", Rewarded);
        }

        std::string SdkKey;
        CrossPlatformKey Banner;
        CrossPlatformKey Interstitial;
        CrossPlatformKey Rewarded;
    };

    Keys _keys;
};

}
