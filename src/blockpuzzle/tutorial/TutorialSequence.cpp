/*
 * Builds each tutorial board by filling whole lines and then reopening the marked cells, so that
 * the piece made of those cells completes the lines.
 */
#include "blockpuzzle/tutorial/TutorialSequence.h"

namespace blockpuzzle {

namespace {

constexpr double DelayBetweenSteps = 0.45;

TutorialStep MakeStep(std::string literal, double delay, const std::vector<Coords>& lines, Coords marked)
{
    BoardState board(BoardState::OutOfPlay);
    for (const auto& line : lines)
        board.OccupyCoords(line);
    // Comes after the filling, which would otherwise close the gap again.
    board.ReleaseCoords(marked);
    return {std::move(literal), delay, board, std::move(marked)};
}

}

std::vector<TutorialStep> TutorialSequence(bool squareMode)
{
    const auto column = BoardState::GetColumnCoordsAt(4);
    const auto row = BoardState::GetRowCoordsAt(4);
    const Coords upright{{4, 3}, {4, 4}, {4, 5}};
    const Coords flat{{3, 4}, {4, 4}, {5, 4}};
    // Its five cells lie on column 4 and row 4, which cross at {4, 4}, so one piece completes both
    // lines.
    const Coords plus{{4, 3}, {3, 4}, {4, 4}, {5, 4}, {4, 5}};
    return {
        MakeStep("1", 0, {column}, upright),
        MakeStep("2", DelayBetweenSteps, {row}, flat),
        squareMode ? MakeStep("3", DelayBetweenSteps, {BoardState::GetSquareCoordsAt({4, 4})}, upright)
                   : MakeStep("3", DelayBetweenSteps, {column, row}, plus),
    };
}

}
