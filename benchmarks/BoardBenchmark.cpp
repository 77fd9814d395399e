#include "contracts/IMainMediator.h"
#include "data/saves/ISaveService.h"
#include "framework/stage/Stage.h"
#include "puzzle/session/GameState.h"
#include "support/BoardPlayer.h"
#include "support/ReturningPlayer.h"
#include "support/TestEnvironment.h"

#include <QQuickWindow>
#include <QTest>
#include <benchmark/benchmark.h>

// Frames are drawn in software unless QT_QPA_PLATFORM names a display, such as xcb under Xvfb for OpenGL.
namespace {

using namespace support;

constexpr auto LargestLevel = "in0030";

/// The largest board, with 500 levels passed.
struct LateGame : GameDriver {
    LateGame()
    {
        StartAtMenu(*this);
        for (int level = 0; level < 500; ++level)
            Get<data::ISaveService>().CurrentSaveData().passedLevels.push_back(fmt::format("xx{:04}", level));
        OpenLevelById(*this, LargestLevel);
        QTest::qWait(200);
        Step(2);
        DrawFrame();
    }

    QQuickWindow& Window() { return Get<framework::Stage>().Window(); }

    void DrawNextFrame()
    {
        Time.Frame();
        DrawFrame();
    }

    /// After a change the window asks the platform for a frame of its own, which would otherwise be drawn in the next
    /// sample beside that sample's frame. It is drawn here, untimed.
    void DrawRequested() { QTest::qWait(20); }
};

/// Counts the frames that the timed work draws: one a sample while something moves, none at rest.
class FrameCount {
public:
    explicit FrameCount(QQuickWindow& window)
    {
        QObject::connect(&window, &QQuickWindow::frameSwapped, &_context, [this] { _frames += _counting ? 1 : 0; });
    }

    platform::Action Counted(platform::Action work)
    {
        return [this, work = std::move(work)] {
            _counting = true;
            work();
            _counting = false;
        };
    }

    void Report(benchmark::State& state) const
    {
        state.counters["frames_a_sample"] = static_cast<double>(_frames) / static_cast<double>(state.iterations());
    }

private:
    QObject _context;
    int _frames = 0;
    bool _counting = false;
};

/// Times `work` once an iteration, after `prepare`, and reports the spread in milliseconds.
void Sample(
    benchmark::State& state, const platform::Action& work, const platform::Action& prepare = [] {})
{
    std::vector<double> times;
    for (auto _ : state) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(taken.count());
        times.push_back(taken.count() * 1000);
    }
    std::ranges::sort(times);
    state.counters["median"] = times[times.size() / 2];
    state.counters["p99"] = times[times.size() * 99 / 100];
}

void Tap(benchmark::State& state)
{
    LateGame game;
    auto& cell = CellAt(game, {2, 2});
    Sample(state, [&] { cell.Tap(); });
}

void TapAndItsFrame(benchmark::State& state)
{
    LateGame game;
    auto& cell = CellAt(game, {2, 2});
    FrameCount frames(game.Window());
    const auto tap = [&] {
        cell.Tap();
        game.DrawNextFrame();
    };
    Sample(state, frames.Counted(tap), [&] { game.DrawRequested(); });
    frames.Report(state);
}

/// From the request to the first frame of the whole game screen, with warm pools. It draws two: the screen first shows
/// before its board is laid out.
void OpenLevel(benchmark::State& state)
{
    LateGame game;
    auto& mediator = game.Get<contracts::IMainMediator>();
    const auto leave = [&] {
        mediator.DisposeLevel();
        mediator.CloseGameplayScreen();
        game.Step(1);
        puzzle::GameState::level_override = 29;
        game.DrawRequested();
    };
    const auto open = [&] {
        mediator.StartLevel("main");
        while (game.Get<puzzle::GameState>().CellBlocks().empty())
            game.Time.Frame();
        game.DrawNextFrame();
    };
    FrameCount frames(game.Window());
    Sample(state, frames.Counted(open), leave);
    frames.Report(state);
}

void ZoomFrame(benchmark::State& state)
{
    LateGame game;
    const auto middle = game.CentreOf(game.WaitFor("board"));
    int frame = 0;
    FrameCount frames(game.Window());
    const auto zoom = [&] {
        game.TurnWheel(middle, frame++ / 4 % 2 == 0 ? 1 : -1);
        game.DrawFrame();
    };
    Sample(state, frames.Counted(zoom), [&] { game.DrawRequested(); });
    frames.Report(state);
}

void WinWaveFrame(benchmark::State& state)
{
    LateGame game;
    game.Get<puzzle::GameState>().Win();
    FrameCount frames(game.Window());
    Sample(state, frames.Counted([&] { game.DrawNextFrame(); }), [&] { game.DrawRequested(); });
    frames.Report(state);
}

void AtRest(benchmark::State& state)
{
    LateGame game;
    QTest::qWait(200);
    FrameCount frames(game.Window());
    const auto rest = [&] {
        game.Step(0.5);
        QTest::qWait(100);
    };
    Sample(state, frames.Counted(rest));
    frames.Report(state);
}

void Timed(benchmark::internal::Benchmark* run)
{
    run->UseManualTime()->Unit(benchmark::kMillisecond);
}

}

BENCHMARK(Tap)->Apply(Timed)->Iterations(600);
BENCHMARK(TapAndItsFrame)->Apply(Timed)->Iterations(300);
BENCHMARK(OpenLevel)->Apply(Timed)->Iterations(20);
BENCHMARK(ZoomFrame)->Apply(Timed)->Iterations(200);
BENCHMARK(WinWaveFrame)->Apply(Timed)->Iterations(120);
BENCHMARK(AtRest)->Apply(Timed)->Iterations(10);

int main(int argc, char** argv)
{
    const TestEnvironment environment(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
