#pragma once

#include "contracts/IAdManager.h"
#include "data/config/Preferences.h"
#include "data/saves/IHintSaveData.h"
#include "platform/PreferenceStore.h"
#include "puzzle/session/GameState.h"
#include "shell/boot/GameInstallers.h"
#include "support/BoardPlayer.h"
#include "support/ReturningPlayer.h"

#include <gtest/gtest.h>

namespace journeys {

/// Interstitials are over at once, and a video runs until the test ends it.
class ScriptedAds final : public contracts::IAdManager {
public:
    void Initialize(int, const std::string&, contracts::BannerPosition) override {}
    void ShowInterstitial(contracts::AdPlacementName placement, platform::Action callback) override
    {
        Interstitials.push_back(placement);
        callback();
    }
    bool IsInterstitialInProgress() const override { return false; }
    platform::DateTime LastInterShowTime() const override { return {}; }
    void SetLastInterShowTime(platform::DateTime) override {}
    void DisableInter() override {}
    void ShowRewarded(const std::string&, contracts::RewardedRequest request) override { Video = std::move(request); }
    void ShowRewarded(contracts::BoosterType, contracts::RewardedRequest request) override
    {
        Video = std::move(request);
    }
    bool IsRewardedInProgress() const override { return false; }
    void DisplayBanner() override {}
    bool IsDisplayBanner() const override { return Banner; }
    contracts::BannerPosition GetBannerPosition() const override { return contracts::BannerPosition::Bottom; }

    /// The video pays and closes.
    void Pay()
    {
        const auto video = std::exchange(Video, std::nullopt).value();
        video.Rewarded();
        if (video.Cancelled)
            video.Cancelled();
    }

    std::vector<contracts::AdPlacementName> Interstitials;
    std::optional<contracts::RewardedRequest> Video;
    /// Takes its room from the board, as for a player past the first levels.
    bool Banner = false;
};

/// The whole game, with the ordinary win screen after every level.
class LevelJourney : public testing::Test {
protected:
    LevelJourney()
    {
        Game.Install = [this](platform::Container& container) {
            shell::InstallGame(container);
            container.BindInstance(Ads).As<contracts::IAdManager>();
        };
        Game.SetRemote("level_up_reward_android", {{"enabled", false}});
    }

    void UseRules(bool limitMistakes) { Game.Get<data::Preferences>().SetLimitMistakes(limitMistakes); }

    void OpenLevel(bool limitMistakes = false)
    {
        support::StartAtMenu(Game);
        UseRules(limitMistakes);
        support::PlayFromMenu(Game);
        support::WaitForLevel(Game);
    }

    /// Waits until a button has slid or faded into place.
    void TapWhenSettled(const QString& name)
    {
        Game.WaitFor(name);
        Game.Step(1.2);
        Game.Tap(name);
    }

    puzzle::GameState& Level() { return Game.Get<puzzle::GameState>(); }
    data::IHintSaveData& Hints() { return Game.Get<data::IHintSaveData>(); }
    int Marks() { return Level().CorrectCellCount() + Level().IncorrectCellCount(); }

    ScriptedAds Ads;
    support::GameDriver Game;
};

/// The parameter says whether mistakes are limited.
class UnderBothRules : public LevelJourney, public testing::WithParamInterface<bool> {};

inline std::string RulesName(const testing::TestParamInfo<bool>& rules)
{
    return rules.param ? "LimitedMistakes" : "FreeMarking";
}

}
