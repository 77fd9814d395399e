#pragma once

#include "support/GameDriver.h"

namespace support {

/// Before the first start: stores a player who has given consent, finished the tutorial, seen the announcements and
/// answered the rating prompt. `save` is laid over that player's save document.
void SeedReturningPlayer(GameDriver& game, const nlohmann::ordered_json& save = nlohmann::ordered_json::object());
/// The same, for a program that runs on its own clock.
void SeedReturningPlayer(const std::filesystem::path& dataFolder, const platform::DateTime& today,
                         const nlohmann::ordered_json& save = nlohmann::ordered_json::object());

/// Steps until the main menu takes input.
void WaitForMenu(GameDriver& game);

/// Seeds a returning player, starts the game and waits for the main menu.
void StartAtMenu(GameDriver& game, const nlohmann::ordered_json& save = nlohmann::ordered_json::object());

/// From the main menu, opens the next level of a difficulty ("easy", "normal", ...) and waits until it takes input.
void PlayFromMenu(GameDriver& game, const QString& difficulty = "easy");

}
