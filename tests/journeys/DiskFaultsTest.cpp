/*
 * Checks that play goes on, and that no stored progress is lost, when the disk is full and later
 * read-only. The visible test only starts the disabled one as a child process in a mount namespace
 * of its own and judges it by its exit status. The child mounts a small tmpfs, fills it, empties
 * it, and then makes the game's folder read-only, winning a level in each bad state. The number of
 * levels won before the first fault is the base for each later check of progress.
 */
#include "data/saves/IProgressSaveData.h"
#include "journeys/OtherProcess.h"
#include "support/BoardPlayer.h"
#include "support/ReturningPlayer.h"

#include <QScopeGuard>
#include <QTemporaryDir>

#include <sys/mount.h>

namespace journeys {
namespace {

namespace fs = std::filesystem;

void WinALevel(support::GameDriver& game)
{
    support::WaitForLevel(game);
    support::SolveLevel(game);
    game.WaitFor("win/next_level", 40);
    game.Step(1.2);
}

// The log is searched from its start, so the result includes messages from earlier stages of the
// test.
int Logged(const support::GameDriver& game, std::string_view text)
{
    return static_cast<int>(std::ranges::count_if(
        game.Log.Messages, [text](const auto& message) { return message.Text.find(text) != text.npos; }));
}

void FillUp(const fs::path& file)
{
    std::ofstream filler(file, std::ios::binary);
    const std::string block(64 * 1024, 'x');
    // The flush makes a full disk show up at once instead of leaving the block in the stream's
    // buffer. With 64 KiB blocks, 8 MiB are used up after at most 128 rounds.
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
}

}

/// Plays on a disk of its own, in a mount namespace of its own, first filled up and then read-only.
TEST(Disks, DISABLED_PlayOnAFullAndAReadOnlyDisk)
{
    const fs::path data = qEnvironmentVariable("DISK_DATA").toStdString();
    ASSERT_EQ(mount("tmpfs", data.c_str(), "tmpfs", 0, "size=8m"), 0) << strerror(errno);
    support::GameDriver game;
    // The parent shows only what this prints.
    const auto errors = qScopeGuard([&game] {
        // The guard is declared after the game, so it runs while the log still exists, even when a
        // failed assertion returns early.
        for (const auto& message : game.Log.Messages) {
            if (message.Type == platform::LogType::Error)
                std::cerr << "error: " << message.Text << '\n';
        }
    });
    game.Device.Folder = data / "game";
    game.Options.DataFolder = game.Device.Folder;
    game.SetRemote("level_up_reward_android", {{"enabled", false}});
    support::StartAtMenu(game);
    support::PlayFromMenu(game);
    WinALevel(game);
    const int won = game.Get<data::IProgressSaveData>().TotalMapProgress();

    std::cerr << "filling the disk\n";
    FillUp(data / "filler");
    game.Tap("win/next_level");
    WinALevel(game);
    EXPECT_GT(Logged(game, "Cannot write"), 0) << "a full disk is logged";
    game.Tap("win/next_level");
    support::WaitForLevel(game);
    EXPECT_EQ(game.Get<data::IProgressSaveData>().TotalMapProgress(), won + 1);

    std::cerr << "emptying the disk\n";
    fs::remove(data / "filler");
    // The restart drops what was held in memory, so the progress checked next must have come from
    // the disk.
    game.Restart();
    support::WaitForMenu(game);
    EXPECT_EQ(game.Get<data::IProgressSaveData>().TotalMapProgress(), won + 1) << "what waited is written with room";

    // The game quits before the mounts change, since files it had open through the old mount would
    // stay writable.
    game.Quit();
    const auto folder = game.Device.Folder.string();
    ASSERT_EQ(mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr), 0) << strerror(errno);
    // Linux ignores MS_RDONLY on the call that creates a bind mount, so a second call has to set
    // it. Only this folder becomes read-only.
    ASSERT_EQ(mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0) << strerror(errno);
    std::cerr << "read-only\n";
    // Failures from the full disk may still be counted, so the later check asks for more than this
    // number, not just more than zero.
    const int failedWrites = Logged(game, "Cannot write");
    game.Start();
    support::WaitForMenu(game);
    EXPECT_EQ(game.Get<data::IProgressSaveData>().TotalMapProgress(), won + 1) << "a read-only disk is still read";
    support::PlayFromMenu(game);
    WinALevel(game);
    EXPECT_GT(Logged(game, "Cannot write"), failedWrites) << "a read-only disk is logged";
    game.Tap("win/next_level");
    support::WaitForLevel(game);
    game.Quit();

    // Unmounting fails with EBUSY while files there are open, so the game has to quit first.
    ASSERT_EQ(umount(folder.c_str()), 0) << strerror(errno);
    const auto stored = StoredSave::Read(game.Device.Folder / "prefs.db");
    EXPECT_EQ(stored.Integrity, "ok");
    // The win on the read-only disk could not be stored. If won was 1, the full-disk win made it
    // 2, and 2 is what remains.
    EXPECT_EQ(stored.Progress(), won + 1) << "nothing of what was there is lost";
}

TEST(Disks, AFullOrReadOnlyDiskIsLoggedAndPlayGoesOn)
{
    // Being root is not enough in some containers, so a trial run of unshare decides.
    if (geteuid() != 0 || system("unshare -m true 2>/dev/null") != 0)
        GTEST_SKIP() << "needs to mount a disk of its own";
    const QTemporaryDir temporary;
    const fs::path folder = temporary.path().toStdString();
    fs::create_directories(folder / "data");
    const auto log = folder / "game.log";
    const pid_t child = RunTestElsewhere("Disks.DISABLED_PlayOnAFullAndAReadOnlyDisk", log,
                                         {"DISK_DATA=" + (folder / "data").string()}, {"unshare", "-m"});
    ASSERT_GT(child, 0);
    int status = 0;
    waitpid(child, &status, 0);
    // WEXITSTATUS means something only after a normal exit, so WIFEXITED comes first. A child that
    // died from a signal fails here too.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << LastLines(log, 80);
}

}
