/*
 * Drives the whole game through one GameDriver: a test starts or restarts it, answers its adverts,
 * then reads coins and hints back from the save data. The accessors look their object up at each
 * call, so none of them keeps a reference across a Restart.
 */
#pragma once

#include "contracts/IAdManager.h"
#include "contracts/IMainMediator.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/IHintSaveData.h"
#include "platform/Assets.h"
#include "platform/clients/LocalMediationClient.h"
#include "support/ReturningPlayer.h"

#include <gmock/gmock.h>

namespace economy {

using namespace contracts;
using nlohmann::ordered_json;
using platform::AdFormat;

/// The whole game with a returning player.
class EconomyFixture : public testing::Test {
protected:
    static ordered_json Packaged(std::string_view path)
    {
        return ordered_json::parse(platform::assets::ReadText(path));
    }

    // The count goes into the seeded save as Easy map progress, so Start(9) opens the menu with
    // nine easy levels done.
    void Start(int easyLevelsDone = 0) { support::StartAtMenu(game, {{"Map Progress", {{"Easy", easyLevelsDone}}}}); }

    void Restart()
    {
        game.Restart();
        support::WaitForMenu(game);
    }

    void WatchVideo()
    {
        game.Tap("advert/back_to_game");
        game.Step(0.6);
    }

    void CloseAdvert()
    {
        game.Tap("advert/close");
        game.Step(0.6);
    }

    IAdManager& Ads() { return game.Get<IAdManager>(); }
    IMainMediator& Mediator() { return game.Get<IMainMediator>(); }
    platform::LocalMediationClient& Mediation() { return game.Get<platform::LocalMediationClient>(); }
    int Coins() { return game.Get<data::ICommonSaveData>().GetShopSaveData().UserCoins; }
    int Hints(BoosterType type) { return game.Get<data::IHintSaveData>().Hints(type); }

    // Taken from the packaged configuration, so the expected balances follow a change of
    // initial_coins.
    const int startingCoins = Packaged("config/store.json")["initial_coins"];
    support::GameDriver game;
};

}
