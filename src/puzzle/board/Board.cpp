/*
 * Builds the playing board from pooled cells and titles, and keeps it fitted, zoomed and named.
 * `Attach` must supply the layers before `Setup` takes elements for them and registers the blocks
 * with the game state; `Dispose` hands the elements back. Geometry comes from `_layout`, so
 * whatever changes the layout places the titles again, and a new fit places the cells as well.
 * Bounds, pinches and drags all take that path.
 */
#include "puzzle/board/Board.h"

#include "contracts/IAdManager.h"
#include "data/config/CommonGameConfig.h"
#include "data/config/Preferences.h"
#include "data/saves/ICommonSaveData.h"
#include "framework/sound/AudioManager.h"
#include "framework/stage/Display.h"
#include "platform/Localization.h"
#include "puzzle/board/TouchAndGesturesService.h"
#include "puzzle/hud/HintRevealCellButton.h"
#include "puzzle/session/GameState.h"

namespace puzzle {

using namespace contracts;
using namespace platform;

namespace {

constexpr double MaxCellSize = 80;
constexpr double TutorialMaxCellSize = 100;
/// Spreading two fingers by a little over half the screen's width doubles the size.
constexpr double ZoomPerUnit = 0.1 / 60;

double BannerInset(const IAdManager& ads, const data::ICommonSaveData& common)
{
    // Only a displayed banner that is not at the bottom takes room, and the tutorial reserves
    // none. The constructor asks once, so a banner that appears later does not alter the inset.
    const bool onTop = ads.GetBannerPosition() != BannerPosition::Bottom && ads.IsDisplayBanner();
    return onTop && common.SelectedDifficulty() != Difficulty::Tutorial ? BannerHeight : 0;
}

template <class T>
T& Take(ElementPool<T>& pool, std::vector<std::unique_ptr<BoardElement<T>>>& taken, QQuickItem* layer)
{
    // The list owns the element through a pointer, so the returned model stays where it is when
    // the list grows.
    const auto& element = *taken.emplace_back(pool.Take());
    element.View.Item()->setParentItem(layer);
    return *element.Model;
}

/// Last first, so that the next board of this size finds each view where it was.
template <class T>
void Return(ElementPool<T>& pool, std::vector<std::unique_ptr<BoardElement<T>>>& taken)
{
    for (; !taken.empty(); taken.pop_back()) {
        taken.back()->View.Item()->setParentItem(nullptr);
        pool.Return(std::move(taken.back()));
    }
}

void Place(const framework::View& view, const QRectF& rect)
{
    view.Item()->setPosition(rect.topLeft());
    view.Item()->setSize(rect.size());
}

}

// `_layout` is built through `Level()`, which reads `_gameState`, so `_gameState` has to be
// declared before it in the class. The cell pool is also chosen here, once, so that the cells go
// back to the pool they came from.
Board::Board(GameState& gameState, GameplayElementsPool& pools, CellServices& services, data::CommonGameConfig& config,
             data::Preferences& preferences, data::ICommonSaveData& common, IAdManager& ads, Localization& localization,
             framework::Stage& stage)
    : _gameState(gameState),
      _services(services),
      _config(config),
      _localization(localization),
      _stage(stage),
      _cellPool(preferences.LimitMistakes() ? pools.NewCellPool : pools.OldCellPool),
      _isTutorial(gameState.IsTutorial()),
      _bannerInset(BannerInset(ads, common)),
      _layout(Level().CategoriesCount, Level().EntitiesCount),
      _rows{pools.VerticalTitlePool, pools.RowTitlePool},
      _columns{pools.HorizontalTitlePool, pools.ColumnTitlePool}
{}

Board::~Board()
{
    // After an earlier `Dispose` the lists are empty, so this pass returns nothing twice.
    Dispose();
}

const LevelData& Board::Level() const
{
    return _gameState.LevelData();
}

void Board::Attach(QQuickItem* sheet, QQuickItem* cells, QQuickItem* rowTitles, QQuickItem* columnTitles)
{
    _sheet = sheet;
    _cellLayer = cells;
    _rows.Layer = rowTitles;
    _columns.Layer = columnTitles;
}

void Board::Setup()
{
    TakeTitles(_columns);
    TakeTitles(_rows);
    // Solutions are matched to blocks by position, so the level needs one for each block in the
    // layout's order; `at` throws if one is lacking.
    for (std::size_t index = 0; const auto block : _layout.Blocks())
        CreateCellBlock(block, Level().Solution.at(index++));
    PlaceCells();
    PlaceTitles();
    // Needs both the titles and the cells, since each cell's name is made from its two titles.
    UpdateTexts();
    Q_EMIT cellsChanged();

    _scope.Listen(_localization.LanguageChanged, [this] { UpdateTexts(); });
    _scope.Listen(HintRevealCellButton::StateChanged, [this](bool on) { OnRevealToggled(on); });
    if (!_isTutorial && _config.IsZoomEnabled())
        ListenToGestures();
    Initialized.Raise(static_cast<float>(CellSize()));
    _scope.Post([this] {
        // The board that finds the flag still set clears it and stays silent; later ones play the
        // sound.
        if (!std::exchange(*FirstEnter, false))
            _services.Audio.PlayOnce("page");
    });
}

void Board::Dispose()
{
    // Listeners go first, so that no language change, reveal or gesture reaches elements on their
    // way back to the pools.
    _scope.Clear();
    for (const auto& cell : _cells)
        cell->Model->ClearCellInfo();
    Return(_cellPool, _cells);
    for (auto* strip : {&_rows, &_columns}) {
        Return(strip->CategoryPool, strip->Categories);
        Return(strip->LinePool, strip->Lines);
    }
    // Sent once the list is empty, so whoever reads the cells again gets none of the returned
    // ones.
    Q_EMIT cellsChanged();
}

void Board::TakeTitles(Strip& strip)
{
    // Titles are taken block by block, and the rest of the code finds them by that order. With 3
    // bands of 4 entities a strip holds 3 category titles and 12 line titles, tinted in alternate
    // blocks.
    for (int block = 0; block < Bands(); ++block) {
        const bool tinted = block % 2 == 0;
        Take(strip.CategoryPool, strip.Categories, strip.Layer).Tint(tinted);
        for (int line = 0; line < Entities(); ++line)
            Take(strip.LinePool, strip.Lines, strip.Layer).Tint(tinted);
    }
}

void Board::CreateCellBlock(QPoint block, const std::vector<std::uint8_t>& solution)
{
    // The block's first cell on the whole board: with 4 entities, block (2, 1) starts at (8, 4).
    const auto origin = block * Entities();
    std::vector<Cell*> cells;
    for (int y = 0; y < Entities(); ++y) {
        for (int x = 0; x < Entities(); ++x)
            cells.emplace_back(&Take(_cellPool, _cells, _cellLayer))->SetCoords(x, y, origin);
    }
    // The top band pairs the first category with all the others, which settles the rest.
    _gameState.RegisterBlock(std::make_unique<CellBlock>(solution, std::move(cells), origin), block.y() == 0);
}

void Board::UpdateTexts()
{
    for (int block = 0; block < Bands(); ++block) {
        NameTitles(_columns, block, BoardLayout::ColumnCategory(block));
        NameTitles(_rows, block, _layout.RowCategory(block));
    }
    // Runs after all titles are named, because it reads their texts. A cell's global coordinates
    // serve directly as indices into the row and column lines.
    for (const auto& cell : _cells) {
        const auto at = cell->Model->GlobalCoords();
        cell->Model->SetName(_rows.Lines[at.y()]->Model->Text() + " / " + _columns.Lines[at.x()]->Model->Text());
    }
}

void Board::NameTitles(Strip& strip, int block, int category)
{
    const auto stem = Level().Term(fmt::format("_CATEGORY_{}", category));
    strip.Categories[block]->Model->SetText(_localization.Text(stem + "_NAME"));
    for (int line = 0; line < Entities(); ++line) {
        // Terms count from 1 while lines count from 0, so the first line of category 2 ends in
        // _CATEGORY_2_ELEMENT_1.
        const auto term = fmt::format("{}_ELEMENT_{}", stem, line + 1);
        strip.Lines[block * Entities() + line]->Model->SetText(_localization.Text(term));
    }
}

void Board::SetBounds(QSizeF bounds)
{
    // Before the screen is laid out its room has no area, and a board fitted to it would have cells of one unit.
    if (bounds.isEmpty())
        return;
    _bounds = bounds;
    _layout.Fit(bounds, _isTutorial ? TutorialMaxCellSize : MaxCellSize);
    Q_EMIT changed();
    PlaceCells();
    PlaceTitles();
}

/// Cells keep their unzoomed places: their layer is scaled and shifted as a whole.
void Board::PlaceCells()
{
    // At a cell size of 50, the cell at (3, 2) is placed at (150, 100).
    for (const auto& cell : _cells)
        Place(cell->View, {QPointF(cell->Model->GlobalCoords()) * CellSize(), QSizeF(CellSize(), CellSize())});
}

/// Titles stay beside the grid and follow it along one axis.
void Board::PlaceTitles()
{
    // A title's place follows from its index in the list, so the lists must keep the order in
    // which they were taken.
    const auto place = [this](const Elements<BoardTitle>& titles, QRectF (BoardLayout::*rectOf)(int) const) {
        for (int index = 0; const auto& title : titles)
            Place(title->View, (_layout.*rectOf)(index++));
    };
    place(_rows.Categories, &BoardLayout::BandTitleRect);
    place(_rows.Lines, &BoardLayout::RowTitleRect);
    place(_columns.Categories, &BoardLayout::BlockColumnTitleRect);
    place(_columns.Lines, &BoardLayout::ColumnTitleRect);
    // Fitting, panning and zooming all end here, so this one signal covers each of them.
    Q_EMIT moved();
}

void Board::ListenToGestures()
{
    _scope.Listen(_services.Touches.Pinched, [this](double closing, QPointF centre) { OnPinched(closing, centre); });
    _scope.Listen(_services.Touches.Dragged, [this](QPointF delta) {
        // Without a hold on the board a drag does not move it.
        if (!_isHeld)
            return;
        _layout.Pan(delta);
        PlaceTitles();
    });
}

void Board::OnPinched(double closing, QPointF centre)
{
    if (!_sheet || !_stage.GetDisplay().takesInput(_sheet))
        return;
    // Elsewhere the wheel scrolls the clues.
    const auto focus = _sheet->mapFromItem(&_stage.Canvas(), centre);
    if (!_sheet->contains(focus))
        return;
    // `closing` grows as the fingers come together, hence the minus: a value of -60 asks for 0.1
    // more, from 1 to 1.1. The focus is in the sheet's own coordinates.
    _layout.ZoomTo(Zoom() - closing * ZoomPerUnit, focus);
    PlaceTitles();
}

void Board::ResetScale()
{
    _layout.ZoomTo(1, {});
    PlaceTitles();
}

int Board::ZoomPercent() const
{
    constexpr double RoundingNoise = 1e-6;
    // Rounds up, so a zoom of 1.101 gives 111. Taking off the noise first keeps 110.00000000000001
    // from becoming 111 too.
    return static_cast<int>(std::ceil(Zoom() * 100 - RoundingNoise));
}

void Board::TapAt(QPointF point)
{
    // The point must also lie inside `Grid()`, so a tap outside it does nothing even where its
    // coordinates match a cell.
    if (auto* cell = FindCell(_layout.CoordsAt(point)); cell && Grid().contains(point))
        cell->Tap();
}

void Board::OnRevealToggled(bool on)
{
    for (const auto& cell : _cells)
        cell->Model->OnRevealToggled(on);
}

QList<QObject*> Board::CellObjects() const
{
    QList<QObject*> objects;
    // The elements keep ownership of these models, so the list holds only until the next
    // `cellsChanged`.
    for (const auto& cell : _cells)
        objects.append(cell->Model.get());
    return objects;
}

Cell* Board::FindCell(QPoint globalCoords) const
{
    // Coordinates that match no cell give null, which the callers here test for.
    const auto found = std::ranges::find(_cells, globalCoords, [](auto& cell) { return cell->Model->GlobalCoords(); });
    return found != _cells.end() ? (*found)->Model.get() : nullptr;
}

QRectF Board::GetCellRectTransform(QPoint globalCoords) const
{
    return FindCell(globalCoords) ? OnCanvas(_layout.CellRect(globalCoords)) : QRectF();
}

QRectF Board::GetRowTitleRectTransform(int index) const
{
    // The signed size lets a negative index be compared correctly. Before `Setup` there are no
    // lines, so every index gives an empty rectangle.
    return index >= 0 && index < std::ssize(_rows.Lines) ? OnCanvas(_layout.RowTitleRect(index)) : QRectF();
}

QRectF Board::ColumnTitleRectTransformRequest(int index) const
{
    return index >= 0 && index < std::ssize(_columns.Lines) ? OnCanvas(_layout.ColumnTitleRect(index)) : QRectF();
}

QRectF Board::OnCanvas(const QRectF& rect) const
{
    // Turns a rectangle on the sheet into canvas coordinates; without an attached sheet it is
    // empty.
    return _sheet ? _sheet->mapRectToItem(&_stage.Canvas(), rect) : QRectF();
}

}
