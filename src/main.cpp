/*
 * Turns the command line into a help text, a version line or a running game, and a standard
 * exception into a message on stderr and an exit status. To play, it locks the data folder, then
 * builds the Qt application and the platform services as locals and hands them to the game before
 * the event loop starts. Locals are destroyed in reverse order, so the game goes first and the
 * folder lock last.
 */
#include "platform/Assets.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/FramePump.h"
#include "platform/KeepAwake.h"
#include "platform/Random.h"
#include "platform/Scheduler.h"
#include "platform/SystemAudio.h"
#include "shell/boot/Application.h"
#include "shell/boot/GameInstallers.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLockFile>
#include <QRandomGenerator>

#include <cstdio>

namespace {

using namespace platform;

constexpr int UsageErrorStatus = 2;

void Print(const LogMessage& message, bool verbose)
{
    // Indexed by the numeric value of the message type, so the order here must follow that of
    // LogType.
    static constexpr const char* Labels[] = {"", "warning: ", "error: ", "exception: "};
    // Warnings are routine: without a server, every remote key is reported as not found.
    if (message.Type < LogType::Error && !verbose)
        return;
    const auto line = fmt::format("{}{}{}{}\n", Labels[static_cast<int>(message.Type)], message.Text,
                                  message.Trace.empty() ? "" : " in ", message.Trace);
    std::fputs(line.c_str(), stderr);
}

/// Two programs on one folder would overwrite each other's progress.
std::unique_ptr<QLockFile> LockDataFolder(const std::filesystem::path& folder)
{
    // With an error code the call does not throw, so a bad folder is reported as a usage error. An
    // existing folder is no error.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw UsageError(fmt::format("cannot use {} as the data folder: {}", folder.string(), error.message()));
    auto lock = std::make_unique<QLockFile>(QString::fromStdString(folder / "lock"));
    // Zero keeps a lock from expiring by age, which a long game would otherwise outlive.
    lock->setStaleLockTime(0);
    if (!lock->tryLock() && lock->error() == QLockFile::LockFailedError)
        throw UsageError(fmt::format("the game is already running on {}", folder.string()));
    return lock;
}

int Play(Options& options, char** argv)
{
    const auto lock = LockDataFolder(options.DataFolder);

    // Qt sees only the program's name, as the other arguments are the game's own. It keeps a
    // reference to this variable, which must outlive it.
    int argc = 1;
    const QGuiApplication qt(argc, argv);
    QGuiApplication::setDesktopFileName(QString::fromStdString(Device::ApplicationId()));
    QGuiApplication::setWindowIcon(QIcon(QString::fromStdString(assets::ResourcePath("art/logo.svg"))));

    KeepScreenAwake();

    SystemDevice device(options.DataFolder, options.Offline);
    // Declared after the device, so it is destroyed before the device that its callback refers to.
    const auto printer = Log::MessageReceived.Subscribe(
        [&device](const LogMessage& message) { Print(message, device.IsDevelopmentBuild()); });
    SystemClock clock;
    Scheduler scheduler(clock);
    const FramePump pump(scheduler);
    Random random(QRandomGenerator::system()->generate64());
    SystemAudio audio;

    const shell::Application game({options, clock, random, device, audio, shell::InstallGame});
    return QGuiApplication::exec();
}

}

int main(int argc, char** argv)
{
    try {
        auto options = Options::Parse(QStringList(argv + 1, argv + argc));
        if (options.ShowHelp)
            fmt::print("{}", Options::Help());
        else if (options.ShowVersion)
            fmt::print("pondrel {}\n", Device::ApplicationVersion());
        else
            return Play(options, argv);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "pondrel: {}\n", error.what());
        // The cast gives null for any other exception, so usage errors exit with 2 and the rest
        // with EXIT_FAILURE.
        return dynamic_cast<const UsageError*>(&error) ? UsageErrorStatus : EXIT_FAILURE;
    }
}
