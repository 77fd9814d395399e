/*
 * Measures start-up by having the program launch itself again for each sample. `Measure` starts
 * the child with `--probe`, `main` sends the child to `RunProbe`, and the child answers with one
 * line on its standard output. That line is either a time the child took itself or a plain word,
 * in which case the parent uses its own clock, started before the launch.
 */
#include "shell/boot/CustomAppLoader.h"
#include "support/ReturningPlayer.h"
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <benchmark/benchmark.h>

#include <chrono>
#include <iostream>

namespace {

using Stopwatch = std::chrono::steady_clock;

double SecondsSince(Stopwatch::time_point start)
{
    return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

/// Runs in a process of its own, so that nothing is warm.
void RunProbe(const QString& probe)
{
    if (probe == "empty") {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nWindow { width: 540; height: 960; visible: true }", {});
        const std::unique_ptr<QObject> window(component.create());
        // Grabbing the window renders it at once, so the answer is not sent before a frame exists.
        qobject_cast<QQuickWindow*>(window.get())->grabWindow();
        std::cout << "done" << std::endl;
        return;
    }

    support::GameDriver game;
    // The save has to be in place before the game starts.
    if (probe == "steps")
        SeedReturningPlayer(game);
    game.Start();
    if (probe == "steps") {
        game.WaitUntil([&] { return game.Get<shell::SplashScreen>().SplashCompleted(); }, "the splash");
        // The clock starts only when the splash is over, so the figure covers just the wait that
        // remains for the loader.
        const auto start = Stopwatch::now();
        game.WaitUntil([&] { return game.Get<shell::CustomAppLoader>().IsDone(); }, "the loader");
        // `endl` flushes the line, which would otherwise sit in the buffer of the pipe while the
        // parent waits.
        std::cout << SecondsSince(start) << std::endl;
    } else {
        game.Get<framework::Stage>().Window().grabWindow();
        std::cout << "done" << std::endl;
    }
}

/// Takes the time the probe reports, else the time until it reports.
void Measure(benchmark::State& state, const QString& probe)
{
    for (auto _ : state) {
        QProcess child;
        const auto start = Stopwatch::now();
        child.start(QCoreApplication::applicationFilePath(), {"--probe", probe});
        if (!child.waitForReadyRead())
            state.SkipWithError("The probe gave no answer");
        // A word such as "done" converts to 0, which selects the parent's clock below; "0.85" is
        // taken as 0.85 seconds.
        const double reported = child.readLine().trimmed().toDouble();
        state.SetIterationTime(reported > 0 ? reported : SecondsSince(start));
        // The sample is already set, so the child's shutdown is not counted.
        child.waitForFinished();
    }
}

void Configure(benchmark::internal::Benchmark* measure)
{
    // Each iteration launches a process, so their number is fixed at ten.
    measure->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Measure, FirstFrameOfAnEmptyWindow, "empty")->Apply(Configure);
BENCHMARK_CAPTURE(Measure, FirstFrameOfTheGame, "game")->Apply(Configure);
BENCHMARK_CAPTURE(Measure, StepsAfterTheSplashWithTheMenu, "steps")->Apply(Configure);

}

int main(int argc, char** argv)
{
    const support::TestEnvironment environment(argc, argv);
    // Argument 0 is the program, so the flag is at 1 and the probe's name at 2. A child must
    // return here, or it would run the benchmarks and launch children of its own.
    if (const auto arguments = QCoreApplication::arguments(); arguments.value(1) == "--probe") {
        RunProbe(arguments.value(2));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
