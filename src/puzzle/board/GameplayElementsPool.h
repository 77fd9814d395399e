#pragma once

#include "framework/commands/AbstractWaiter.h"
#include "framework/stage/Stage.h"
#include "platform/ObjectPool.h"
#include "puzzle/board/BoardTitle.h"
#include "puzzle/board/Cell.h"

namespace puzzle {

/// A part of the board together with the view that draws it.
template <class T>
struct BoardElement {
    std::unique_ptr<T> Model;
    framework::View View;
};

template <class T>
using ElementPool = platform::ObjectPool<BoardElement<T>>;

/// Keeps cells and titles between levels, since making hundreds of views would hold up a level's start.
class GameplayElementsPool final : public framework::AbstractWaiter {
public:
    GameplayElementsPool(platform::Container& container, framework::Stage& stage);

    int Order() const override { return 9; }

    ElementPool<Cell> NewCellPool;
    ElementPool<Cell> OldCellPool;
    ElementPool<BoardTitle> VerticalTitlePool;
    ElementPool<BoardTitle> HorizontalTitlePool;
    ElementPool<BoardTitle> ColumnTitlePool;
    ElementPool<BoardTitle> RowTitlePool;

private:
    void Execute() override;

    framework::Stage& _stage;
};

}
