#include "support/BoardPlayer.h"

#include "contracts/IMainMediator.h"
#include "data/config/Preferences.h"
#include "data/levels/ILevelMapWrapper.h"
#include "data/saves/ICommonSaveData.h"
#include "puzzle/session/GameState.h"

namespace support {

using puzzle::Cell;
using puzzle::GameState;

namespace {

bool IsLimitingMistakes(GameDriver& game)
{
    return game.Get<data::Preferences>().LimitMistakes();
}

/// Titles may repeat across categories, so a cell is not looked up by its name.
QQuickItem* ViewOf(QQuickItem& item, const Cell& cell)
{
    if (item.property("cell").value<QObject*>() == &cell)
        return &item;
    for (auto* child : item.childItems()) {
        if (auto* view = ViewOf(*child, cell))
            return view;
    }
    return nullptr;
}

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
    game.WaitUntil([&] { return !game.Get<GameState>().CellBlocks().empty(); }, "the board");
    game.WaitFor("board");
}

void TapCell(GameDriver& game, const Cell& cell)
{
    const auto* view = ViewOf(game.WaitFor("board"), cell);
    if (!view)
        throw std::runtime_error("The cell is not on the board");
    game.TapAt(game.CentreOf(*view));
}

void CheckCell(GameDriver& game, const Cell& cell)
{
    for (int taps = 0; taps < 2 && !cell.IsChecked(); ++taps)
        TapCell(game, cell);
    if (!cell.IsChecked())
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
    const int entities = game.Get<GameState>().LevelData().EntitiesCount;
    for (const auto* cell : DecidingCells(game)) {
        const QPoint toNeighbour((cell->Coords().x() + 1) % entities - cell->Coords().x(), 0);
        const auto& wrong = CellAt(game, cell->GlobalCoords() + toNeighbour);
        if (GameState::IsFinished())
            return;
        if (IsLimitingMistakes(game))
            TapCell(game, wrong);
        else
            CheckCell(game, wrong);
    }
}

}
