/*
 * Checks the rules of the block puzzle without running the game: where pieces fit, which lines
 * clear, how moves score, and how packs of pieces are loaded and drawn. Boards and packs are made
 * by hand, so the expected numbers can be worked out from the test itself.
 */
#include "blockpuzzle/game/BoardState.h"
#include "blockpuzzle/game/ScoreCalculator.h"
#include "blockpuzzle/game/ShapePatternProvider.h"
#include "platform/Random.h"
#include "support/LogRecorder.h"

#include <gtest/gtest.h>

namespace blockpuzzle {
namespace {

TEST(BlockBoard, APieceFitsOnlyWhereEveryBlockHasAVacantCell)
{
    // Starts with no cell in play, so the vacant cells are just the released ones less the
    // occupied one: two side by side at the bottom, and two single ones in the top corners.
    BoardState board(BoardState::OutOfPlay);
    board.ReleaseCoords({{7, 8}, {8, 8}, {0, 0}, {8, 0}, {0, 1}});
    board.OccupyCoords({{0, 1}});

    EXPECT_TRUE(board.HasVacantPlaceFor({{0, 0}, {1, 0}}));
    EXPECT_FALSE(board.HasVacantPlaceFor({{0, 0}, {0, 1}}));
    EXPECT_FALSE(board.HasVacantPlaceFor({{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_FALSE(BoardState().CanPlace({{0, 0}, {1, 0}}, {8, 0})) << "wraps round to the next row";
}

TEST(BlockBoard, LinesAreJudgedTogetherAndSquaresOnlyInSquareMode)
{
    BoardState board;
    board.OccupyCoords(BoardState::GetRowCoordsAt(1));
    board.OccupyCoords(BoardState::GetColumnCoordsAt(2));
    board.OccupyCoords(BoardState::GetSquareCoordsAt({7, 8}));
    // Opens the crossing of row 1 and column 2, so that one block completes both.
    board.ReleaseCoords({{2, 1}});

    const auto plain = board.LinesCompletedBy({{2, 1}}, false);
    EXPECT_EQ(std::tuple(plain.RowsAssembled, plain.ColumnsAssembled, plain.SquaresAssembled), std::tuple(1, 1, 0));
    // Two lines of 9 share the crossing: 9 + 9 - 1 = 17. The square below adds 9 separate cells,
    // which makes 26.
    EXPECT_EQ(plain.ClearedCoords.size(), 17u);

    const auto squares = board.LinesCompletedBy({{2, 1}}, true);
    EXPECT_EQ(squares.SquaresAssembled, 1) << "a square that the piece does not touch clears too";
    EXPECT_EQ(squares.ClearedCoords.size(), 26u);
    EXPECT_EQ(BoardState(BoardState::OutOfPlay).LinesCompletedBy({{2, 1}}, true).LinesAssembled(), 0);
}

TEST(BlockScore, CountsBlocksLinesAndCombosButNotTheStreak)
{
    const ShapePlacementResult four{{{0, 0}, {1, 0}, {2, 0}, {3, 0}}};
    // Four blocks score 4, and a single line adds 9. The combined clears fit 14 a line: 4 + 2 * 14
    // = 32 and 4 + 3 * 14 = 46. The second number counts moves with lines in a row; the empty
    // placement does not break it, but a piece without lines does. It adds no points, as the third
    // move scores 13 like the first.
    const struct {
        ShapePlacementResult Placement;
        ClearLinesResult Lines;
        ScoreCalculationResult Expected;
    } moves[] = {
        {four, {1, 0, 0}, {13, 1, 0}}, {{}, {}, {0, 0, 0}},   {four, {0, 0, 1}, {13, 2, 0}},
        {four, {1, 1, 0}, {32, 3, 2}}, {four, {}, {4, 0, 0}}, {four, {2, 0, 1}, {46, 1, 3}},
    };
    const BlockPuzzleConfig config;
    // Shared by all the moves, since the count of moves with lines carries over; their order
    // matters.
    ScoreCalculator calculator(config);
    for (const auto& move : moves)
        EXPECT_EQ(calculator.Calculate(move.Placement, move.Lines), move.Expected) << "move " << &move - moves;
}

TEST(BlockPack, SkipsUnusablePatternsAndDrawsTheRestByWeight)
{
    ShapePatternPack pack;
    pack.Load(R"({"shapes": [
        {"weight": 0, "coords": [{"x": 0, "y": 0}]},
        {"weight": 700000000, "coords": [{"x": 3, "y": -4}, {"x": 4, "y": -4}, {"x": 4, "y": -4}]},
        {"weight": 2100000000, "coords": [{"x": 0, "y": 0}, {"x": 0, "y": 4}]},
        {"weight": -5, "coords": [{"x": 0, "y": 0}]},
        {"coords": []},
        {"coords": [{"x": 0, "y": 0}, {"x": 5, "y": 0}]},
        {"coords": [{"x": -2147483648, "y": 0}, {"x": 2147483647, "y": 0}]}]})");
    // Weight 0 is kept though it is not drawn. A negative weight, no blocks and a span above 5
    // cells are refused, even where the span is too large for an int.
    ASSERT_EQ(pack.Shapes().size(), 3u);
    // The piece is moved to the origin and its repeated block is dropped.
    EXPECT_EQ(pack.Shapes()[1].Normalized(), (Coords{{0, 0}, {1, 0}}));

    platform::Random random(1);
    ShapePatternProvider provider(pack, random);
    provider.Initialize();
    // Draws are counted by address, so the provider has to return a reference into the pack's own
    // list.
    std::array<int, 3> draws{};
    for (int draw = 0; draw < 4000; ++draw)
        ++draws.at(&provider.GetRandomShapePattern() - pack.Shapes().data());
    EXPECT_EQ(draws[0], 0);
    // 700 million out of 2800 million is a quarter of 4000 draws. The sum exceeds a 32-bit int, so
    // a total that overflowed would spoil the shares.
    EXPECT_NEAR(draws[1], 1000, 100);
}

TEST(BlockPack, KeepsThePackagedPiecesWhenARemotePackIsNoGood)
{
    const support::LogRecorder log;
    ShapePatternPack pack;
    const auto packaged = pack.Shapes().size();
    EXPECT_TRUE(log.Messages.empty()) << "a packaged pattern was skipped";

    // The fourth text has one good piece beside a bad weight, and the last has no piece that can
    // be drawn. Both are refused whole.
    for (const auto text : {"{", "[]", "{}", R"({"shapes": [{"coords": [{"x": 0, "y": 0}]}, {"weight": "x"}]})",
                            R"({"shapes": [{"weight": 0, "coords": [{"x": 0, "y": 0}]}]})"}) {
        pack.Load(text);
        EXPECT_EQ(pack.Shapes().size(), packaged) << text;
    }
}

TEST(BlockPack, ListsEveryOrientationOfEachPackagedPiece)
{
    const ShapePatternPack pack;
    std::set<Coords> pieces;
    for (const auto& pattern : pack.Shapes())
        EXPECT_TRUE(pieces.insert(pattern.Normalized()).second);
    // One quarter turn of each piece is enough: if every turned piece is listed, so are its
    // further turns. For example, {0, 0}, {0, 1} becomes {0, 0}, {-1, 0} and is normalized to {0,
    // 0}, {1, 0}.
    for (auto turned : pack.Shapes()) {
        for (auto& cell : turned.Cells)
            cell = {-cell.Y, cell.X};
        EXPECT_TRUE(pieces.contains(turned.Normalized()));
    }
}

}
}
