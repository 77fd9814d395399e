/*
 * Plays adverts through the running game and checks who is called back, what is paid and what is
 * reported. The earlier tests go through Ads(), which applies the game's rules on rewards,
 * progress and intervals; the Adapter tests mostly go below it to IAds, which loads, retries and
 * reports. Scripts in Mediation() make loads or shows fail on demand. Remote and service settings
 * are put in place before Start or Restart, and game.Step then moves time forward.
 */
#include "EconomyFixture.h"
#include "contracts/IAds.h"
#include "economy/ads/AppOpenManager.h"
#include "economy/ads/ApplovinAdConfig.h"
#include "economy/ads/NetworkConnectivityChecker.h"
#include "platform/LifeCycle.h"
#include "platform/PreferenceStore.h"
#include "support/LoopbackServer.h"

namespace economy {
namespace {

using testing::ElementsAre;

// Notes each callback by name in calls, so that a test sees which ones ran, in what order and how
// often.
class Rewarded : public EconomyFixture {
protected:
    RewardedRequest Request(bool allowNotice = false)
    {
        const auto note = [this](const char* what) { return [this, what] { calls.emplace_back(what); }; };
        return {note("rewarded"), note("cancelled"), note("offline"), allowNotice, note("unavailable")};
    }

    std::vector<std::string> calls;
};

TEST_F(Rewarded, PaysAfterFiveSecondsAndTheHintsOutlastARestart)
{
    Start();
    const int before = Hints(BoosterType::RevealCell);
    Ads().ShowRewarded(BoosterType::RevealCell, Request());
    game.Step(4.8);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Ads().IsRewardedInProgress());
    WatchVideo();
    // Closing a fully watched video calls cancelled too, after rewarded, so the cancelled callback
    // does not mean that nothing was paid.
    EXPECT_THAT(calls, ElementsAre("rewarded", "cancelled"));
    EXPECT_EQ(game.Events("ad_impression").size(), 1);
    Restart();
    EXPECT_EQ(Hints(BoosterType::RevealCell), before + 3);
}

TEST_F(Rewarded, ClosedEarlyPaysNothingAndBarsTheNextForHalfASecond)
{
    Start();
    Ads().ShowRewarded(IAdManager::SkipLevelPlacement, Request());
    game.Step(2);
    game.Back();
    game.Step(0.2);
    EXPECT_THAT(calls, ElementsAre("cancelled", "cancelled"));

    // Only 0.2 seconds have passed since the close, so this request is dropped without a callback;
    // the 6 seconds that follow would have been long enough for a video to pay.
    Ads().ShowRewarded(IAdManager::SkipLevelPlacement, Request());
    game.Step(6);
    EXPECT_EQ(calls.size(), 2);
    EXPECT_FALSE(Ads().IsRewardedInProgress());
    Ads().ShowRewarded(IAdManager::SkipLevelPlacement, Request());
    EXPECT_TRUE(game.Shows("advert/mark"));
}

TEST_F(Rewarded, EachFailureHasItsOwnAnswer)
{
    Start();
    game.Device.Online = false;
    Ads().ShowRewarded(BoosterType::ReviveLevel, Request());
    game.Step(1);
    game.Back();
    game.Step(1);
    EXPECT_THAT(calls, ElementsAre("offline"));

    game.Device.Online = true;
    // The advert loaded earlier is still held, so the next request gets as far as the show and
    // fails there. The failing loads keep another from taking its place, which leaves the last
    // request with no video.
    Mediation().ScriptOf(AdFormat::Rewarded) = {.FailingLoads = 100, .FailingShows = 1};
    Ads().ShowRewarded(BoosterType::ReviveLevel, Request(true));
    game.Step(1);
    game.Back();
    game.Step(1);
    EXPECT_THAT(calls, ElementsAre("offline", "unavailable"));

    Ads().ShowRewarded(BoosterType::ReviveLevel, Request(true));
    game.Step(1);
    EXPECT_EQ(calls.size(), 2) << "With no video ready, nothing is called back";
    EXPECT_FALSE(Ads().IsRewardedInProgress());
}

// A simulator setting and the callbacks that one video under it must bring.
struct Simulation {
    const char* RewardCase;
    std::vector<std::string> Calls;
};

class Simulated : public Rewarded, public testing::WithParamInterface<Simulation> {};

TEST_P(Simulated, VideoHasItsOutcomeAndLeavesNothingInProgress)
{
    game.SetService("adverts/simulator/enabled", true);
    game.SetService("adverts/simulator/reward_case", GetParam().RewardCase);
    Start();
    for (int video = 0; video < 2; ++video) {
        calls.clear();
        Ads().ShowRewarded(IAdManager::SkipLevelPlacement, Request());
        game.Step(1);
        EXPECT_EQ(calls, GetParam().Calls);
        EXPECT_FALSE(Ads().IsRewardedInProgress());
    }
}

// The reward case doubles as the test name, so it has to be unique and may hold just letters,
// digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(, Simulated,
                         testing::Values(Simulation{"RewardWatched", {"rewarded"}},
                                         Simulation{"RewardCanceled", {"cancelled"}},
                                         Simulation{"CloseReward", {"cancelled"}}, Simulation{"NoInternet", {}},
                                         Simulation{"None", {}}),
                         [](const auto& test) { return test.param.RewardCase; });

