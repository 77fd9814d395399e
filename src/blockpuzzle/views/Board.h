#pragma once

#include "blockpuzzle/game/BoardState.h"
#include "framework/stage/ListModel.h"
#include "framework/stage/ViewModel.h"
#include "platform/Event.h"
#include "platform/Scope.h"

#include <QImage>
#include <QVariantList>

namespace framework {
class AudioManager;
}

namespace blockpuzzle {

class BlockPuzzleAttempt;
struct BlockPuzzleConfig;
class Shape;

/// Which layers of the board show in one cell.
struct BoardTile {
    Q_GADGET
    Q_PROPERTY(bool filled MEMBER Filled)
    Q_PROPERTY(bool shadowed MEMBER Shadowed)
    Q_PROPERTY(bool highlighted MEMBER Highlighted)
    Q_PROPERTY(bool masked MEMBER Masked)

public:
    bool operator==(const BoardTile&) const = default;

    bool Filled = false;
    bool Shadowed = false;     ///< The dragged piece would land here.
    bool Highlighted = false;  ///< The dragged piece would clear this block.
    bool Masked = false;       ///< The tutorial wants the piece here.
};

/// The board in play: previews a dragged piece, takes a released one and clears what it completes.
class Board : public framework::ViewModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(BlockBoard)
    QML_UNCREATABLE("Belongs to the mini-game")
    Q_PROPERTY(int size READ Size CONSTANT)
    Q_PROPERTY(int fadeTime READ FadeTime CONSTANT)
    Q_PROPERTY(QAbstractItemModel* tiles READ TileModel CONSTANT)
    Q_PROPERTY(QString background READ Background NOTIFY changed)
    Q_PROPERTY(QString look READ Look NOTIFY changed)

public:
    /// The piece has landed and its cells are drawn.
    static inline platform::Event<Shape&> ShapePlaced;

    Board(BlockPuzzleAttempt& attempt, const BlockPuzzleConfig& config, framework::AudioManager& audio);

    /// Shows the stored run's board, or an empty one.
    void Refresh();
    void ApplyState(const BoardState& state);
    const BoardState& State() const { return _state; }
    const BoardTile& TileAt(Coord cell) const { return _tiles.Rows().at(BoardState::GetIndex(cell)); }
    void Mask(const Coords& cells) { Show(&BoardTile::Masked, cells); }
    void ClearMask() { Mask({}); }

    bool HasAvailableSpaceFor(const Shape& shape) const;
    /// The blocks that a piece over these cells would clear, its own aside.
    Coords GetPotentialLinesCoords(const Coords& hovered) const;
    /// Lands the piece where it is, or sends it back.
    platform::Task<ShapePlacementResult> TryPlaceShapeAsync(Shape* shape);
    platform::Task<ClearLinesResult> TryClearLinesAsync(ShapePlacementResult placement);

    QImage TakeLevelSnapshot() const;

Q_SIGNALS:
    /// The centres of the cells whose blocks have begun to fade.
    void cleared(const QVariantList& centers);

private:
    static int Size() { return BoardState::Size; }
    static int FadeTime();
    QAbstractItemModel* TileModel() { return &_tiles; }
    QString Background() const;
    /// The art folder of the blocks and marks.
    QString Look() const;

    /// Empty unless every block lies over a vacant cell.
    Coords VacantCoordsUnder(const Shape& shape) const;
    void Preview(const Coords& hovered);
    void Show(bool BoardTile::*layer, const Coords& cells);

    BlockPuzzleAttempt& _attempt;
    const BlockPuzzleConfig& _config;
    framework::AudioManager& _audio;
    BoardState _state;
    Coords _cachedShapeHoveredCoords;
    framework::ListModel<BoardTile> _tiles;
    platform::Scope _scope;
};

}
