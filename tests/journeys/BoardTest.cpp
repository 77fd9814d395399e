/*
 * Plays on a real board through taps, drags and touches, and compares what is drawn with what is
 * saved. Two plain tests check the layout arithmetic and the rate-us interval without starting a
 * game. The others share the `OnTheBoard` fixture: `Open` starts at the menu and opens the largest
 * level, `At` finds a cell by its column and row, and `Stored` reads the snapshot of the casual
 * level. Animations run on the game's stepped time, so the lengths of the steps are part of what
 * is tested.
 */
#include "contracts/IMainMediator.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/ILevelsSaveData.h"
#include "data/saves/IProgressSaveData.h"
#include "data/saves/ISaveService.h"
#include "framework/panels/UIManager.h"
#include "journeys/LevelJourney.h"
#include "platform/InputSwitch.h"
#include "platform/Touches.h"
#include "puzzle/board/BoardLayout.h"
#include "puzzle/board/GameplayElementsPool.h"
#include "puzzle/hud/GameScreen.h"
#include "puzzle/session/LevelSkipService.h"
#include "puzzle/session/ResultRouter.h"
#include "support/BoardPlayer.h"

namespace journeys {
namespace {

using namespace contracts;
using namespace puzzle;
using namespace support;
using Mark = Cell::Mark;

constexpr auto LargestLevel = "in0030";

/// A cell's flash is an item of its view's own that lies beside it, over every mark.
QQuickItem* FlashOf(const QQuickItem& view)
{
    // The flash is a sibling of the view on screen but has the view as its `QObject` parent, so
    // the two kinds of parent must not be mixed up here. Returns null when the view has no flash.
    for (auto* item : view.parentItem()->childItems()) {
        if (item->parent() == &view)
            return item;
    }
    return nullptr;
}

/// The drops that fly out of a cell, while they do, wherever they are drawn.
QQuickItem* SparksOf(const QQuickItem& view, QQuickItem* within = nullptr)
{
    // The search starts at the item that holds the view, and goes down through all the visual
    // children, since the drops need not be drawn inside their cell.
    within = within ? within : view.parentItem();
    // Qt may add a suffix to the class name of a QML type, so only its start is compared.
    if (QString(within->metaObject()->className()).startsWith("CellSparks")) {
        // Other cells may have drops in the air as well. These belong to `view` only if it is
        // found among their `QObject` owners. If not, the search goes on.
        for (const QObject* owner = within; owner; owner = owner->parent()) {
            if (owner == &view)
                return within;
        }
    }
    for (auto* child : within->childItems()) {
        if (auto* sparks = SparksOf(view, child))
            return sparks;
    }
    return nullptr;
}

/// The item and all within it, in the order in which they are painted.
void PaintOrder(QQuickItem& item, std::vector<const QQuickItem*>& order)
{
    // Qt Quick paints children with a negative z before their parent and the others after it.
    // Those with an equal z keep their order as children, hence the stable sort.
    auto children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    const auto above = std::ranges::find_if(children, [](const QQuickItem* child) { return child->z() >= 0; });
    std::for_each(children.begin(), above, [&](QQuickItem* child) { PaintOrder(*child, order); });
    order.push_back(&item);
    std::for_each(above, children.end(), [&](QQuickItem* child) { PaintOrder(*child, order); });
}

TEST(BoardLayoutTest, LaysOutTheStaircaseAndKeepsZoomAndPanWithinIt)
{
    BoardLayout layout(4, 4);
    // Four categories give rows of 3, 2 and 1 blocks. With four items in each category the grid is
    // 3 x 4 = 12 cells wide, so its last cell is (11, 11).
    EXPECT_EQ(layout.Blocks(), (std::vector<QPoint>{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {0, 2}}));
    EXPECT_EQ((std::array{layout.RowCategory(0), layout.RowCategory(1), layout.RowCategory(2)}), (std::array{1, 4, 3}));
    // The second argument caps the cell size: a huge area still gives 80, while 1000 x 800 gives
    // 50.
    layout.Fit({5000, 5000}, 80);
    EXPECT_EQ(layout.CellSize(), 80);
    layout.Fit({1000, 800}, 80);
    layout.Pan({-99, 99});
    // With cells of 50, cell (1, 2) at (250, 312.5) puts the corner of the grid at (200, 212.5).
    EXPECT_EQ(layout.CellRect({1, 2}), QRectF(250, 312.5, 50, 50));

    const auto focus = layout.CellRect({7, 3}).center();
    // A zoom of 9 is held at 2, and the point zoomed at must still lie over the same cell.
    layout.ZoomTo(9, focus);
    EXPECT_EQ(layout.Zoom(), 2);
    EXPECT_EQ(layout.CoordsAt(focus), QPoint(7, 3));
    // A pan far beyond the end stops where the last cell meets the corner of the visible grid, and
    // the row titles must stop with it.
    layout.Pan({-9999, -9999});
    EXPECT_EQ(layout.CellRect({11, 11}).bottomRight(), layout.Grid().bottomRight());
    EXPECT_EQ(layout.RowTitleRect(11).bottom(), layout.Grid().bottom());
}

TEST(RateUsSettingsTest, IsDueAtItsIntervalOrOnTheFirstWin)
{
    // An interval of 3 is due at 6 but not at 7. It is due at 1 only when the first win counts. An
    // interval of 0 is not due at 5, while -1 is.
    for (const auto& [interval, first, progress, due] : {std::tuple{3, false, 6, true},
                                                         {3, false, 7, false},
                                                         {3, false, 1, false},
                                                         {3, true, 1, true},
                                                         {0, false, 5, false},
                                                         {-1, false, 5, true}})
        EXPECT_EQ((RateUsSettings{interval, first}.IsDue(progress)), due) << interval << ' ' << progress;
}

class OnTheBoard : public LevelJourney {
protected:
    void Open(bool limitMistakes = false)
    {
        StartAtMenu(Game);
        UseRules(limitMistakes);
        OpenLevelById(Game, LargestLevel);
    }

