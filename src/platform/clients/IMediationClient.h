#pragma once

#include "platform/Event.h"

#include <array>
#include <string>
#include <vector>

namespace platform {

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner, MediumRectangle };
enum class BannerPlace { TopCenter, BottomCenter };
enum class AdLoadState { NotAttempted, Loaded, FailedToLoad };

/// How the networks answered one load.
struct WaterfallInfo {
    std::string Name = {};
    std::vector<AdLoadState> NetworkResponses = {};
    int LatencyMillis = 0;
};

/// One advert, as the mediation service describes it.
struct AdInfo {
    std::string AdUnitIdentifier = {};
    std::string AdFormat = {};
    std::string NetworkName = {};
    std::string NetworkPlacement = {};
    std::string Placement = {};
    std::string CreativeIdentifier = {};
    double Revenue = 0;  ///< In US dollars.
    std::string RevenuePrecision = {};
    WaterfallInfo Waterfall = {};
};

struct AdError {
    std::string Code;  ///< The code's name, such as "NoFill".
    std::string Message = {};
};

/// What the service reports about the adverts of one format. Each notice comes on a later frame than its cause.
struct AdNotices {
    Event<const AdInfo&> Loaded;
    Event<const AdError&> LoadFailed;
    Event<const AdInfo&> Displayed;
    Event<const AdError&> DisplayFailed;
    Event<const AdInfo&> Clicked;
    Event<const AdInfo&> RewardReceived;
    Event<const AdInfo&> Hidden;
    /// Null when the service has no data on the impression.
    Event<const AdInfo*> RevenuePaid;
};

/// The advert mediation service. Its notices arrive on the main thread, revenue too: a client that hears them on
/// another hands them over.
class IMediationClient {
public:
    virtual ~IMediationClient() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetVerboseLogging(bool on) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    /// `Initialized` follows later.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;

    /// For the full-screen formats. Every load is answered, by `Loaded` or `LoadFailed`.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    /// Ends in `Hidden` or `DisplayFailed`.
    virtual void Show(AdFormat format, const std::string& unitId) = 0;

    /// The banner loads by itself.
    virtual void CreateBanner(const std::string& unitId, BannerPlace place) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unitId, std::uint32_t argb) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;

    AdNotices& Notices(AdFormat format) { return _notices[static_cast<std::size_t>(format)]; }

    Event<> Initialized;

private:
    std::array<AdNotices, 5> _notices;
};

}
