/*
 * Gives tests of the cases mode their common steps: open the map with chosen levels solved, read a
 * dialogue, win a level and return to the board. `WinLevel` expects a level to be opening and ends
 * at the found clue. `PlaySelectedClue` wraps it in the dialogues on either side.
 */
#pragma once

#include "data/saves/ICasesSaveData.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/ILevelsSaveData.h"
#include "data/saves/ShopSaveData.h"
#include "journeys/LevelJourney.h"
#include "modes/cases/CasesParams.h"

namespace journeys {

class CasesJourney : public LevelJourney {
protected:
    static QString Folder(int chapterId) { return QString("cases/chapters/1_%1").arg(chapterId); }

    modes::CasesParams& Cases() { return Game.Get<modes::CasesParams>(); }
    // A reference into the save, so a test can set the balance by assignment.
    int& Coins() { return Game.Get<data::ICommonSaveData>().GetShopSaveData().UserCoins; }

    /// Opens the map for a player who has solved these levels.
    void OpenMap(const std::vector<std::string>& solved = {})
    {
        support::StartAtMenu(Game);
        Cases().SetCurrentSeason(1);
        for (const auto& levelId : solved) {
            // Each level's own chapter is made current before the level is saved. The ids must
            // belong to season 1, as the chapter found is used unchecked.
            Cases().SetCurrentChapter(Cases().GetChapterByLevelId(1, levelId)->chapter_id, 0, 0);
            Game.Get<data::ILevelsSaveData>().SetLevelPassed(levelId);
            Game.Get<data::ICasesSaveData>().SavePassedLevel(levelId);
        }
        Game.Tap("generic/bottom_menu/cases");
        Game.WaitFor("cases/seasons/1");
    }

    /// Taps through the dialogue on screen and returns the ids of its phrases.
    std::vector<std::string> ReadDialogue(const std::vector<modes::CasesPhraseData>& script)
    {
        std::vector<std::string> heard;
        // The limit on `heard` ends the loop when the dialogue keeps repeating a phrase, and the
        // surplus entry then fails the caller's comparison.
        for (Game.WaitFor("nextPhrase"); Game.Shows("nextPhrase") && heard.size() <= script.size(); Game.Step(1.2)) {
            for (const auto& phrase : script) {
                if (Game.Shows(QString::fromStdString("cases/phrase/" + phrase.phraseId)))
                    heard.push_back(phrase.phraseId);
            }
            Game.Tap("nextPhrase");
        }
        return heard;
    }

    void WinLevel()
    {
        support::WaitForLevel(Game);
        support::SolveLevel(Game);
        Game.WaitFor("cases/clue_found");
    }

    /// From the board to the board, skipping what is said.
    void PlaySelectedClue()
    {
        Game.Tap("playClue");
        Game.Tap("cases/skip");
        WinLevel();
        TapWhenSettled("common/continue");
        Game.Tap("cases/skip");
    }
};

}
