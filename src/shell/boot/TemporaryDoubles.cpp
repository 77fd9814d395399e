#include "shell/boot/TemporaryDoubles.h"

#include "contracts/IAds.h"
#include "contracts/IBlockPuzzleParams.h"
#include "contracts/ICasesParams.h"
#include "contracts/IDetectiveStoriesParams.h"
#include "contracts/ILevelUpRewardPacks.h"
#include "contracts/IShopParams.h"
#include "platform/Container.h"
#include "platform/Device.h"
#include "platform/clients/LocalMediationClient.h"

namespace shell {

using namespace contracts;

namespace {

struct NoAds final : IAds {
    bool IsRewardedVideoAvailable() const override { return false; }
    bool IsInterstitialAvailable() const override { return false; }
    bool IsBannerLoaded() const override { return false; }
    void TryShowRewardedVideo(RewardedCallbacks, const std::string&) override {}
    bool ShowInterstitial(platform::Action, AdErrorAction, const std::string&) override { return false; }
    bool DisplayBanner() override { return false; }
    void HideBanner() override {}
    void ClearInterstitialTimer() override {}
    void StopInterstitialCooldown() override {}
    void OnShareAdsDataValueSet(AnalyticsStatus) override {}
};

struct NoShop final : IShopParams, ILevelUpRewardPacks {
    bool Enabled() const override { return false; }
    PackBoosters GetPackBoosters(int) const override { return {}; }
};

struct NoChapters final : IBlockPuzzleParams {
    bool Enabled() const override { return false; }
    int GetLevelIndexForPlay(int, int, int) const override { return 0; }
};

struct NoCases final : ICasesParams {
    int CurrentSeasonId() const override { return 1; }
    int CurrentChapterId() const override { return 0; }
    int CurrentChapterLevel() const override { return 0; }
    int CurrentChapterSide() const override { return 0; }
    std::string CurrentLevelId() const override { return {}; }
    std::string GetCurrentSeasonEventId() const override { return {}; }
    std::vector<CasesChapterOutline> GetSeasonOutline(int) const override { return {}; }
    void UpdateChaptersStates() override {}
};

struct NoStories final : IDetectiveStoriesParams {
    void ClearCurrentEvent() override {}
    void ResetUpdatedCurrentEvent() override {}
    std::string GetEventIdText(int) const override { return {}; }
    int GetPictureIndexBySelectedLevelIndex() const override { return 0; }
    int GetCompletedLevels() const override { return 0; }
};

}

void InstallTemporaryDoubles(platform::Container& container)
{
    container.Bind<platform::LocalMediationClient>().As<platform::IMediationClient>();
    container.Bind<NoAds>().As<IAds>();
    container.Bind<NoShop>().As<IShopParams, ILevelUpRewardPacks>();
    container.Bind<NoChapters>().As<IBlockPuzzleParams>();
    container.Bind<NoCases>().As<ICasesParams>();
    container.Bind<NoStories>().As<IDetectiveStoriesParams>();
}

}
