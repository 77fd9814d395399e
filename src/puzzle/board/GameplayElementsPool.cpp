/*
 * Supplies the board with cells and titles, each paired with a view made from a QML template and
 * bound to its model. The constructor gives each of the six pools a factory, and Execute loads the
 * three templates those factories name. The factories keep references to the stage and, for cells,
 * the container, so both must outlive the pools.
 */
#include "puzzle/board/GameplayElementsPool.h"

#include "puzzle/board/Cell_New_Gameplay.h"
#include "puzzle/board/Cell_Old_Gameplay.h"

namespace puzzle {

using namespace framework;
using namespace platform;

namespace {

constexpr std::size_t MostKept = 10'000;
constexpr auto CellTemplate = "Puzzle/CellView";
constexpr auto BlockTitleTemplate = "Puzzle/BlockTitle";
constexpr auto LineTitleTemplate = "Puzzle/LineTitle";

template <class T>
auto WithView(std::unique_ptr<T> model, Stage& stage, const char* qml, const char* property)
{
    // The view holds a bare pointer to the model. Moving the unique_ptr into the element keeps
    // that address valid, and since View is declared after Model it is destroyed first.
    auto view = stage.Create(qml, {{property, QVariant::fromValue(model.get())}});
    return std::make_unique<BoardElement<T>>(std::move(model), std::move(view));
}

template <class Kind>
ElementPool<Cell> CellPool(Container& container, Stage& stage)
{
    return {[&] { return WithView<Cell>(container.Create<Kind>(), stage, CellTemplate, "cell"); }, MostKept,
            "Destroy cell"};
}

ElementPool<BoardTitle> TitlePool(Stage& stage, const char* qml, bool vertical, std::string droppedText = {})
{
    // The flag and the template pointer are captured by value because the factory outlives this
    // call.
    return {[=, &stage] { return WithView(std::make_unique<BoardTitle>(vertical), stage, qml, "title"); }, MostKept,
            std::move(droppedText)};
}

}

GameplayElementsPool::GameplayElementsPool(Container& container, Stage& stage)
    : NewCellPool(CellPool<Cell_New_Gameplay>(container, stage)),
      OldCellPool(CellPool<Cell_Old_Gameplay>(container, stage)),
      VerticalTitlePool(TitlePool(stage, BlockTitleTemplate, true)),
      HorizontalTitlePool(TitlePool(stage, BlockTitleTemplate, false)),
      ColumnTitlePool(TitlePool(stage, LineTitleTemplate, true, "Destroy line title")),
      RowTitlePool(TitlePool(stage, LineTitleTemplate, false, "Destroy line title")),
      _stage(stage)
{}

void GameplayElementsPool::Execute()
{
    // Loading stops at the first template that fails, and the wait then completes with false.
    Complete(_stage.Load(CellTemplate) && _stage.Load(BlockTitleTemplate) && _stage.Load(LineTitleTemplate));
}

}
