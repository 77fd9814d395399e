/*
 * Times how long it takes to save a large document, with 500 and with 5000 passed levels.
 * `SaveAll` goes through the game's save service, while `BareWrite` puts the same text into the
 * database with a prepared statement. Both fill the document with `MakeLateGame` after the data
 * layer has started, and the gap between them is the cost of everything above SQLite.
 */
#include "data/DataLayer.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

using namespace data;

/// So many levels passed, a whole case season, and the largest board in play.
void MakeLateGame(SaveDataModel& document, std::int64_t levelsPassed)
{
    for (int level = 0; level < levelsPassed; ++level)
        document.passedLevels.push_back(fmt::format("no{:04}", level));
    const CasesStoreChapterData chapter{1, true, std::vector(5, CasesStoreLevelData{"cs0001", true})};
    document.casesData.Seasons.push_back({1, true, "cs0001", std::vector(6, chapter)});
    document.levelProgressData = LevelProgressData{"a", 3, std::vector(10, std::vector(25, 2))};
}

void SaveAll(benchmark::State& state)
{
    DataLayer game;
    game.Start();
    MakeLateGame(game.Document(), state.range(0));
    auto& service = game.Get<ISaveService>();
    for (auto _ : state) {
        // Turns the cell from 2 to 3 and back, so that consecutive saves differ.
        game.Document().levelProgressData->State[0][0] ^= 1;
        service.SaveAll();
    }
    state.counters["bytes"] = static_cast<double>(game.Document().ToText().size());
}

/// The floor for `SaveAll`: the same bytes into the same table, with nothing to serialise.
void BareWrite(benchmark::State& state)
{
    DataLayer game;
    game.Start();
    MakeLateGame(game.Document(), state.range(0));
    auto text = game.Document().ToText();
    // The text is taken first, then the game is stopped before a second connection opens its
    // database.
    game.Stop();

    sqlite3* database = nullptr;
    sqlite3_stmt* write = nullptr;
    sqlite3_open((game.Device.DataFolder() / "prefs.db").c_str(), &database);
    // This setting belongs to a connection, so it has to be made again on this one.
    sqlite3_exec(database, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(database, "UPDATE prefs SET value = ? WHERE key = 'save_data'", -1, &write, nullptr);
    for (auto _ : state) {
        // Flipping one bit changes the content and keeps the length.
        text[text.size() / 2] ^= 1;
        // SQLite does not copy the text here, so the buffer must stay alive and unchanged until
        // the step is done.
        sqlite3_bind_text(write, 1, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        if (sqlite3_step(write) != SQLITE_DONE)
            state.SkipWithError(sqlite3_errmsg(database));
        // A statement that has been stepped must be reset before it can be bound again.
        sqlite3_reset(write);
    }
    // The connection cannot close while a statement on it is still open.
    sqlite3_finalize(write);
    sqlite3_close(database);
}

void Medians(benchmark::internal::Benchmark* run)
{
    run->Arg(500)
        ->Arg(5000)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime()
        ->MinTime(0.1)
        ->Repetitions(9)
        ->ReportAggregatesOnly();
}

}

BENCHMARK(SaveAll)->Apply(Medians);
BENCHMARK(BareWrite)->Apply(Medians);
BENCHMARK_MAIN();
