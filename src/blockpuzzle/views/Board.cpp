/*
 * Keeps the occupied cells of the board and mirrors them into a list of tiles for the view, one
 * row per cell and one flag per layer. A dragged piece raises `Shape::Moved`, which updates the
 * shadow and the highlights. A released one goes through `TryPlaceShapeAsync`, whose result is
 * then given to `TryClearLinesAsync`. `_state` changes ahead of the animations, and the tiles
 * catch up with it.
 */
#include "blockpuzzle/views/Board.h"

#include "blockpuzzle/game/BlockPuzzleConfig.h"
#include "blockpuzzle/persistence/BlockPuzzleAttempt.h"
#include "blockpuzzle/views/BoardSpace.h"
#include "blockpuzzle/views/Shape.h"
#include "framework/sound/AudioManager.h"
#include "platform/Assets.h"

#include <QPainter>
#include <QSvgRenderer>

namespace blockpuzzle {

using namespace platform;

namespace {

constexpr int FadeMilliseconds = 75;
constexpr int SnapshotPixels = 512;

QString ArtFile(const QString& name)
{
    return QString::fromStdString(assets::ResourcePath("art/" + name.toStdString() + ".svg"));
}

}

Board::Board(BlockPuzzleAttempt& attempt, const BlockPuzzleConfig& config, framework::AudioManager& audio)
    : _attempt(attempt), _config(config), _audio(audio)
{
    // Creates every row up front, since `Show` updates rows by index and adds none.
    _tiles.Assign(std::vector<BoardTile>(BoardState::CellCount));
    _scope.Listen(Shape::Moved, [this](Shape& shape) { Preview(VacantCoordsUnder(shape)); });
    _scope.Listen(attempt.StoreRequested, [this] { _attempt.SetBoardState(_state); });
}

void Board::Refresh()
{
    ApplyState(_attempt.GetBoardState().value_or(BoardState()));
}

void Board::ApplyState(const BoardState& state)
{
    _state = state;
    Preview({});
    Show(&BoardTile::Filled, _state.GetOccupiedCoords());
    Q_EMIT changed();
}

bool Board::HasAvailableSpaceFor(const Shape& shape) const
{
    return _state.HasVacantPlaceFor(shape.GetCoords());
}

Coords Board::GetPotentialLinesCoords(const Coords& hovered) const
{
    // The state does not hold the hovered cells yet, so the lines are worked out as if they were
    // filled. Those cells are then removed, as they show the shadow and have no block to
    // highlight.
    auto blocks = _state.LinesCompletedBy(hovered, _config.SquareModeAndroid).ClearedCoords;
    std::erase_if(blocks, [&](Coord cell) { return hovered.contains(cell); });
    return blocks;
}

Task<ShapePlacementResult> Board::TryPlaceShapeAsync(Shape* shape)
{
    // Fixed before the first await, while the piece is still where the player let go.
    const ShapePlacementResult placement{VacantCoordsUnder(*shape)};
    if (!placement.IsPlaced()) {
        Preview({});
        co_await shape->PutBackAsync();
        co_return placement;
    }
    Preview(placement.OccupiedCoords);
    // Taken before the landing is awaited, so that whoever asks the board meanwhile finds these
    // cells occupied. It follows the preview, which works out its lines from the board without the
    // piece.
    _state.OccupyCoords(placement.OccupiedCoords);
    // Drops the highlights at once, while the shadow stays until the piece has landed on it.
    Show(&BoardTile::Highlighted, {});
    co_await shape->LandAsync(BoundingBoxCenter(placement.OccupiedCoords));
    Show(&BoardTile::Filled, _state.GetOccupiedCoords());
    Preview({});
    // `LandAsync` has emptied the shape by now, so listeners cannot read the placed cells from it.
    ShapePlaced.Raise(*shape);
    co_return placement;
}

Task<ClearLinesResult> Board::TryClearLinesAsync(ShapePlacementResult placement)
{
    const auto lines = _state.LinesCompletedBy(placement.OccupiedCoords, _config.SquareModeAndroid);
    if (lines.LinesAssembled() == 0)
        co_return lines;
    // Frees the cells before the fade, so the board already counts them as vacant while the view
    // plays it.
    _state.ReleaseCoords(lines.ClearedCoords);
    // A clear that holds no full row or column passes without this sound.
    if (lines.RowsAssembled + lines.ColumnsAssembled > 0)
        _audio.PlayOnce("block_line");
    Show(&BoardTile::Filled, _state.GetOccupiedCoords());
    Q_EMIT cleared(CellCenters(lines.ClearedCoords));
    // Lets the caller go on when the fade is over; the view reads the same length from `fadeTime`.
    co_await Seconds(FadeMilliseconds / 1000.0);
    co_return lines;
}

QImage Board::TakeLevelSnapshot() const
{
    constexpr double Side = double{SnapshotPixels} / BoardState::Size;
    QImage picture(SnapshotPixels, SnapshotPixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QSvgRenderer(ArtFile(Background())).render(&painter);
    QSvgRenderer block(ArtFile(Look() + "/block"));
    // Board rows grow upwards and picture rows downwards, so y is flipped. Row 0 has its top edge
    // at 512 - Side and ends at the lower border.
    for (const auto cell : _state.GetOccupiedCoords())
        block.render(&painter, QRectF(cell.X * Side, SnapshotPixels - (cell.Y + 1) * Side, Side, Side));
    painter.end();
    return picture;
}

int Board::FadeTime()
{
    return FadeMilliseconds;
}

QString Board::Background() const
{
    return _config.SquareModeAndroid ? Look() + "/squares" : "blocks/board";
}

QString Board::Look() const
{
    return _config.NewInterface ? "blocks/glass" : "blocks/brass";
}

Coords Board::VacantCoordsUnder(const Shape& shape) const
{
    // The blocks of a piece that has not grown to full size yet may share a cell.
    auto cells = shape.HoveredCoords();
    // At a scale of 0.55 the centres of two neighbouring blocks are 0.55 cells apart and can fall
    // into one cell. The set then has one cell too few, no longer matches the pattern, and the
    // spot is refused.
    const bool isWhole = ShapePattern{{cells.begin(), cells.end()}}.Normalized() == shape.GetCoords();
    return isWhole && _state.CanPlace(cells) ? cells : Coords();
}

void Board::Preview(const Coords& hovered)
{
    // `Shape::Moved` comes every frame, so the tiles are rewritten just when the piece reaches
    // other cells.
    if (std::exchange(_cachedShapeHoveredCoords, hovered) == hovered)
        return;
    Show(&BoardTile::Shadowed, hovered);
    Show(&BoardTile::Highlighted, hovered.empty() ? Coords() : GetPotentialLinesCoords(hovered));
}

void Board::Show(bool BoardTile::*layer, const Coords& cells)
{
    // Visits every cell, so those outside the set lose the flag and an empty set wipes the layer.
    // The tile's other flags are kept.
    for (int index = 0; index < BoardState::CellCount; ++index) {
        auto tile = _tiles.Rows()[index];
        tile.*layer = cells.contains(BoardState::CoordAt(index));
        _tiles.SetRow(index, tile);
    }
}

}
