/*
 * Opens every level of each section in turn, checks its texts and titles, and wins it by marking
 * the cells of its own solution. A section runs as one test in one started game: Open selects the
 * next level and relaunches, the title checks read the board, and the loop then sets the true
 * cells directly, without taps. The tests are named after their sections, and each section states
 * how many levels it must have.
 */
#include "contracts/IMainMediator.h"
#include "data/levels/ILevelMapWrapper.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/ILevelsSaveData.h"
#include "journeys/LevelJourney.h"
#include "modes/cases/CasesParams.h"
#include "platform/Localization.h"

#include <ranges>

namespace journeys {
namespace {

using contracts::Difficulty;
using puzzle::GameState;

struct Section {
    const char* Name;
    Difficulty Key;
    int Levels;
};

class ShippedLevels : public LevelJourney, public testing::WithParamInterface<Section> {
protected:
    void Open(int index, const std::string& levelId)
    {
        auto& mediator = Game.Get<contracts::IMainMediator>();
        // A case level also needs its season, chapter and level chosen, in this order and before
        // the relaunch. The level must belong to season 1, as the chapter found for it is used
        // without a check.
        if (GetParam().Key == Difficulty::Cases) {
            auto& cases = Game.Get<modes::CasesParams>();
            cases.SetCurrentSeason(1);
            cases.SetCurrentChapter(cases.GetChapterByLevelId(1, levelId)->chapter_id, 0, 0);
            cases.SetCurrentLevel(levelId);
        }
        auto& common = Game.Get<data::ICommonSaveData>();
        common.SetSelectedDifficulty(GetParam().Key);
        common.SetSelectedLevelIndex(index);
        GameState::level_override = index;
        mediator.RelaunchLevel(GameState::PlacementStartGameMainMenu);
        // The relaunch is not finished when the call returns, so this waits for both the level's
        // cells and its board on the screen.
        Game.WaitUntil([this] { return !Level().CellBlocks().empty() && Game.Shows("board"); }, "the board");
    }

    std::vector<puzzle::Cell*> Solution()
    {
        auto cells = Level().Cells();
        std::erase_if(cells, [](const auto* cell) { return cell->RealState() != contracts::CellRealState::Checked; });
        return cells;
    }

    /// Read by its titles, every true cell must pair two things that the top band gives to the same row.
    void ExpectTitlesToAgree()
    {
        // Gathers the names of the top band by row. If row 0 has "Anna / Red" and "Anna / Tea", a
        // true cell "Red / Tea" elsewhere passes, because both its names are in that row.
        std::map<int, QStringList> rows;
        for (const auto* cell : support::DecidingCells(Game))
            rows[cell->Coords().y()] += cell->Name().split(" / ");
        for (const auto* cell : Solution()) {
            const auto pair = cell->Name().split(" / ");
            EXPECT_TRUE(std::ranges::any_of(rows, [&](const auto& row) {
                return row.second.contains(pair[0]) && row.second.contains(pair[1]);
            })) << cell->Name().toStdString();
        }
    }

    /// A title that is too long even at the smallest size it may shrink to runs out of its strip.
    void ExpectTitlesToFit()
    {
        int titles = 0;
        // Walks the whole tree of items below the board with a stack of its own, so titles are
        // found at any depth.
        for (std::vector<QQuickItem*> items{&Game.WaitFor("board")}; !items.empty();) {
            auto* item = items.back();
            items.pop_back();
            const auto children = item->childItems();
            items.insert(items.end(), children.begin(), children.end());
            // Compared by its beginning, since Qt adds a suffix to the class names of types
            // written in QML.
            if (!QString(item->metaObject()->className()).startsWith("TitleText"))
                continue;
            ++titles;
            const double room =
                item->width() - item->property("leftPadding").toDouble() - item->property("rightPadding").toDouble();
            EXPECT_LE(item->property("contentWidth").toDouble(), room)
                << item->property("text").toString().toStdString();
        }
        const auto& level = Level().LevelData();
        // Without this count the check would pass if the walk found no titles at all. With 4
        // categories of 4 entities it expects 2 * 3 * 5 = 30.
        EXPECT_EQ(titles, 2 * (level.CategoriesCount - 1) * (level.EntitiesCount + 1));
    }
};

TEST_P(ShippedLevels, EachOpensAndIsWonByItsSolution)
{
    // Nobody looks, and painting would take most of the time.
    Game.Options.WindowSize = {54, 96};
    // The board, and so every title's strip, is at its smallest beside a banner.
    Ads.Banner = true;
    support::StartAtMenu(Game);
    const auto& map = Game.Get<data::ILevelMapWrapper>();
    // Stops here when the number differs, because the loop below relies on it for its indices.
    ASSERT_EQ(map.LevelCount(GetParam().Key), GetParam().Levels);

    for (int index = 0; index < GetParam().Levels; ++index) {
        const auto levelId = map.GetLevelIdByIndex(GetParam().Key, index).value();
        SCOPED_TRACE(levelId);
        // Alternates the rules from level to level, so a section is played under both without
        // opening its levels twice.
        UseRules(index % 2 == 1);
        Open(index, levelId);
        ASSERT_EQ(support::LevelInPlay(Game), levelId);
        EXPECT_TRUE(Game.Shows(QString::fromStdString(Level().LevelData().Term("_CLUE_1"))));
        ExpectTitlesToAgree();
        for (const char* language : {"Russian", "English"}) {
            Game.Get<platform::Localization>().SetLanguage(language);
            // The titles take their new sizes when a frame is drawn, so measuring must wait for
            // it.
            Game.DrawFrame();
            ExpectTitlesToFit();
        }

        // From the bottom up, so that the deciding band comes last.
        const auto solution = Solution();
        for (auto* cell : solution | std::views::reverse) {
            // The level must still be open before each mark, including the last one. A level that
            // ends before its whole solution is marked fails here.
            ASSERT_FALSE(GameState::IsFinished());
            cell->SetState(contracts::CellPossibleState::Checked);
        }
        ASSERT_TRUE(GameState::IsFinished() && !Level().LevelFailed());
        EXPECT_TRUE(Game.Get<data::ILevelsSaveData>().IsLevelPassed(levelId));
    }
}

// The numbers are the expected sizes of the sections and have to change together with the levels.
INSTANTIATE_TEST_SUITE_P(
    , ShippedLevels,
    testing::Values(Section{"Tutorial", Difficulty::Tutorial, 3}, Section{"Easy", Difficulty::Easy, 100},
                    Section{"Normal", Difficulty::Normal, 100}, Section{"Hard", Difficulty::Hard, 60},
                    Section{"Insane", Difficulty::Insane, 40}, Section{"Sequence", Difficulty::Sequence, 30},
                    Section{"Daily", Difficulty::Daily, 31}, Section{"Stories", Difficulty::Stories, 81},
                    Section{"Cases", Difficulty::Cases, 30}, Section{"Chapters", Difficulty::BlockPuzzle, 60}),
    [](const auto& section) { return section.param.Name; });

}
}
