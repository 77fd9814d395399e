#pragma once

#include "platform/Scope.h"
#include "platform/clients/IMediationClient.h"

#include <map>

namespace platform {

class Device;

/// A full-screen house advert.
struct HouseAdvert {
    bool operator==(const HouseAdvert&) const = default;

    AdFormat Format;
    int Number;  ///< Counts the adverts shown, so that each can carry another tip.
    int SecondsToReward;
};

/// Stands in for the mediation service with house adverts. It draws nothing: a presenter follows `Advert` and `Banner`.
class LocalMediationClient final : public IMediationClient {
public:
    static constexpr int RewardSeconds = 5;

    /// What it has been told.
    struct Settings {
        std::string SdkKey;
        std::string UserId;
        bool VerboseLogging = false;
        std::optional<bool> HasUserConsent;
        std::optional<bool> DoNotSell;
    };

    /// Failures to come, for one format, and how often it has been asked.
    struct Script {
        int FailingLoads = 0;
        int FailingShows = 0;
        int LoadsAsked = 0;
    };

    explicit LocalMediationClient(const Device& device) : _device(device) {}

    void SetSdkKey(const std::string& key) override { _settings.SdkKey = key; }
    void SetUserId(const std::string& id) override { _settings.UserId = id; }
    void SetVerboseLogging(bool on) override { _settings.VerboseLogging = on; }
    void SetHasUserConsent(bool consent) override { _settings.HasUserConsent = consent; }
    void SetDoNotSell(bool doNotSell) override { _settings.DoNotSell = doNotSell; }
    void InitializeSdk() override;
    bool IsInitialized() const override { return _initialized; }

    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId) override;

    void CreateBanner(const std::string& unitId, BannerPlace place) override;
    /// The house banner fills its strip, so no background shows.
    void SetBannerBackgroundColor(const std::string&, std::uint32_t) override {}
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;

    const Observable<std::optional<HouseAdvert>>& Advert() const { return _advert; }
    const Observable<std::optional<BannerPlace>>& Banner() const { return _banner; }
    /// What the player can do.
    void CloseAdvert();
    void ClickAdvert();
    void ClickBanner();

    const Settings& GetSettings() const { return _settings; }
    Script& ScriptOf(AdFormat format) { return _scripts[format]; }

private:
    std::optional<AdError> LoadFailure(AdFormat format, const std::string& unitId);
    void Notify(AdFormat format, Event<const AdInfo&> AdNotices::*notice, const std::string& unitId);
    void ReportImpression(AdFormat format, const std::string& unitId);
    Routine CountDownToReward();

    const Device& _device;
    Settings _settings;
    std::map<AdFormat, Script> _scripts;
    bool _started = false;
    bool _initialized = false;
    std::map<AdFormat, std::string> _loadedUnits;
    std::string _shownUnit;
    int _shownCount = 0;
    BannerPlace _bannerPlace = BannerPlace::BottomCenter;
    Observable<std::optional<HouseAdvert>> _advert;
    Observable<std::optional<BannerPlace>> _banner;
    Scope _notices;
    Scope _countdown;
};

}