class Interstitials : public EconomyFixture {
protected:
    // Turns the packaged advert settings into remote ones and sets the interval to 60 seconds
    // last, so that no packaged value replaces it. The values stay in a named variable because
    // items() refers to them throughout the loop.
    void SwitchOn()
    {
        const auto values = Packaged("config/adverts.json");
        for (const auto& [key, value] : values.items())
            game.SetRemote(key, value);
        game.SetRemote("inter_timeout", 60);
    }

    /// Returns whether an advert was shown, and closes it.
    bool Offer(AdPlacementName placement = AdPlacementName::GameMenuRestart)
    {
        int calls = 0;
        Ads().ShowInterstitial(placement, [&] { ++calls; });
        // A refused request is called back at once, so no call yet means that the advert is on
        // screen. Either way the callback must have run before the method returns, as it refers to
        // a local.
        const bool shown = calls == 0;
        if (shown)
            CloseAdvert();
        EXPECT_EQ(calls, 1);
        return shown;
    }
};

TEST_F(Interstitials, ShipOffAndAnUnreadableTableKeepsThemOff)
{
    game.SetRemote("interstitials_android", "[oops");
    game.SetRemote("app_open_ad", "{");
    // The next test needs 3 levels, so 10 make missing progress an unlikely reason for the
    // refusal.
    Start(10);
    EXPECT_FALSE(Offer());
    EXPECT_TRUE(game.Log.Contains("Using the packaged config/interstitials.json"));
}

TEST_F(Interstitials, WaitForProgressExceptInAStoryEventAndKeepTheirInterval)
{
    SwitchOn();
    Start(2);
    EXPECT_FALSE(Offer());
    EXPECT_TRUE(game.Log.Contains("requirement not met: 2 / 3"));

    game.Get<data::ICommonSaveData>().SetGameCustomMode(GameCustomMode::CUSTOM_EVENT);
    // In the story event two levels are enough at the restart placement, but the win screen is
    // still refused.
    EXPECT_FALSE(Offer(AdPlacementName::WinScreenNext));
    EXPECT_TRUE(Offer());

    // The interval has to be exceeded: exactly 60 seconds is refused and 60.5 is accepted.
    Ads().SetLastInterShowTime(game.Time.Now().AddSeconds(-60));
    EXPECT_FALSE(Offer());
    game.Step(0.5);
    EXPECT_TRUE(Offer());

    game.Time.JumpDate(61);
    Ads().DisableInter();
    EXPECT_FALSE(Offer());
}

TEST_F(Interstitials, EveryRequestIsCalledBackOnceWhenTheyOverlapOrFail)
{
    SwitchOn();
    Start(3);
    int first = 0;
    Ads().ShowInterstitial(AdPlacementName::WinScreenMain, [&] { ++first; });
    game.Time.JumpDate(61);
    // The interval is over, but the first advert is still on screen: the second request is
    // answered at once, while the first one's callback must wait for the close.
    EXPECT_FALSE(Offer());
    EXPECT_EQ(first, 0);
    CloseAdvert();
    EXPECT_EQ(first, 1);

    game.Time.JumpDate(61);
    Mediation().ScriptOf(AdFormat::Interstitial).FailingShows = 1;
    int failed = 0;
    Ads().ShowInterstitial(AdPlacementName::WinScreenMain, [&] { ++failed; });
    game.Step(1);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(Offer()) << "A failed show starts a new interval";
}

TEST_F(Interstitials, AppOpenAdvertShowsFromTheSecondStartAndHoldsThemBack)
{
    SwitchOn();
    Start(3);
    game.Restart();
    CloseAdvert();
    support::WaitForMenu(game);
    EXPECT_FALSE(Offer());
    game.Time.JumpDate(*AppOpenManager::InterAfterAppOpenTimeout);
    EXPECT_TRUE(Offer());
}

