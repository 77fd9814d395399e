/*
 * Plays the three tutorial lessons by reading the game's own tutorial steps and doing what each
 * asks. PlayLessons expects the first lesson to be opening already, and goes through the steps in
 * order with Follow, which waits for a step's message before it acts and marks cells through Mark.
 */
#pragma once

#include "data/levels/TutorialMap.h"
#include "data/saves/ICommonSaveData.h"
#include "journeys/LevelJourney.h"

namespace journeys {

/// A player who does what the tutorial says.
class LessonJourney : public LevelJourney {
protected:
    void PlayLessons()
    {
        for (const auto* lesson : {"tu0001", "tu0002", "tu0003"}) {
            support::WaitForLevel(Game);
            ASSERT_EQ(support::LevelInPlay(Game), lesson);
            EXPECT_FALSE(Game.Shows("hints/reveal_cell") || Game.Shows("generic/skip"));
            for (const auto& step : Steps())
                Follow(step);
            // Whether the tutorials are finished is asked after the last step, because it decides
            // which button ends the lesson.
            TapWhenSettled(Game.Get<data::ICommonSaveData>().TutorialsFinished() ? "win/main_menu" : "common/continue");
        }
    }

    nlohmann::ordered_json Steps()
    {
        return Game.Get<data::TutorialMap>().GetSequence(support::LevelInPlay(Game)).Steps;
    }

    /// Does what the step asks, once it has asked.
    void Follow(const nlohmann::ordered_json& step)
    {
        SCOPED_TRACE(step.at("Title").dump());
        // A dialog step only needs its message confirmed. It returns before the part that marks
        // cells.
        if (step.contains("PopUpDialogEventArgs")) {
            Game.WaitFor(QString::fromStdString(step["PopUpDialogEventArgs"]["MessageKey"]));
            Game.Tap("common/ok");
            return;
        }
        Game.WaitFor(QString::fromStdString(step.at("MessageKey")));
        if (step.contains("ShowSwitcherFinger"))
            Game.Tap("game/switcher");
        // A step without CellsToGuess gives an empty array, so nothing is marked.
        for (const auto& wanted : step.value("CellsToGuess", nlohmann::ordered_json::array()))
            Mark({wanted[0].get<int>(), wanted[1].get<int>()});
    }

    void Mark(QPoint cell)
    {
        // One tap does not always check a cell. If the count of correct cells is still what it
        // was, say 4 before and 4 after, a second tap follows.
        const int before = Level().CorrectCellCount();
        support::TapCell(Game, support::CellAt(Game, cell));
        if (Level().CorrectCellCount() == before)
            support::TapCell(Game, support::CellAt(Game, cell));
    }
};

}
