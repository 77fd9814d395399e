/*
 * Kills the running game at random moments and checks that each level shown as won is in the save
 * afterwards. The parent test seeds a data folder, then repeatedly starts the disabled test as a
 * child process, waits, sends SIGKILL and reads the stored save. The child plays random moves and
 * appends each new progress value to a notes file. Folder and notes file outlive the children, so
 * every round goes on where the last one ended, and the parent compares notes with save after each
 * kill.
 */
#include "contracts/IMainMediator.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/IProgressSaveData.h"
#include "framework/stage/Display.h"
#include "framework/stage/Stage.h"
#include "journeys/OtherProcess.h"
#include "platform/Localization.h"
#include "puzzle/session/GameState.h"
#include "support/ReturningPlayer.h"

#include <QQuickWindow>
#include <QTemporaryDir>

#include <csignal>

namespace journeys {
namespace {

namespace fs = std::filesystem;

/// Plays levels from the menu, wins them, and wanders a little on the way. It never deletes the player's data.
std::string PlayALittle(support::GameDriver& game, platform::Random& random)
{
    auto& window = game.Get<framework::Stage>().Window();
    // The upper bound is exclusive, so three results in twelve wait, minimise or go back. The
    // other nine fall through to purposeful play.
    switch (random.Range(0, 12)) {
    case 0:
        game.Step(random.Range(0.1F, 2.0F));
        return "wait";
    case 1:
        window.showMinimized();
        game.Step(random.Range(0.1F, 1.0F));
        window.showNormal();
        return "leave";
    case 2:
        game.Back();
        return "back";
    default:
        break;
    }
    auto controls = game.Controls();
    const auto isCell = [](const QQuickItem* item) { return item->property("cell").isValid(); };
    // A cell is wrong when it is checked but should not be, or should be checked and is not.
    // Tapping these one per call moves the level towards a win. Items without a cell yield a null
    // pointer and are passed over.
    const auto isWrong = [](const QQuickItem* item) {
        const auto* cell = item->property("cell").value<puzzle::Cell*>();
        return cell && cell->IsChecked() != (cell->RealState() == contracts::CellRealState::Checked);
    };
    if (const auto wrong = std::ranges::find_if(controls, isWrong); wrong != controls.end()) {
        game.TapAt(game.CentreOf(**wrong));
        return "mark";
    }
    if (game.Shows("win/next_level")) {
        game.Tap("win/next_level");
        return "next level";
    }
    // The menu may exist beneath another screen, so the test is whether it takes input.
    if (game.Get<framework::Stage>().GetDisplay().takesInput(game.Find("mainMenu"))) {
        const auto* difficulty = random.Range(0, 2) ? "easy" : "normal";
        support::PlayFromMenu(game, difficulty);
        return difficulty;
    }
    // In whichever language the player has picked.
    const auto& terms = game.Get<platform::Localization>();
    const QStringList deleting{terms.Text("settings/privacy_page/delete"),
                               terms.Text("settings/privacy_page/delete_confirm")};
    // No cell is wrong at this point, so a tap on one could only spoil the board.
    std::erase_if(controls, [&](const QQuickItem* item) {
        return isCell(item) || deleting.contains(item->property("text").toString());
    });
    std::string tapped = "nothing";
    if (!controls.empty()) {
        auto* control = controls[random.Range(0, static_cast<int>(controls.size()))];
        // The text is read before the tap, which may destroy the control.
        tapped = control->property("text").toString().toStdString();
        game.TapAt(game.CentreOf(*control));
    }
    game.Step(0.3);
    return "tap " + tapped;
}

// Reading ends at the end of the file or at the first text that is not a number. A file that does
// not exist yet gives an empty list, which is the case in the first round.
std::vector<int> Held(const fs::path& file)
{
    std::ifstream in(file);
    std::vector<int> held;
    for (int next = 0; in >> next;)
        held.push_back(next);
    return held;
}

}

/// Stands in for the player's device: it plays on the data folder it is given until it is killed, and notes in a file
/// of its own the progress the game has shown as done.
TEST(Kills, DISABLED_PlayUntilKilled)
{
    support::GameDriver game;
    game.Device.Folder = qEnvironmentVariable("KILLS_DATA").toStdString();
    game.Options.DataFolder = game.Device.Folder;
    game.SetRemote("level_up_reward_android", {{"enabled", false}});
    game.Start();
    // Every child appends to the same file, so notes of earlier rounds stay. Plain write calls
    // keep nothing in a buffer of the process, so a note once written survives SIGKILL.
    const int held =
        open(qEnvironmentVariable("KILLS_HELD").toLocal8Bit().constData(), O_WRONLY | O_APPEND | O_CREAT, 0644);
    ASSERT_GE(held, 0);
    platform::Random random(qEnvironmentVariableIntValue("KILLS_SEED"));
    // No progress equals -1, so the value the game starts with is noted too, even when it is 0.
    // The parent compares that first note with the save.
    int shown = -1;
    std::deque<std::string> moves;
    for (;;) {
        try {
            // Random play runs into waits that never succeed. Such an error is kept as a move for
            // the log, and going back leads out of the screen that caused it.
            moves.push_back(PlayALittle(game, random));
        } catch (const std::runtime_error& error) {
            moves.push_back(error.what());
            game.Back();
        }
        if (moves.size() > 8)
            moves.pop_front();
        // Progress read before the save data is ready could put a false first note in the file.
        if (!game.Get<data::ICommonSaveData>().Inited())
            continue;
        if (const int progress = game.Get<data::IProgressSaveData>().TotalMapProgress(); progress != shown) {
            shown = progress;
            std::cerr << "progress " << progress << " after " << testing::PrintToString(moves) << '\n';
            const auto line = std::to_string(progress) + '\n';
            ASSERT_EQ(write(held, line.data(), line.size()), std::ssize(line));
        }
    }
}

/// KILLS sets how many; KILLS_SEED varies where they land.
TEST(Kills, LoseAtMostTheLevelInFlight)
{
    // An unset variable reads as 0, which gives three kills.
    const int kills = std::max(3, qEnvironmentVariableIntValue("KILLS"));
    const int seed = qEnvironmentVariableIntValue("KILLS_SEED");
    const QTemporaryDir temporary;
    const fs::path folder = temporary.path().toStdString();
    const auto data = folder / "data";
    const auto held = folder / "held.txt";
    const auto log = folder / "game.log";
    {
        // The block closes the seeding game before the first child opens the same folder.
        support::GameDriver seeder;
        seeder.Device.Folder = data;
        support::SeedReturningPlayer(seeder);
    }

    platform::Random random(static_cast<std::uint64_t>(seed) + 1);
    int lost = 0;
    int stopsInFlight = 0;
    int stored = 0;
    for (int round = 1; round <= kills; ++round) {
        // Notes from this index on belong to the coming round.
        const auto shownBefore = Held(held).size();
        const pid_t child =
            RunTestElsewhere("Kills.DISABLED_PlayUntilKilled", log,
                             {"KILLS_DATA=" + data.string(), "KILLS_HELD=" + held.string(), "TMPDIR=" + folder.string(),
                              "KILLS_SEED=" + std::to_string(seed * 100'000 + round)});
        ASSERT_GT(child, 0);
        // The delay is 100 to 7999 milliseconds, so kills fall during start-up as well as in play.
        usleep(static_cast<useconds_t>(random.Range(100, 8000)) * 1000);
        int status = 0;
        // With WNOHANG, 0 means the child is still running. Any other result means it ended before
        // it was killed.
        ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "the game ended by itself:\n" << LastLines(log);
        kill(child, SIGKILL);
        // Waiting makes sure the process is gone before its database is read and the next child
        // uses the folder.
        waitpid(child, &status, 0);

        // The game began from what the last kill left, and its progress only grew.
        const auto shown = Held(held);
        // A child killed early may have noted nothing, and then there is nothing to compare.
        if (shown.size() > shownBefore) {
            // In the first round stored is still 0, so the seeded player has to start without
            // progress.
            ASSERT_EQ(shown[shownBefore], stored) << "after kill " << round << ":\n" << LastLines(log);
            ASSERT_TRUE(std::ranges::is_sorted(shown.begin() + static_cast<std::ptrdiff_t>(shownBefore), shown.end()))
                << "after kill " << round << ":\n"
                << LastLines(log);
        }
        // If this round added no note, the last one of an earlier round still counts.
        const int lastShown = shown.empty() ? 0 : shown.back();

        StoredSave save;
        ASSERT_NO_THROW(save = StoredSave::Read(data / "prefs.db")) << "after kill " << round;
        ASSERT_EQ(save.Integrity, "ok") << "after kill " << round;
        ASSERT_TRUE(save.HasDocument) << "after kill " << round;
        ASSERT_FALSE(save.SetAside) << "after kill " << round << ":\n" << LastLines(log);
        stored = save.Progress();
        lost = std::max(lost, lastShown - stored);
        stopsInFlight += stored > lastShown;
        // After a last note of 5, a stored 4 would be a lost win and 7 would be two wins never
        // shown. Only 5 and 6 pass, and 6 is counted as a stop in flight.
        ASSERT_GE(stored, lastShown) << "after kill " << round << ":\n" << LastLines(log);
        ASSERT_LE(stored, lastShown + 1) << "only the level in flight may be stored unseen";
    }
    std::cout << kills << " kills; " << stored << " levels won; " << stopsInFlight
              << " kills between a win's save and its showing\n";
    EXPECT_EQ(lost, 0);
}

}
