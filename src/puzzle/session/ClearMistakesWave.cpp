/*
 * Takes the mistakes off a board either for the length of one call, silently, or for good,
 * counting cells until the last one has been reached. Start goes through Stop first, so that an
 * earlier wave leaves no listeners or count behind.
 */
#include "puzzle/session/ClearMistakesWave.h"

#include <QScopeGuard>

namespace puzzle {

void ClearMistakesWave::WithoutMistakes(const std::vector<Cell*>& cells, const platform::Action& work)
{
    std::vector<std::pair<Cell*, CellPossibleState>> hidden;
    // Puts the marks back on leaving the function, also when the work throws.
    const QScopeGuard restore([&hidden] {
        for (const auto& [cell, state] : hidden)
            cell->SetStateSilently(state);
    });
    for (auto* cell : cells) {
        if (!cell->IsMistake())
            continue;
        hidden.emplace_back(cell, cell->State());
        cell->SetStateSilently(CellPossibleState::Empty);
    }
    work();
}

void ClearMistakesWave::Start(const std::vector<std::unique_ptr<CellBlock>>& blocks, platform::Action finished)
{
    Stop();
    const auto onCellReached = [this, finished = std::move(finished)] {
        if (--_cellsToReach > 0)
            return;
        Stop();
        finished();
    };
    for (const auto& block : blocks) {
        block->ClearMistakes();
        _cellsToReach += block->Cells().size();
        for (auto* cell : block->Cells())
            _scope.Listen(cell->RevealedByClearMistakes, onCellReached);
    }
    _input.Set(false);
}

void ClearMistakesWave::Stop()
{
    _scope.Clear();
    // Start adds to this count block by block, so it must begin at zero.
    _cellsToReach = 0;
    _input.Set(true);
}

}