class AppOpen : public Interstitials {
protected:
    // Goes to the background for a second and returns: focus is lost before the pause and regained
    // after it. The last step gives a load or a show time to happen.
    void ComeBack()
    {
        auto& lifeCycle = game.Get<platform::LifeCycle>();
        lifeCycle.FocusChanged.Raise(false);
        lifeCycle.PauseChanged.Raise(true);
        game.Step(1);
        lifeCycle.PauseChanged.Raise(false);
        lifeCycle.FocusChanged.Raise(true);
        game.Step(1);
    }

    std::size_t Reports(const std::string& event) { return game.Events(event, "appsflyer").size(); }
};

TEST_F(AppOpen, AGoodLoadAfterFailedOnesShowsAndReportsOnce)
{
    SwitchOn();
    Start(3);
    // The restart has no network and the first return has a failing load, so the second return is
    // the first that can show an advert.
    game.Device.Online = false;
    Restart();
    game.Device.Online = true;
    Mediation().ScriptOf(AdFormat::AppOpen).FailingLoads = 1;
    ComeBack();
    EXPECT_FALSE(game.Shows("advert/close"));

    ComeBack();
    CloseAdvert();
    EXPECT_FALSE(game.Shows("advert/close"));
    EXPECT_EQ(Reports("appopen_softlunch_show"), 1);
    EXPECT_EQ(Reports("appopen_softlunch_shown"), 1);
    EXPECT_EQ(Reports("appopen_coldstart_show"), 0) << "The failed cold start must have stopped listening";

    game.Restart();
    CloseAdvert();
    support::WaitForMenu(game);
    EXPECT_EQ(Reports("appopen_coldstart_show"), 1);
    EXPECT_EQ(Reports("appopen_coldstart_shown"), 1);
}

class Connectivity : public EconomyFixture {};

TEST_F(Connectivity, NeedsTheMarkerAtTheStartOfAGoodAnswer)
{
    support::LoopbackServer server;
    game.SetService("adverts/connectivity_probe_url", server.Url("/probe"));
    Start();
    const auto connected = [&](const std::string& page, int status) {
        server.Answer("/probe", page, status);
        std::optional<bool> answer;
        platform::Scope scope;
        // The checker and the result are parameters, not captures: the coroutine keeps its
        // parameters, while the lambda object with its captures would be gone at the end of this
        // statement, before the answer arrives.
        scope.Run([](NetworkConnectivityChecker& checker, std::optional<bool>& result) -> platform::Routine {
            result = co_await checker.CheckConnection();
        }(game.Get<NetworkConnectivityChecker>(), answer));
        support::LoopbackServer::ServeUntil(game.Time, [&] { return answer.has_value(); });
        return *answer;
    };
    EXPECT_TRUE(connected("<!DOCTYPE html>", 200));
    // Another success status is not enough, nor is a marker that 80 spaces push away from the
    // start.
    EXPECT_FALSE(connected("<!DOCTYPE html>", 299));
    EXPECT_FALSE(connected(std::string(80, ' ') + "<!DOCTYPE html>", 200));
}

class Adapter : public EconomyFixture {
protected:
    /// Uses up the loaded advert, lets every load fail, and returns the whole seconds between the loads that follow.
    std::vector<long> RetryGaps(AdFormat format, const std::string& unitId, int seconds)
    {
        // The reference is to the stored script, so LoadsAsked can be watched as it grows. The
        // failing show uses up the loaded advert without leaving one on screen.
        auto& script = Mediation().ScriptOf(format) = {.FailingLoads = 1000, .FailingShows = 1};
        Mediation().Show(format, unitId);
        game.Step(0.5);
        std::vector<long> gaps;
        // Loads first seen at seconds 2, 6 and 14 give the gaps 2, 4 and 8.
        for (int now = 1, last = 0, loads = script.LoadsAsked; now <= seconds; ++now) {
            game.Step(1);
            if (std::exchange(loads, script.LoadsAsked) != script.LoadsAsked)
                gaps.push_back(now - std::exchange(last, now));
        }
        return gaps;
    }

    ApplovinAdConfig& Config() { return game.Get<ApplovinAdConfig>(); }
};

TEST_F(Adapter, RewardedLoadsBackOffAndWaitForTheNetwork)
{
    Start();
    // The gaps double up to 64 and add up to 190, so 195 seconds hold seven of them; the next load
    // would be due at 254.
    EXPECT_THAT(RetryGaps(AdFormat::Rewarded, Config().RewardedAdUnitId(), 195), ElementsAre(2, 4, 8, 16, 32, 64, 64));

    game.Device.Online = false;
    auto& script = Mediation().ScriptOf(AdFormat::Rewarded) = {};
    game.Step(200);
    // The retry already waiting goes out once; after it fails offline, the 200 seconds bring no
    // other.
    EXPECT_EQ(script.LoadsAsked, 1);
    game.Device.Online = true;
    game.Step(75);
    EXPECT_TRUE(game.Get<IAds>().IsRewardedVideoAvailable());
}

