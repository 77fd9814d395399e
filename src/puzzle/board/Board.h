#pragma once

#include "platform/ClassWide.h"
#include "puzzle/board/BoardLayout.h"
#include "puzzle/board/GameplayElementsPool.h"

#include <QPointer>
#include <QQuickItem>

namespace contracts {
class IAdManager;
struct LevelData;
}

namespace data {
class CommonGameConfig;
class ICommonSaveData;
class Preferences;
}

namespace platform {
class Localization;
}

namespace puzzle {

class GameState;

/// The board of one game screen, drawn by `BoardView`. It borrows cells and titles from the pools, hands the blocks to
/// the level controller, and zooms and pans.
class Board : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the game screen")
    /// How far a top banner pushes the screen's contents down.
    Q_PROPERTY(double bannerInset MEMBER _bannerInset CONSTANT)
    Q_PROPERTY(bool tutorial MEMBER _isTutorial CONSTANT)
    Q_PROPERTY(int bands READ Bands CONSTANT)
    Q_PROPERTY(int entities READ Entities CONSTANT)
    Q_PROPERTY(QSizeF bounds MEMBER _bounds WRITE SetBounds NOTIFY changed)
    Q_PROPERTY(double cellSize READ CellSize NOTIFY changed)
    Q_PROPERTY(QSizeF size READ Size NOTIFY changed)
    Q_PROPERTY(QRectF grid READ Grid NOTIFY changed)
    Q_PROPERTY(QList<QObject*> cells READ CellObjects NOTIFY cellsChanged)
    Q_PROPERTY(double zoom READ Zoom NOTIFY moved)
    Q_PROPERTY(int zoomPercent READ ZoomPercent NOTIFY moved)
    Q_PROPERTY(QPointF shift READ Shift NOTIFY moved)
    /// Whether a finger that came down on the board is still down.
    Q_PROPERTY(bool held MEMBER _isHeld)

public:
    /// Carries the cell size. The level's blocks are registered by then.
    static inline platform::Event<float> Initialized;
    static inline platform::ClassWide<bool> FirstEnter{true};

    Board(GameState& gameState, GameplayElementsPool& pools, CellServices& services, data::CommonGameConfig& config,
          data::Preferences& preferences, data::ICommonSaveData& common, contracts::IAdManager& ads,
          platform::Localization& localization, framework::Stage& stage);
    ~Board() override;

    /// Builds the board of the level in play. The view must exist.
    void Setup();
    /// Returns every cell and title to its pool.
    void Dispose();

    const contracts::LevelData& Level() const;
    int Bands() const { return _layout.Bands(); }
    int Entities() const { return _layout.Entities(); }
    double CellSize() const { return _layout.CellSize(); }
    QSizeF Size() const { return _layout.Size(); }
    QRectF Grid() const { return _layout.Grid(); }
    double Zoom() const { return _layout.Zoom(); }
    int ZoomPercent() const;
    QPointF Shift() const { return _layout.Shift(); }
    QList<QObject*> CellObjects() const;

    /// Rectangles on the canvas; empty for what the board does not have. Titles count along their strip from 0.
    QRectF GetCellRectTransform(QPoint globalCoords) const;
    QRectF GetRowTitleRectTransform(int index) const;
    QRectF ColumnTitleRectTransformRequest(int index) const;

    void SetBounds(QSizeF bounds);
    void OnRevealToggled(bool on);
    /// Shows the whole board at its own size again.
    void ResetScale();

    /// The view hands over its sheet, and the layers in it that hold the pooled views.
    Q_INVOKABLE void Attach(QQuickItem* sheet, QQuickItem* cells, QQuickItem* rowTitles, QQuickItem* columnTitles);
    /// Taps the cell that was under the finger when it came down, a point of the sheet.
    Q_INVOKABLE void TapAt(QPointF point);

Q_SIGNALS:
    void moved();
    void cellsChanged();

private:
    template <class T>
    using Elements = std::vector<std::unique_ptr<BoardElement<T>>>;

    /// The titles along one side of the grid.
    struct Strip {
        ElementPool<BoardTitle>& CategoryPool;
        ElementPool<BoardTitle>& LinePool;
        QPointer<QQuickItem> Layer = {};
        Elements<BoardTitle> Categories = {};
        Elements<BoardTitle> Lines = {};
    };

    void TakeTitles(Strip& strip);
    void CreateCellBlock(QPoint block, const std::vector<std::uint8_t>& solution);
    void UpdateTexts();
    void NameTitles(Strip& strip, int block, int category);
    void PlaceCells();
    void PlaceTitles();
    void ListenToGestures();
    void OnPinched(double closing, QPointF centre);
    Cell* FindCell(QPoint globalCoords) const;
    QRectF OnCanvas(const QRectF& rect) const;

    GameState& _gameState;
    CellServices& _services;
    data::CommonGameConfig& _config;
    platform::Localization& _localization;
    framework::Stage& _stage;
    ElementPool<Cell>& _cellPool;
    bool _isTutorial;
    double _bannerInset;

    BoardLayout _layout;
    QSizeF _bounds;
    bool _isHeld = false;
    QPointer<QQuickItem> _sheet;
    QPointer<QQuickItem> _cellLayer;
    Elements<Cell> _cells;
    Strip _rows;
    Strip _columns;
    platform::Scope _scope;
};

}
