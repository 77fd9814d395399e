#pragma once

#include "platform/InputSwitch.h"
#include "puzzle/board/CellBlock.h"

namespace puzzle {

/// The wave that rubs out wrong marks. Input is off until it has reached every cell.
class ClearMistakesWave {
public:
    explicit ClearMistakesWave(platform::InputSwitch& input) : _input(input) {}

    /// Runs `work` on the board as the wave will leave it, with no change on screen.
    static void WithoutMistakes(const std::vector<Cell*>& cells, const platform::Action& work);

    void Start(const std::vector<std::unique_ptr<CellBlock>>& blocks, platform::Action finished);
    /// Gives input back and stops waiting for the cells.
    void Stop();

private:
    platform::InputSwitch& _input;
    std::size_t _cellsToReach = 0;
    platform::Scope _scope;
};

}
