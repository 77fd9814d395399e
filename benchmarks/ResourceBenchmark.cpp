#include "contracts/IMainMediator.h"
#include "data/levels/ILevelMapWrapper.h"
#include "data/saves/ICommonSaveData.h"
#include "platform/Clock.h"
#include "platform/FramePump.h"
#include "platform/Random.h"
#include "platform/Scheduler.h"
#include "puzzle/session/GameState.h"
#include "shell/boot/Application.h"
#include "shell/boot/GameInstallers.h"
#include "support/BoardPlayer.h"
#include "support/ReturningPlayer.h"
#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <fstream>
#include <iostream>

// Memory and the cost of rest, each probe in a process of its own so that nothing is shared or warm.
namespace {

constexpr auto LargestLevel = "in0030";
constexpr int WindowWidth = 540;
constexpr int WindowHeight = 960;

double ResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// What the program holds of the heap, which unlike the resident size does not wait on the allocator to give back.
double HeapMegabytes()
{
    return static_cast<double>(mallinfo2().uordblks) / (1 << 20);
}

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The share of one core that the process uses while the event loop runs for that long.
double CoreShareOver(int milliseconds)
{
    const double before = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(milliseconds);
    return (CpuSeconds() - before) / (static_cast<double>(wall.nsecsElapsed()) / 1e9);
}

void Report(const std::string& name, double value)
{
    std::cout << name << ' ' << value << std::endl;
}

void EmptyWindow()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(QByteArray("import QtQuick\nWindow { visible: true; width: ") + QByteArray::number(WindowWidth) +
                          "; height: " + QByteArray::number(WindowHeight) + " }",
                      {});
    const std::unique_ptr<QObject> window(component.create());
    QTest::qWait(2000);
    Report("resident", ResidentMegabytes());
}

/// The real program as it is shipped: the system clock, the frame pump and the default render loop.
void AtRest()
{
    support::TestDevice device;
    support::TestAudio audio;
    platform::SystemClock clock;
    platform::Scheduler scheduler(clock);
    const platform::FramePump pump(scheduler);
    platform::Random random(1);
    platform::Options options;
    options.DataFolder = device.DataFolder();
    options.WindowSize = QSize(WindowWidth, WindowHeight);
    support::SeedReturningPlayer(device.DataFolder(), clock.Now());

    const shell::Application game({options, clock, random, device, audio, shell::InstallGame});
    auto& mediator = game.Services().Resolve<contracts::IMainMediator>();
    // The splash, the loading steps and the menu's own entrance.
    QTest::qWait(12000);
    Report("menu_core_percent", 100 * CoreShareOver(10000));
    Report("menu_resident", ResidentMegabytes());

    const auto& map = game.Services().Resolve<data::ILevelMapWrapper>();
    game.Services().Resolve<data::ICommonSaveData>().SetSelectedDifficulty(map.GetLevelDifficulty(LargestLevel));
    puzzle::GameState::level_override = map.GetLevelLocation(LargestLevel);
    mediator.RelaunchLevel(puzzle::GameState::PlacementStartGameMainMenu);
    if (!QTest::qWaitFor([&] { return !game.Services().Resolve<puzzle::GameState>().CellBlocks().empty(); }, 10000))
        throw std::runtime_error("The board did not open");
    QTest::qWait(5000);
    Report("board_core_percent", 100 * CoreShareOver(10000));
    Report("resident", ResidentMegabytes());
}

/// Measures on the largest board, so that what a level's own board holds is the same each time.
void MeasureOnLargestBoard(support::GameDriver& game, const std::string& suffix)
{
    auto& common = game.Get<data::ICommonSaveData>();
    const auto difficulty = common.SelectedDifficulty();
    support::OpenLevelById(game, LargestLevel);
    game.Step(2);
    Report("resident" + suffix, ResidentMegabytes());
    Report("heap" + suffix, HeapMegabytes());
    common.SetSelectedDifficulty(difficulty);
    game.Get<contracts::IMainMediator>().RelaunchLevel(puzzle::GameState::PlacementStartGameMainMenu);
}

/// Wins one level after another as a player does, through the win screen, on virtual time.
void ManyLevels(int count)
{
    support::GameDriver game;
    support::StartAtMenu(game);
    support::PlayFromMenu(game, "easy");
    for (int played = 1; played <= count; ++played) {
        // The stand-in adverts are shown over the level.
        while (game.Shows("advert/close")) {
            game.Tap("advert/close");
            game.Step(1);
        }
        support::WaitForLevel(game);
        support::SolveLevel(game);
        game.WaitUntil([&] { return game.Shows("win/next_level") || game.Shows("level_up/no_thanks"); }, "a way on");
        game.Step(1.2);
        game.Tap(game.Shows("level_up/no_thanks") ? "level_up/no_thanks" : "win/next_level");
        // The driver's records of the log and of the sounds would grow with every level, and the game keeps neither.
        game.Log.Messages.clear();
        game.Audio.Heard.clear();
        if (played == 10)
            MeasureOnLargestBoard(game, "_after_10");
    }
    MeasureOnLargestBoard(game, "");
}

void RunProbe(const QString& probe)
{
    if (probe == "empty")
        EmptyWindow();
    else if (probe == "rest")
        AtRest();
    else
        ManyLevels(200);
}

/// Runs the probe and hands on what it reports as counters.
void Measure(benchmark::State& state, const QString& probe)
{
    for (auto _ : state) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {"--probe", probe});
        if (!child.waitForFinished(600'000) || child.exitCode() != 0) {
            state.SkipWithError("The probe failed");
            return;
        }
        for (const auto& line : QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
            const auto parts = line.split(' ');
            state.counters[parts.value(0).toStdString()] = parts.value(1).toDouble();
        }
    }
}

}

BENCHMARK_CAPTURE(Measure, EmptyWindow, "empty")->Iterations(1);
BENCHMARK_CAPTURE(Measure, MenuAndLargestBoardAtRest, "rest")->Iterations(1);
BENCHMARK_CAPTURE(Measure, TwoHundredLevels, "levels")->Iterations(1);

int main(int argc, char** argv)
{
    const QStringList arguments(argv + 1, argv + argc);
    if (arguments.value(0) == "--probe" && arguments.value(1) != "levels") {
        // As the shipped program runs: the platform's own render loop and the disk cache.
        const QGuiApplication qt(argc, argv);
        RunProbe(arguments.value(1));
        return 0;
    }
    const support::TestEnvironment environment(argc, argv);
    if (arguments.value(0) == "--probe") {
        RunProbe(arguments.value(1));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
