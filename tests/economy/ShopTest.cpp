/*
 * Covers the shop from its price texts and configuration to purchases made through the local
 * store. Configurations arrive as the remote value store_android, and it matters whether that
 * happens before or after the first start, because the first state seen is kept. Purchases are
 * made by tapping a price and answering the store's own window, and balances are mostly read after
 * a restart to prove that they were saved.
 */
#include "EconomyFixture.h"
#include "economy/shop/CurrencyHandler.h"
#include "economy/shop/ShopCoinsCounter.h"
#include "economy/shop/ShopParams.h"
#include "economy/shop/ShopTill.h"
#include "platform/clients/LocalStoreClient.h"

namespace economy {
namespace {

class Shop : public EconomyFixture {
protected:
    void Configure(const ordered_json& store) { game.SetRemote("store_android", store); }

    void Open()
    {
        game.Tap("shop/coins");
        game.WaitFor("shop/subtitle");
    }

    ShopParams& Params() { return game.Get<ShopParams>(); }
};

TEST(ShopTexts, CoinsAndPrices)
{
    for (const auto& [coins, text] : {std::pair{0, "0"}, {123, "123"}, {1234, "1,234"}, {123456789, "123,456,789"}})
        EXPECT_EQ(ShopCoinsCounter::GetCoinsText(coins), text);
    EXPECT_EQ(CurrencyHandler::PriceText(2.99, "EUR"), "€2.99");
    // A currency shown without a symbol puts its upper-case code after the amount, and a whole
    // amount gets no decimals.
    EXPECT_EQ(CurrencyHandler::PriceText(100000, "idr"), "100000IDR");
}

TEST_F(Shop, StaysOnAndGivesItsStartingCoinsOnce)
{
    Start();
    // The first start has already seen the shop on, so switching it off afterwards has no effect.
    // The restart must not hand out the starting coins again either.
    Configure({{"enabled", false}, {"cases", {{"enabled", false}}}});
    Restart();
    EXPECT_TRUE(Params().CasesCoinsEnabled());
    EXPECT_EQ(Coins(), startingCoins);
}

TEST_F(Shop, StaysOffForAnInstallThatFirstSawItOff)
{
    // Set before the first start, unlike in the test above: the install sees the shop off and
    // stays that way, without starting coins, even when it is enabled later.
    Configure({{"enabled", false}});
    Start();
    Configure({{"enabled", true}});
    Restart();
    EXPECT_FALSE(Params().Enabled() || Params().BoostersPricesEnabled() || Params().CasesCoinsEnabled());
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(game.Shows("shop/coins"));
}

TEST_F(Shop, AnUnreadableOrIncompleteConfigurationDoesNotSwitchItOffForGood)
{
    // A number where the list of packs belongs makes the whole text unusable, so its enabled flag
    // is ignored too and the packaged file takes over.
    game.SetRemote("store_android", {{"enabled", false}, {"store", 7}});
    Start();
    EXPECT_TRUE(Params().Enabled());
    EXPECT_TRUE(game.Log.Contains("Using the packaged config/store.json"));

    // A readable text with only one price is accepted, and the price it lacks still comes out
    // above zero.
    Params().Load(R"({"boosters": {"prices": {"clear_mistakes": 1}}})");
    EXPECT_EQ(Params().PriceBoosterClearMistakes(), 1);
    EXPECT_GT(Params().PriceBoosterRevealCell(), 0);
}

TEST_F(Shop, EveryCaseLevelHasAPriceThatFreeCoinsCanMeet)
{
    Start();
    const auto campaign = Packaged("cases/Seasons.json");
    // Wider than int because a level without a price returns the largest int, and adding several
    // of those would overflow. One such level is enough to break the limit below.
    std::int64_t total = 0;
    for (const auto& season : campaign["seasons"]) {
        for (const auto& chapter : season["chapters"]) {
            for (int level = 0; level < std::ssize(chapter["task_sequence"]); ++level)
                total += Params().GetLevelPrice(season["season_id"], chapter["chapter_id"], level);
        }
    }
    const int videoCoinsADay = Params().GetStoreData(FreePack.Id)->max_purchases_per_day * FreePackCoins;
    // The whole campaign must cost no more than the starting coins plus two days of free packs at
    // their daily maximum.
    EXPECT_LE(total, startingCoins + 2 * videoCoinsADay);
    // An unknown season, an unknown chapter and a level index outside the chapter all give a price
    // nobody can pay, instead of a free level.
    for (const auto& [season, chapter, level] : {std::tuple{9, 1, 0}, {1, 9, 0}, {1, 1, 5}, {1, 1, -1}})
        EXPECT_EQ(Params().GetLevelPrice(season, chapter, level), std::numeric_limits<int>::max());
}

TEST_F(Shop, APackIsCreditedOnceEvenWhenTheShopWasClosedFirst)
{
    Start();
    Open();
    game.Tap("$2.99");
    game.WaitFor("store/no_charge");
    // The shop closes while the store's window is still waiting for an answer, so the 900 coins
    // have to be credited without the shop screen.
    Mediator().CloseShop();
    game.WaitUntilGone("shop/subtitle");
    game.Tap("store/confirm");
    game.Step(1);
    EXPECT_EQ(game.Events("inapp_purchase_completed").size(), 1);
    Restart();
    EXPECT_EQ(Coins(), startingCoins + 900);
}

TEST_F(Shop, ACancelledOrFailedPurchaseCreditsNothingAndFreesTheScreen)
{
    Start();
    Open();
    game.Tap("$0.99");
    game.Tap("common/cancel");
    // Going offline after the first pack was cancelled gives the second one a different failure,
    // and the log must name each reason.
    game.Device.Online = false;
    game.Tap("$5.99");
    game.Step(1);
    EXPECT_EQ(Coins(), startingCoins);
    EXPECT_TRUE(game.Log.Contains("handful reason UserCancelled"));
    EXPECT_TRUE(game.Log.Contains("sack reason PurchasingUnavailable"));
    game.Tap("common/back");
    game.WaitUntilGone("shop/subtitle", 2);
    support::WaitForMenu(game);
}

TEST_F(Shop, LimitsHidePacksAndAnUnconfiguredOneIsNotSold)
{
    Configure(ordered_json::parse(R"({"store": [
        {"id": "coins_free", "enabled": true, "quantity": 999, "max_purchases_per_day": 2},
        {"id": "coins_purse", "enabled": true, "quantity": 7, "max_purchases_total": 1}]})"));
    Start();
    Open();
    EXPECT_FALSE(game.Shows("$0.99"));
    // The first paid pack is missing from the configured list, so Buy refuses it and the store's
    // window never opens.
    EXPECT_FALSE(game.Get<ShopTill>().Buy(PaidPacks.front()));
    EXPECT_FALSE(game.Shows("store/confirm"));

    for (int video = 0; video < 2; ++video) {
        game.Tap("shop/free");
        WatchVideo();
    }
    game.Tap("$2.99");
    game.Tap("store/confirm");
    game.WaitFor("shop/sold_out");

    // A day later the limit per day has started afresh and the free pack is back, while the limit
    // in total still hides the purse.
    game.Time.JumpDate(24 * 60 * 60);
    Restart();
    // Each video pays 25 coins whatever quantity is configured, here 999, while the purse pays its
    // configured 7.
    EXPECT_EQ(Coins(), startingCoins + 2 * 25 + 7);
    Open();
    EXPECT_TRUE(game.Shows("shop/free"));
    EXPECT_FALSE(game.Shows("$2.99"));
}

}
}