    void ReopenWith(const data::LevelProgressData& snapshot)
    {
        // Puts the snapshot straight into the save and opens the level over the running one, so
        // that what appears on the board comes from this snapshot.
        Game.Get<data::ISaveService>().CurrentSaveData().levelProgressData = snapshot;
        OpenLevelById(Game, LargestLevel);
    }

    Cell& At(int x, int y) { return CellAt(Game, {x, y}); }
    // A row has one true cell within a block, so when (0, 0) is true its neighbour (1, 0) must be
    // false.
    Cell& FalseCell() { return At(At(0, 0).RealState() == CellRealState::Checked ? 1 : 0, 0); }
    // Returns a copy, so a test can hold on to it and compare it with a later state.
    auto Stored() { return Game.Get<data::IProgressSaveData>().GetProgressData(GameMode::Casual); }
    QPointF Middle() { return Game.CentreOf(Game.WaitFor("board")); }
};

TEST_F(OnTheBoard, ACheckLocksItsRowAndColumnInItsBlockUntilItGoes)
{
    Open();
    // Taps lead from an empty cell to a cross, then to a check, then back to empty. This cross is
    // the player's own and must outlive the check placed beside it.
    TapCell(Game, At(0, 1));
    CheckCell(Game, At(2, 1));
    // Both cells are now locked by the check at (2, 1), the first through its column and the
    // second through its row, so neither tap may change a thing.
    TapCell(Game, At(2, 3));
    TapCell(Game, At(0, 1));
    EXPECT_EQ(At(2, 3).Icon(), Mark::GreyCross);
    // A block stores its cells row by row, five to a row, so (2, 3) is at 3 x 5 + 2 = 17. The grey
    // cross follows from the check and is stored as 0.
    EXPECT_EQ(Stored().value().State[0][17], 0);
    EXPECT_EQ(At(0, 1).Icon(), Mark::Cross);
    // Column 5 begins the next block, which the check does not reach.
    EXPECT_EQ(At(5, 1).Icon(), Mark::None);

    TapCell(Game, At(2, 1));
    EXPECT_EQ(At(2, 3).Icon(), Mark::None);
    // The player's cross was kept while locked, so one tap turns it into a check.
    TapCell(Game, At(0, 1));
    EXPECT_TRUE(At(0, 1).IsChecked());
}

TEST_F(OnTheBoard, AWrongGuessCostsOneLifeAndGivesWayToTheTruth)
{
    Open(true);
    TapCell(Game, FalseCell());
    Game.Step(0.3);
    EXPECT_EQ(FalseCell().Icon(), Mark::Check);
    TapCell(Game, FalseCell());
    Game.Step(0.7);
    EXPECT_EQ(FalseCell().Icon(), Mark::Cross);
    EXPECT_EQ(Stored().value().Lives, 2);
}

TEST_F(OnTheBoard, NoPanOrPinchMarksACell)
{
    Open();
    const auto unzoomed = Game.CentreOf(*Game.Find(At(8, 8).Name()));
    Game.TurnWheel(Middle(), 9);
    EXPECT_TRUE(Game.Shows("200%"));
    const auto before = Game.CentreOf(*Game.Find(At(8, 8).Name()));
    Game.Drag(Middle(), Middle() + QPointF(-200, 0));
    EXPECT_LT(Game.CentreOf(*Game.Find(At(8, 8).Name())).x(), before.x() - 100);

    auto& touches = Game.Get<platform::Touches>();
    Game.Press(Middle());
    const auto first = touches.Points().front();
    // A second finger joins 300 away and closes in to 150, which takes the zoom from 200% to 175%.
    // It is lifted first, and the release of the finger that remains must not count as a tap.
    touches.Update({first, {7, {}, first.Position + QPointF(300, 0), {}}});
    touches.Update({first, {7, {}, first.Position + QPointF(150, 0), {}}});
    touches.Update({first});
    Game.Release(Middle());
    EXPECT_TRUE(Game.Shows("175%"));
    EXPECT_EQ(Marks(), 0);

    // A plain tap must still work after the gestures, and must find the cell where it is now
    // drawn.
    TapCell(Game, At(8, 8));
    EXPECT_EQ(At(8, 8).Icon(), Mark::Cross);

    Game.Get<framework::UIManager>().TryGetPanel<GameScreen>()->GetBoard()->ResetScale();
    Game.Step(0.1);
    EXPECT_FALSE(Game.Shows("175%"));
    EXPECT_EQ(Game.CentreOf(*Game.Find(At(8, 8).Name())), unzoomed);
}

TEST_F(OnTheBoard, OnlyASnapshotThatFitsIsRestored)
{
    Open();
    auto sound = Level().GetProgress();
    // The column lies in the first block, so `check` is its index in row 0 and `check + 5` is the
    // cell right below.
    const int check = DecidingCells(Game).front()->Coords().x();
    sound.State[0][check] = static_cast<int>(CellPossibleState::Checked);
    sound.State[0][check + 5] = static_cast<int>(CellPossibleState::CheckedByHint);
    ReopenWith(sound);
    EXPECT_EQ(At(check, 1).Icon(), Mark::CrossByHint);

    // Each change spoils a sound snapshot in one way: a block missing, a block with a cell too
    // many, a bad cell value, no lives left. The plus turns each lambda into a function pointer,
    // so that the list has one type.
    for (const auto spoil : {+[](data::LevelProgressData& bad) { bad.State.pop_back(); },
                             +[](data::LevelProgressData& bad) { bad.State[3].push_back(0); },
                             +[](data::LevelProgressData& bad) { bad.State[3][0] = 5; },
                             // Stored by the last mistake of a level that a kill kept from being lost.
                             +[](data::LevelProgressData& bad) { bad.Lives = 0; }}) {
        auto bad = sound;
        spoil(bad);
        ReopenWith(bad);
        EXPECT_EQ(Marks(), 0);
    }
}

TEST_F(OnTheBoard, LeavingInMidWaveGivesBackInputAndCleanCells)
{
    Open();
    CheckCell(Game, FalseCell());
    Level().OnClearMistakesHintApplied(false);
    // The false check was the only mark, so there is no progress left to store even while the wave
    // still runs.
    EXPECT_FALSE(Stored());
    EXPECT_FALSE(Game.Get<platform::InputSwitch>().IsOn());
    Game.Step(0.3);
    // Leaves 0.3 seconds into the wave, while input is still off. Were it not given back, the menu
    // could not be used.
    Game.Get<IMainMediator>().GoToMainMenu();
    WaitForMenu(Game);
    const auto& pool = Game.Get<GameplayElementsPool>().OldCellPool;
    // The level has ten blocks of 5 x 5 cells, and all 250 must be back in the pool. Opening it
    // again takes every one of them out, so whatever the wave left on a cell would show below.
    EXPECT_EQ(pool.IdleCount(), 250u);

    OpenLevelById(Game, LargestLevel);
    EXPECT_EQ(pool.IdleCount(), 0u);
    for (const auto* cell : Level().Cells())
        ASSERT_TRUE(cell->Icon() == Mark::None && cell->GlowAlpha() == 0 && cell->ClickEnabled());
}

TEST_F(OnTheBoard, AMarkPunchesAndASweptMistakeSparksForAMomentOnly)
{
    Open();
    auto& cell = FalseCell();
    auto& view = CellView(Game, cell);
    auto* icon = view.childItems().front();
    TapCell(Game, cell);
    // The punch begins with the tap itself, with no step of time in between. It has settled again
    // 0.3 seconds after the second tap.
    EXPECT_GT(icon->scale(), 1);
    TapCell(Game, cell);
    Game.Step(0.1);
    EXPECT_GT(icon->scale(), 1);
    Game.Step(0.2);
    EXPECT_EQ(icon->scale(), 1);

    CheckCell(Game, cell);
    Level().OnClearMistakesHintApplied(false);
    Game.WaitUntil([&] { return SparksOf(view) != nullptr; }, "sparks");
    EXPECT_EQ(view.z(), 1);
    // The drops fly over every mark and flash of the board, their own cell's glow among them.
    std::vector<const QQuickItem*> order;
    PaintOrder(*view.parentItem(), order);
    const auto* sparks = SparksOf(view);
    EXPECT_GT(cell.GlowAlpha(), 0);
    // From the drops to the end of the paint order there may be nothing but the drops and their
    // own children, or something would cover them.
    EXPECT_TRUE(std::all_of(std::ranges::find(order, sparks), order.end(),
                            [&](const QQuickItem* item) { return item == sparks || sparks->isAncestorOf(item); }));
    Game.Step(0.7);
    EXPECT_FALSE(SparksOf(view));
    EXPECT_EQ(view.z(), 0);
}

TEST_F(OnTheBoard, EachFlashLiesOnItsCellOnTheNextBoardFromThePool)
{
    Open();
    Game.Get<IMainMediator>().GoToMainMenu();
    WaitForMenu(Game);
    // A second level is opened after the large one has filled the pool, so its cells are reused
    // ones whose flashes must move along with them.
    OpenLevelById(Game, "ea0001");
    Game.DrawFrame();

    const auto& layer = *CellView(Game, At(0, 0)).parentItem();
    int flashes = 0;
    // Counts the items owned by something with a `cell` property. A flash left behind by an idle
    // cell would make more of them than there are cells.
    for (const auto* item : layer.childItems())
        flashes += item->parent() && item->parent()->property("cell").isValid();
    EXPECT_EQ(flashes, std::ssize(Level().Cells()));
    for (const auto* cell : Level().Cells()) {
        const auto& view = CellView(Game, *cell);
        const auto* flash = FlashOf(view);
        ASSERT_TRUE(flash);
        EXPECT_EQ(QRectF(flash->position(), flash->size()), QRectF(view.position(), view.size()));
        EXPECT_TRUE(flash->isVisible());
    }
}

TEST_F(OnTheBoard, AWinIsKeptAtOnceAndReportsTheLevelsRealCounts)
{
    Open();
    auto& levels = Game.Get<data::ILevelsSaveData>();
    // Gives the level one revive beforehand, so that the reported count can be told from a default
    // of 0.
    levels.IncrementLevelRevives(LargestLevel);
    SolveLevel(Game);
    // Checked before the result screen is awaited: a game that is closed during the win animation
    // must not lose the win.
    EXPECT_TRUE(levels.IsLevelPassed(LargestLevel));
    EXPECT_FALSE(Stored());
    Game.WaitUntil([&] { return Game.Get<IMainMediator>().IsActiveWinScreen(); }, "the result");
    EXPECT_EQ(Game.Events("game_complete_level").at(0).at("revive_count"), "1");
    EXPECT_EQ(levels.LevelRevives(), data::StringToIntTuple());
}

TEST_F(OnTheBoard, ASkipCountsOnceAndLeavesNoSnapshot)
{
    Open();
    // The mark gives the level a snapshot. Without it, finding none at the end would prove
    // nothing.
    TapCell(Game, At(0, 0));
    auto& skip = Game.Get<LevelSkipService>();
    skip.Skip.Raise();
    skip.Skip.Raise();
    Game.Step(3);
    EXPECT_EQ(Game.Events("game_complete_level").size(), 1u);
    EXPECT_FALSE(Stored());
}

TEST_F(OnTheBoard, WinningATutorialAgainSparesTheCasualLevel)
{
    Open();
    TapCell(Game, At(0, 0));
    // `Stored` reads the casual mode's snapshot, which the tutorial's win must leave as it was.
    const auto begun = Stored();
    OpenLevelById(Game, "tu0001");
    Level().Win();
    Game.Step(4);
    EXPECT_EQ(Stored(), begun);
}

TEST_F(OnTheBoard, TheFirstDayReportsTheInstallAndAnHourOfPlayOnce)
{
    StartAtMenu(Game, {{"Play Time Day 0", 3590}});
    // 3590 + 21 would be 3611, but the stored count is expected to stand at 3600, the full hour.
    Game.Step(21);
    EXPECT_EQ(Game.Get<data::ISaveService>().CurrentSaveData().playTimeDay0, 3600);
    EXPECT_EQ(Game.Prefs().GetInt("bi_install"), 1);
}

}
}
