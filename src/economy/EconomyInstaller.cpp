/*
 * Registers the economy module's services with the container and its screens with the panel
 * registry. InstallEconomy() runs the adverts, the shop and the rewards in turn. UIPanels must
 * already be resolvable when it is called, because the shop and the rewards fetch it at once to
 * add their screens.
 */
#include "economy/EconomyInstaller.h"

#include "economy/ads/AdsInstaller.h"
#include "economy/rewards/BlockPuzzleCollectExtraPopup.h"
#include "economy/rewards/LevelUpRewardParams.h"
#include "economy/rewards/LevelUpRewardWinScreen.h"
#include "economy/rewards/RewardGranter.h"
#include "economy/rewards/WinNavigation.h"
#include "economy/shop/PurchaseSheetPresenter.h"
#include "economy/shop/ShopLoader.h"
#include "economy/shop/ShopScreen.h"
#include "economy/shop/ShopTill.h"
#include "framework/panels/UIPanels.h"

namespace economy {

using namespace framework;
using namespace platform;

namespace {

void InstallShop(Container& container)
{
    container.Bind<LocalStoreClient>().As<IStoreClient>();
    container.Bind<PurchaseSheetPresenter>().Eager();
    container.Bind<ShopParams>().As<contracts::IShopParams>();
    container.Bind<ShopLoader>().As<IWaiter>();
    container.Bind<ShopTill>().Eager();
    // ShopScreen::Order has to stay above Layer::Pause, where InstallRewards() puts the popup that
    // can open the shop.
    container.Resolve<UIPanels>().Add<ShopScreen>("Economy", ShopScreen::Order);
}

void InstallRewards(Container& container)
{
    // One class answers for both interfaces here; the block puzzle has a class of its own.
    container.Bind<LevelUpRewardParams>().As<ILevelUpRewardParams, contracts::ILevelUpRewardPacks>();
    container.Bind<BlockPuzzleLevelUpRewardParams>().As<IBlockPuzzleLevelUpRewardParams>();
    container.Bind<RewardGranter>();
    container.Bind<WinNavigation>();

    auto& panels = container.Resolve<UIPanels>();
    panels.Add<LevelUpRewardWinScreen>("Economy", Layer::Result);
    // Over the result it adds to, and under the shop that its coin counter opens.
    panels.Add<BlockPuzzleCollectExtraPopup>("Economy", Layer::Pause);
}

}

void InstallEconomy(Container& container)
{
    InstallAds(container);
    InstallShop(container);
    InstallRewards(container);
}

}
