/*
 * Reads the solution from the running game's state and enters it, or a wrong one, by tapping the
 * views on the board. DecidingCells picks the cells that matter, TrueCell and WrongCell index into
 * that list, and CheckCell taps one cell until its state shows the result. SolveLevel and
 * LoseLevel wait for the board first, because the state holds no cells to look up before then.
 */
#include "support/BoardPlayer.h"

#include "contracts/IMainMediator.h"
#include "data/config/Preferences.h"
#include "data/levels/ILevelMapWrapper.h"
#include "data/saves/ICommonSaveData.h"
#include "platform/InputSwitch.h"
#include "puzzle/session/GameState.h"

namespace support {

using puzzle::Cell;
using puzzle::GameState;

namespace {

/// Titles may repeat across categories, so a cell is not looked up by its name.
QQuickItem* ViewOf(QQuickItem& item, const Cell& cell)
{
    // Compares object addresses, going depth first. An item without a "cell" property yields null
    // here and so cannot match.
    if (item.property("cell").value<QObject*>() == &cell)
        return &item;
    for (auto* child : item.childItems()) {
        if (auto* view = ViewOf(*child, cell))
            return view;
    }
    return nullptr;
}

}

std::string LevelInPlay(GameDriver& game)
{
    return game.Get<GameState>().GetLevelId();
}

Cell& TrueCell(GameDriver& game, int index)
{
    return *DecidingCells(game).at(index);
}

Cell& WrongCell(GameDriver& game, int index)
{
    const auto& cell = TrueCell(game, index);
    // The step to the right wraps inside the block. With 4 entities, a true cell in local column 3
    // gives column 0, so the global shift is -3 and not +1 into the next block.
    const int column = (cell.Coords().x() + 1) % game.Get<GameState>().LevelData().EntitiesCount;
    return CellAt(game, cell.GlobalCoords() + QPoint(column - cell.Coords().x(), 0));
}

Cell& CellAt(GameDriver& game, QPoint globalCoords)
{
    for (auto* cell : game.Get<GameState>().Cells()) {
        if (cell->GlobalCoords() == globalCoords)
            return *cell;
    }
    throw std::out_of_range(fmt::format("The board has no cell at ({}, {})", globalCoords.x(), globalCoords.y()));
}

std::vector<Cell*> DecidingCells(GameDriver& game)
{
    auto cells = game.Get<GameState>().Cells();
    std::erase_if(cells, [](const Cell* cell) {
        // Equal global and local rows mean that the block starts at the top of the board, so
        // blocks further down are dropped.
        return cell->RealState() != contracts::CellRealState::Checked || cell->GlobalCoords().y() != cell->Coords().y();
    });
    return cells;
}

void OpenLevelById(GameDriver& game, const std::string& levelId)
{
    const auto& map = game.Get<data::ILevelMapWrapper>();
    game.Get<data::ICommonSaveData>().SetSelectedDifficulty(map.GetLevelDifficulty(levelId));
    GameState::level_override = map.GetLevelLocation(levelId);
    game.Get<contracts::IMainMediator>().RelaunchLevel(GameState::PlacementStartGameMainMenu);
    WaitForBoard(game);
}

void WaitForBoard(GameDriver& game)
{
    // Both waits matter: callers read cells from the state and then tap their views.
    game.WaitUntil([&] { return !game.Get<GameState>().CellBlocks().empty(); }, "the board");
    game.WaitFor("board");
}

void WaitForLevel(GameDriver& game)
{
    game.WaitUntil(
        [&] {
            return !GameState::IsFinished() && game.Get<contracts::IMainMediator>().IsInActiveGameplay() &&
                   !game.Get<GameState>().CellBlocks().empty() && game.Get<platform::InputSwitch>().IsOn();
        },
        "a level");
    game.Step(0.5);
}

QQuickItem& CellView(GameDriver& game, const Cell& cell)
{
    auto* view = ViewOf(game.WaitFor("board"), cell);
    if (!view)
        throw std::runtime_error("The cell is not on the board");
    return *view;
}

void TapCell(GameDriver& game, const Cell& cell)
{
    game.TapAt(game.CentreOf(CellView(game, cell)));
}

void CheckCell(GameDriver& game, const Cell& cell)
{
    const bool isGuess = game.Get<data::Preferences>().LimitMistakes();
    // An already checked cell gets no tap, so a half-solved board can be finished without undoing
    // checks.
    for (int taps = isGuess ? 1 : 2; taps > 0 && !cell.IsChecked(); --taps)
        TapCell(game, cell);
    // A wrong guess under limited mistakes need not end up as a check, so there it is enough that
    // the cell is no longer empty.
    if (isGuess ? cell.IsEmpty() : !cell.IsChecked())
        throw std::runtime_error("Could not check " + cell.Name().toStdString());
}

void SolveLevel(GameDriver& game)
{
    WaitForBoard(game);
    for (const auto* cell : DecidingCells(game))
        CheckCell(game, *cell);
}

void LoseLevel(GameDriver& game)
{
    WaitForBoard(game);
    // The level may end before the last index, and the loop then stops tapping.
    for (int index = 0; index < std::ssize(DecidingCells(game)) && !GameState::IsFinished(); ++index)
        CheckCell(game, WrongCell(game, index));
}

}
