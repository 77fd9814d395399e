/*
 * Writes a player's stored state to the data folder and takes the game from there to the menu or
 * into a level. Seeding must precede the start, an order StartAtMenu keeps.
 */
#include "support/ReturningPlayer.h"

#include "contracts/IMainMediator.h"
#include "platform/PreferenceStore.h"

namespace support {

using nlohmann::ordered_json;

void SeedReturningPlayer(GameDriver& game, const ordered_json& save)
{
    SeedReturningPlayer(game.Device.DataFolder(), game.Time.Now(), save);
}

void SeedReturningPlayer(const std::filesystem::path& dataFolder, const platform::DateTime& today,
                         const ordered_json& save)
{
    const auto now = today.ToIso();
    ordered_json document{
        {"Map Progress", {{"Tutorial", 3}}},
        {"Detective Story Is Showed Start Popup", true},
        {"Cases Is Showed Start Popup", true},
        {"Cases Data", {{"Last Date Showed Start Popup", now}, {"Last Visit Cases", now}}},
    };
    // Merges member by member: a nested object changes only the members it names, a null removes
    // its member, and an array replaces the old one whole.
    document.merge_patch(save);

    // The store is local, so it is gone again before StartAtMenu launches the game on the same
    // folder.
    platform::PreferenceStore store(dataFolder / "prefs.db");
    store.SetString("save_data", document.dump());
    for (const auto* key :
         {"DialogShown", "AcceptPrivacyPolicy", "ShareAnalyticsAndSupportData", "ShareAdvertisementData", "rate_off"})
        store.SetInt(key, 1);
}

void WaitForMenu(GameDriver& game)
{
    game.WaitFor("mainMenu");
}

void StartAtMenu(GameDriver& game, const ordered_json& save)
{
    SeedReturningPlayer(game, save);
    game.Start();
    WaitForMenu(game);
}

void PlayFromMenu(GameDriver& game, const QString& difficulty)
{
    WaitForMenu(game);
    // The menu offers one button or the other. The choice is made once, after the menu has come
    // up.
    game.Tap(game.Shows("main_menu/new_game") ? "main_menu/new_game" : "main_menu/play");
    game.Step(0.4);
    game.Tap("generic/difficulty/" + difficulty);
    game.WaitUntil([&] { return game.Get<contracts::IMainMediator>().IsInGameplay(); }, "the level");
}

}
