// The frames want OpenGL:
//     QT_QPA_PLATFORM=xcb QSG_RENDER_LOOP=basic LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -s "-screen 0 1280x1024x24" PROGRAM

#include "blockpuzzle/BlockGame.h"
#include "blockpuzzle/game/ScoreCalculator.h"
#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

namespace {

using namespace blockpuzzle;

// Five cells at X 0, Y 0 to 4, in coordinates that also serve as board cells: they fill the gap
// that `CrowdedBoard` leaves in its first five rows.
const std::vector<Coord> Column{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}};

/// A crowded board on which `Column` completes five rows.
Coords CrowdedBoard()
{
    Coords cells;
    for (int index = 0; index < BoardState::CellCount; ++index) {
        // X 0 stays empty, so rows 0 to 6 are each one cell short. `Column` completes rows 0 to 4,
        // and rows 5 and 6 keep their cells.
        if (const auto cell = BoardState::CoordAt(index); cell.X > 0 && cell.Y < 7)
            cells.insert(cell);
    }
    return cells;
}

/// Placing, clearing five rows, scoring, testing the pieces that are left, and the save down to the disk.
void MoveWithSave(benchmark::State& state)
{
    BlockGame run;
    run.Resume(CrowdedBoard(), {{Column, Column, Column}});
    auto& board = run.game.Get<Board>();
    auto& roster = run.game.Get<Roster>();
    ScoreCalculator calculator(run.game.Get<BlockPuzzleConfig>());
    // Each iteration works on a copy of this state, so the same five rows are there to be cleared
    // every time.
    const auto before = board.State();
    const ShapePlacementResult placement{run.Piece(0).GetCoords()};
    for (auto _ : state) {
        auto after = before;
        after.OccupyCoords(placement.OccupiedCoords);
        // The lines are looked for after the piece's cells are occupied, because a row counts as
        // complete only with them in it.
        const auto lines = after.LinesCompletedBy(placement.OccupiedCoords, true);
        after.ReleaseCoords(lines.ClearedCoords);
        board.ApplyState(after);
        // The score adds up over the iterations, so the attempt is stored with a running total.
        run.Attempt().Score.Set(run.Attempt().Score.Value() + calculator.Calculate(placement, lines).Score);
        roster.UpdatePlayable();
        run.Attempt().Store();
    }
}

/// Every frame, drawn to its end, of carrying a piece over the board and clearing five rows with it.
void DragAndClearFrames(benchmark::State& state)
{
    BlockGame run;
    run.game.Options.WindowSize = {540, 960};
    run.Resume(CrowdedBoard(), {{Column, Column, Column}});
    auto& window = run.game.Get<framework::Stage>().Window();
    auto& piece = run.game.Get<Roster>().At(0);
    const auto crowded = run.game.Get<Board>().State();

    int drawn = 0;
    // Context of the connection. It is declared after `run` and `drawn`, so it is destroyed first
    // and ends the connection before the counter that the lambda writes to is gone.
    const QObject listener;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &listener, [&] { ++drawn; });
    std::vector<double> milliseconds;
    const auto frame = [&] {
        QElapsedTimer timer;
        timer.start();
        const int before = drawn;
        run.game.Time.Frame();
        // Advancing the time may already have drawn a frame. If the counter has not moved, one is
        // asked for and drawn here, inside the timed span, so that no sample measures a frame
        // without drawing.
        if (drawn == before) {
            window.update();
            run.game.DrawFrame();
        }
        milliseconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    };

    for (auto _ : state) {
        run.game.Get<Board>().ApplyState(crowded);
        piece.AssignPattern({Column});
        piece.Grab(piece.Home());
        // X falls from 8.5 by 0.2 a step and reaches 0.5, the middle of the first column, at step
        // 40; the last steps hold it there. Y 2.5 is the middle of rows 0 to 4, with the piece's
        // lift taken off. The loop header draws a frame after each step.
        for (int step = 0; step < 60; ++step, frame())
            piece.DragTo({std::max(0.5, 8.5 - step * 0.2), 2.5 - piece.Lift()});
        piece.Release();
        for (int step = 0; step < 45; ++step)
            frame();
    }
    // Two rows of eight cells, Y 5 and 6, must be left, which makes 16.
    if (drawn < std::ssize(milliseconds) || std::ssize(run.Filled()) != 16)
        state.SkipWithError("The frames were not drawn, or the rows not cleared");

    // The percentiles are read by position, so the samples must be in order. Five iterations of 60
    // + 45 frames give 525 samples: the median is at index 262 and p95 at index 498.
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p95_ms"] = milliseconds[milliseconds.size() * 95 / 100];
}

}

// Wall time is used because waiting for the disk costs no processor time.
BENCHMARK(MoveWithSave)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(500)
    ->Repetitions(9)
    ->ReportAggregatesOnly();
BENCHMARK(DragAndClearFrames)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

int main(int argc, char** argv)
{
    // The benchmark library takes its own flags out of the arguments before the test environment
    // receives them.
    benchmark::Initialize(&argc, argv);
    const support::TestEnvironment environment(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
