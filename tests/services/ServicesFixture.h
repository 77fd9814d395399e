/*
 * Declares the shared base of the service tests together with its doubles for ads, game modes and
 * browser. The doubles give fixed answers and record what the services tell them. A test prepares
 * settings, server answers or the install hook, calls one of the boots, and then serves requests
 * while game time runs until a condition holds. The doubles, the server and the game live as long
 * as one test, while the program inside the game may be started many times.
 */
#pragma once

#include "contracts/IAds.h"
#include "contracts/IBlockPuzzleParams.h"
#include "contracts/IBlockPuzzleUserData.h"
#include "contracts/ICasesParams.h"
#include "contracts/IDetectiveStoriesParams.h"
#include "contracts/IInterstitialsParams.h"
#include "contracts/ILevelUpRewardPacks.h"
#include "contracts/IShopParams.h"
#include "platform/PreferenceStore.h"
#include "platform/clients/LinkOpener.h"
#include "support/GameDriver.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace services {

using nlohmann::ordered_json;
using testing::ElementsAre;
using testing::IsEmpty;

// Has no ad to offer and fails each attempt to show one. What it records is the sharing status;
// Awaiting means that no status has arrived since the test began or last reset it.
struct FakeAds final : contracts::IAds {
    bool IsRewardedVideoAvailable() const override { return false; }
    bool IsInterstitialAvailable() const override { return false; }
    bool IsBannerLoaded() const override { return false; }
    void TryShowRewardedVideo(contracts::RewardedCallbacks, const std::string&) override {}
    bool ShowInterstitial(platform::Action, contracts::AdErrorAction, const std::string&) override { return false; }
    bool DisplayBanner() override { return false; }
    void HideBanner() override {}
    void ClearInterstitialTimer() override {}
    void StopInterstitialCooldown() override {}
    void OnShareAdsDataValueSet(contracts::AnalyticsStatus status) override { Status = status; }

    contracts::AnalyticsStatus Status = contracts::AnalyticsStatus::Awaiting;
};

/// The modes and the economy, with answers that can be told apart in an event.
struct FakeGame final : contracts::IBlockPuzzleParams,
                        contracts::IBlockPuzzleUserData,
                        contracts::ICasesParams,
                        contracts::IDetectiveStoriesParams,
                        contracts::IInterstitialsParams,
                        contracts::ILevelUpRewardPacks,
                        contracts::IShopParams {
    // One switch answers for each base that declares Enabled, so shop and chapters go on and off
    // together.
    bool Enabled() const override { return ShopAndChapters; }
    // The offset of 10 makes the result differ from the plain count: 3 completed levels give 13.
    int GetLevelIndexForPlay(int, int, int levelsCompleted) const override { return 10 + levelsCompleted; }
    std::uint64_t Keys() const override { return 21; }
    std::uint64_t AttemptsFinishedTotal() const override { return 22; }
    void GrantKeys(std::uint64_t) override {}

    int CurrentSeasonId() const override { return 1; }
    int CurrentChapterId() const override { return 4; }
    int CurrentChapterLevel() const override { return 2; }
    int CurrentChapterSide() const override { return 1; }
    std::string CurrentLevelId() const override { return "cs0102"; }
    std::string GetCurrentSeasonEventId() const override { return "season"; }
    void UpdateChaptersStates() override {}
    std::vector<contracts::CasesChapterOutline> GetSeasonOutline(int) const override
    {
        // Agrees with the answers above: chapter 4 is the current one, and its second level is
        // "cs0102", the current level.
        return {{4, true, {"cs0101", "cs0102"}, {}}};
    }

    void ClearCurrentEvent() override {}
    void ResetUpdatedCurrentEvent() override {}
    std::string GetEventIdText(int id) const override { return "story" + std::to_string(id); }
    int GetPictureIndexBySelectedLevelIndex() const override { return 1; }
    int GetCompletedLevels() const override { return 30; }

    void Load(const std::string&) override {}
    bool IsEnabledPlacement(contracts::AdPlacementName) const override { return true; }
    std::string GetPlacement(contracts::AdPlacementName placement) const override
    {
        // Just the win screen has a named placement; any other gives an empty name.
        return placement == contracts::AdPlacementName::GameScreenWin ? "win" : "";
    }
    contracts::PackBoosters GetPackBoosters(int) const override { return {1, 2, 3}; }

    bool ShopAndChapters = false;
};

// Reports success for whatever it is given and keeps the addresses in the order they were opened.
struct FakeBrowser final : platform::ILinkOpener {
    bool Open(const std::string& url) override
    {
        Opened.push_back(url);
        return true;
    }

    std::vector<std::string> Opened;
};

/// The program up to the services, with doubles for the layers above.
class ServicesFixture : public testing::Test {
protected:
    ServicesFixture();

    /// Starts the program, or starts it again, and sets its start-up steps going.
    void Boot();
    /// The same for a player who has consented, and waits until the steps are through.
    void BootConsented();
    // Needs a booted game. It is separate from the boots because only tests that touch the save
    // have to pay for it.
    void LoadSave();

    /// Each line as "name {parameters}".
    std::vector<std::string> Journal(const std::string& provider);
    // The names alone, in the order written, for tests that do not care about the parameters.
    std::vector<std::string> Names(const std::string& provider);
    void ClearJournals();
    // Passes the game's clock to the server, so that requests are answered and game time moves on
    // in the same wait.
    void ServeUntil(const std::function<bool()>& condition) { server.ServeUntil(game.Time, condition); }
    void ServeUntilLogged(const std::string& text)
    {
        // The log is emptied once the text is found, so waiting for the same text again needs a
        // new message. Any other check of the log has to come before this call.
        ServeUntil([&] { return game.Log.Contains(text); });
        game.Log.Messages.clear();
    }

    // Members are destroyed in reverse order, so the doubles declared above the game outlive it,
    // and its container refers to them.
    FakeAds ads;
    FakeGame world;
    FakeBrowser browser;
    // Does nothing by default, because the install hook calls it without a check. Once set, it
    // applies to each later start of the test.
    std::function<void(platform::Container&)> alsoInstall = [](platform::Container&) {};
    // Set when the start-up steps complete, and put back by each Boot.
    bool loaded = false;
    support::GameDriver game;
    support::LoopbackServer server;

private:
    // Keeps the subscription to the current start. It is declared last and therefore released
    // first, before the flag it writes to goes away.
    platform::Connection _loading;
};

}
