/*
 * Keeps a copy of the latest lit areas and hides the mask when a step completes or is terminated.
 */
#include "puzzle/tutorial/TutorialMask.h"

namespace puzzle {

TutorialMask::TutorialMask()
{
    _scope.Listen(TutorialStep::MaskShown, [this](const MaskEventArgs& lit) {
        _lit = lit;
        _shown = true;
        Q_EMIT changed();
    });
    _scope.Listen(TutorialStep::Completed, [this] { Set(_shown, false); });
    _scope.Listen(TutorialStep::Terminated, [this] { Set(_shown, false); });
}

// The rectangles come as cells, then row titles, then column titles. The board must not be null if
// any of these lists has entries.
QVariantList TutorialMask::BoardAreas(Board* board) const
{
    QVariantList areas;
    for (const auto cell : _lit.UnmaskedCells)
        areas.append(board->GetCellRectTransform(cell));
    for (const int row : _lit.UnmaskedRowTitles)
        areas.append(board->GetRowTitleRectTransform(row));
    for (const int column : _lit.UnmaskedColumnTitles)
        areas.append(board->ColumnTitleRectTransformRequest(column));
    return areas;
}

}
