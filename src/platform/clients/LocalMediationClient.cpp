/*
 * Plays the part of an advert service: a load records one unit per format, and a show uses that
 * record up and puts the advert in `_advert`. Full-screen formats share that one place, while the
 * banner has its own in `_banner` and keeps its loaded unit. Outcomes are posted through
 * `_notices` instead of being raised inside the call. Each format's script supplies the failures
 * that loads and shows use up.
 */
#include "platform/clients/LocalMediationClient.h"

#include "platform/Device.h"

namespace platform {

namespace {

AdInfo Describe(AdFormat format, const std::string& unitId)
{
    // The format's numeric value is the index, so this order must follow `AdFormat`.
    constexpr std::array FormatNames{"INTER", "REWARDED", "APPOPEN", "BANNER", "MREC"};
    return {.AdUnitIdentifier = unitId,
            .AdFormat = FormatNames[static_cast<std::size_t>(format)],
            .NetworkName = "House",
            .NetworkPlacement = "solving_tips",
            .CreativeIdentifier = "solving_tip",
            .RevenuePrecision = "exact",
            .Waterfall = {.Name = "House", .NetworkResponses = {AdLoadState::Loaded}}};
}

bool TakeOne(int& count)
{
    // The count goes down only while positive: 2 answers true, true, then false, and stays at 0.
    return count > 0 && count-- > 0;
}

}

void LocalMediationClient::InitializeSdk()
{
    // `_started` is set at once but `_initialized` only when the posted notice runs, so a load
    // asked for in between is already accepted.
    if (std::exchange(_started, true))
        return;
    _notices.Post([this] {
        _initialized = true;
        Initialized.Raise();
    });
}

void LocalMediationClient::Load(AdFormat format, const std::string& unitId)
{
    // The failure is settled during the call and captured, so going offline before the notice runs
    // does not change the outcome.
    _notices.Post([this, format, unitId, failure = LoadFailure(format, unitId)] {
        if (failure) {
            Notices(format).LoadFailed.Raise(*failure);
            return;
        }
        _loadedUnits[format] = unitId;
        Notices(format).Loaded.Raise(Describe(format, unitId));
    });
}

std::optional<AdError> LocalMediationClient::LoadFailure(AdFormat format, const std::string& unitId)
{
    auto& script = ScriptOf(format);
    // Counted before the checks, so refused loads count too. The scripted failure comes last and
    // is spent only by a load that would otherwise succeed.
    ++script.LoadsAsked;
    if (!_started)
        return AdError{"NotInitialized", "The service has not been started"};
    if (unitId.empty())
        return AdError{"InvalidAdUnitId", "The advert unit has no id"};
    if (!_device.IsOnline())
        return AdError{"NoNetwork", "The device is offline"};
    if (TakeOne(script.FailingLoads))
        return AdError{"NoFill", "No advert is on offer"};
    return std::nullopt;
}

bool LocalMediationClient::IsReady(AdFormat format, const std::string& unitId) const
{
    const auto loaded = _loadedUnits.find(format);
    // A banner can be ready beside a full-screen advert; the other formats wait until that one is
    // closed.
    const bool screenIsFree = format == AdFormat::Banner || !_advert.Value();
    return screenIsFree && loaded != _loadedUnits.end() && loaded->second == unitId;
}

void LocalMediationClient::Show(AdFormat format, const std::string& unitId)
{
    const bool ready = IsReady(format, unitId);
    // The loaded unit is used up even if a scripted failure then stops the show, so another load
    // is needed either way.
    if (ready)
        _loadedUnits.erase(format);
    // A show that was not ready stops at the first test and spends no scripted failure.
    if (!ready || TakeOne(ScriptOf(format).FailingShows)) {
        const AdError error{ready ? "AdDisplayFailed" : "FullscreenAdNotReady", "The advert could not be shown"};
        _notices.Post([this, format, error] { Notices(format).DisplayFailed.Raise(error); });
        return;
    }

    const bool rewarded = format == AdFormat::Rewarded;
    _shownUnit = unitId;
    _advert.Set(HouseAdvert{format, _shownCount++, rewarded ? RewardSeconds : 0});
    Notify(format, &AdNotices::Displayed, unitId);
    ReportImpression(format, unitId);
    if (rewarded)
        _countdown.Run(CountDownToReward());
}

Routine LocalMediationClient::CountDownToReward()
{
    // Works on a copy and publishes it after each second, so a presenter sees 5, 4, 3, 2, 1, 0
    // before the reward is announced. `Show` must have set the advert first.
    for (auto advert = *_advert.Value(); advert.SecondsToReward > 0;) {
        co_await Seconds(1);
        --advert.SecondsToReward;
        _advert.Set(advert);
    }
    Notify(AdFormat::Rewarded, &AdNotices::RewardReceived, _shownUnit);
}

void LocalMediationClient::CloseAdvert()
{
    if (const auto advert = _advert.Value()) {
        // Cleared first, so the countdown can neither bring the advert back nor grant a reward
        // after an early close.
        _countdown.Clear();
        _advert.Set(std::nullopt);
        Notify(advert->Format, &AdNotices::Hidden, _shownUnit);
    }
}

void LocalMediationClient::ClickAdvert()
{
    if (const auto& advert = _advert.Value())
        Notify(advert->Format, &AdNotices::Clicked, _shownUnit);
}

void LocalMediationClient::CreateBanner(const std::string& unitId, BannerPlace place)
{
    _bannerPlace = place;
    Load(AdFormat::Banner, unitId);
}

void LocalMediationClient::ShowBanner(const std::string& unitId)
{
    if (_banner.Value() || !IsReady(AdFormat::Banner, unitId))
        return;
    _banner.Set(_bannerPlace);
    ReportImpression(AdFormat::Banner, unitId);
}

void LocalMediationClient::HideBanner(const std::string&)
{
    // The loaded unit stays recorded, so the banner can be shown again without another load.
    _banner.Set(std::nullopt);
}

void LocalMediationClient::ClickBanner()
{
    if (_banner.Value())
        Notify(AdFormat::Banner, &AdNotices::Clicked, _loadedUnits[AdFormat::Banner]);
}

void LocalMediationClient::Notify(AdFormat format, Event<const AdInfo&> AdNotices::*notice, const std::string& unitId)
{
    // The description is built now, so a later change of `_shownUnit` does not reach a notice
    // already posted.
    _notices.Post([this, format, notice, info = Describe(format, unitId)] { (Notices(format).*notice).Raise(info); });
}

void LocalMediationClient::ReportImpression(AdFormat format, const std::string& unitId)
{
    _notices.Post([this, format, info = Describe(format, unitId)] { Notices(format).RevenuePaid.Raise(&info); });
}

}
