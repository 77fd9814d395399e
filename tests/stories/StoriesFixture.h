#pragma once

#include "data/saves/IDetectiveSaveData.h"
#include "modes/stories/DetectiveStoriesParams.h"
#include "platform/Assets.h"
#include "support/BoardPlayer.h"
#include "support/ReturningPlayer.h"

#include <gmock/gmock.h>

namespace modes {

using nlohmann::ordered_json;
using Status = contracts::DetectiveStoriesEventStatus;

/// The whole game, with a player who has opened the story events. As shipped, an event lasts 120 hours, its end
/// phase 24 and its one extension 48.
class StoriesFixture : public testing::Test {
protected:
    static constexpr double Hour = 3600;

    static ordered_json Shipped()
    {
        return ordered_json::parse(platform::assets::ReadText("config/story_events.json"));
    }

    void Start(ordered_json save = ordered_json::object())
    {
        // Days pass in these tests, and the cases would announce themselves meanwhile.
        Game.SetRemote("case_enabled", {{"android", false}});
        save["Map Progress"]["Easy"] = 3;
        support::SeedReturningPlayer(Game, save);
        Game.Start();
    }

    /// Starts in the first event, with that many of its levels won.
    void StartWithProgress(int levels)
    {
        Start();
        support::WaitForMenu(Game);
        Save().StoreData(1, levels);
    }

    void ComeBackAfter(double hours)
    {
        Game.Quit();
        Game.Time.JumpDate(hours * Hour);
        Game.Start();
        Game.WaitUntil([this] { return Params().IsUpdatedCurrentEvent(); }, "the event's card");
    }

    void OpenEventScreen()
    {
        Game.Tap("eventCardPlay");
        Game.WaitFor("eventScreen");
    }

    /// Returns when the win screen's buttons have arrived.
    void WinLevel()
    {
        support::WaitForLevel(Game);
        support::SolveLevel(Game);
        Game.WaitFor("eventWinScreen");
        Game.Step(8);
    }

    void WatchVideo()
    {
        Game.Tap("advert/back_to_game");
        Game.Step(1.5);
    }

    void AbandonVideo()
    {
        Game.Tap("advert/close");
        Game.Step(1);
    }

    DetectiveStoriesParams& Params() { return Game.Get<DetectiveStoriesParams>(); }
    data::IDetectiveSaveData& Save() { return Game.Get<data::IDetectiveSaveData>(); }
    data::DetectiveStoriesCurrentEventData Stored() { return Save().CurrentEventData(); }

    support::GameDriver Game;
};

}