TEST_F(Adapter, InterstitialLoadsStopAtTheConfiguredAttempts)
{
    game.SetRemote("interstitial_reload_max_attempts", 3);
    Start();
    // A fourth retry, after 16 more seconds, would come at second 30, well within the 40 watched.
    EXPECT_THAT(RetryGaps(AdFormat::Interstitial, Config().InterstitialAdUnitId(), 40), ElementsAre(2, 4, 8));
    EXPECT_TRUE(game.Log.Contains("Max interstitial reload attempts reached"));
}

TEST_F(Adapter, ReportsEachAdvertByPlacementAndHoldsBackTheNext)
{
    Start();
    auto& ads = game.Get<IAds>();
    std::vector<std::string> calls;
    const auto note = [&calls](const char* what) { return [&calls, what] { calls.emplace_back(what); }; };
    const auto video = [&] {
        return RewardedCallbacks{note("closed"), note("success"), note("canceled"),
                                 [&calls](const std::string& code) { calls.push_back("error " + code); }};
    };
    // The game's own catalogue sends some of the same names, with more parameters.
    const auto sent = [this](const std::string& event, const std::string& placement) {
        const auto events = game.Events(event, "amplitude");
        return std::ranges::count_if(events,
                                     [&](const auto& sent) { return sent.value("placement", "") == placement; });
    };

    ads.TryShowRewardedVideo(video(), "booster_1");
    game.Step(5);
    game.Tap("advert/back_to_game");
    game.Step(0.2);
    ads.TryShowRewardedVideo(video(), "booster_1");
    // After a reward, closed comes last; on an early close it comes before canceled. The second
    // request falls into the pause after the close and gets error -1.
    EXPECT_THAT(calls, ElementsAre("success", "closed", "error -1"));
    EXPECT_EQ(sent("ad_rewarded_start", "booster_1"), 1);
    EXPECT_EQ(sent("ad_rewarded_show", "booster_1"), 1);
    EXPECT_EQ(sent("ad_rewarded_cancel", "booster_1"), 0);
    EXPECT_TRUE(game.Events("ad_rewarded_fail", "amplitude").empty()) << "A refusal in the pause sends nothing";

    calls.clear();
    game.Step(1);
    ads.TryShowRewardedVideo(video(), "booster_2");
    game.Step(1);
    game.Back();
    game.Step(0.2);
    EXPECT_THAT(calls, ElementsAre("closed", "canceled"));
    EXPECT_EQ(sent("ad_rewarded_cancel", "booster_2"), 1);

    bool closed = false;
    // The rewarded video that has just closed also holds back interstitials until the cooldown is
    // stopped.
    EXPECT_FALSE(ads.ShowInterstitial([&closed] { closed = true; }, {}, "menu"));
    EXPECT_TRUE(game.Log.Contains("Interstitial Cooldown"));
    ads.StopInterstitialCooldown();
    EXPECT_TRUE(ads.ShowInterstitial([&closed] { closed = true; }, {}, "menu"));
    CloseAdvert();
    EXPECT_TRUE(closed);
    EXPECT_EQ(sent("ad_interstitial_start", "menu"), 1);
    EXPECT_EQ(sent("ad_interstitial_show", "menu"), 1);
}

TEST_F(Adapter, StoredAndChangedConsentReachTheService)
{
    Start();
    game.Prefs().SetInt("ShareAdvertisementData", 0);
    Restart();
    EXPECT_EQ(Mediation().GetSettings().HasUserConsent, false);
    EXPECT_EQ(Mediation().GetSettings().DoNotSell, true);
    game.Get<IAds>().OnShareAdsDataValueSet(AnalyticsStatus::Awaiting);
    EXPECT_EQ(Mediation().GetSettings().HasUserConsent, true);
}

TEST_F(Adapter, BannerShowsOnlyInPlayAndOnlyWithAUnitId)
{
    Start(2);
    support::PlayFromMenu(game);
    game.Step(1);
    EXPECT_FALSE(game.Shows("advert/banner"));
    EXPECT_FALSE(Ads().IsDisplayBanner()) << "No room is kept for a banner that cannot load";

    // With a unit id the banner follows play: absent in the menu, present in a level and gone
    // again after leaving it.
    game.SetService("adverts/banner_unit_id", "house-banner");
    Restart();
    EXPECT_FALSE(game.Shows("advert/banner"));
    support::PlayFromMenu(game);
    game.WaitFor("advert/banner");
    EXPECT_TRUE(Ads().IsDisplayBanner());
    Mediator().GoToMainMenu();
    support::WaitForMenu(game);
    EXPECT_FALSE(game.Shows("advert/banner"));
}

}
}
