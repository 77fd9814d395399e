/*
 * Turns the command line into an `Options` value and rejects bad input with a `UsageError`.
 * `Parse` lets Qt split the arguments, then checks the size and loads the JSON files they name, so
 * the result holds file contents rather than paths. An address for the remote configuration is
 * stored as it is and not fetched here.
 */
#include "platform/Options.h"

#include <QCommandLineParser>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

// Returns the file's text as it was written, not a re-serialised copy; parsing serves as a check.
std::string ReadJsonObject(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw UsageError(fmt::format("cannot read {}: {}", path.toStdString(), file.errorString().toStdString()));
    auto text = file.readAll().toStdString();
    // With exceptions off, malformed text parses to a discarded value, which is not an object, so
    // broken JSON and a valid array such as [1] end in the same error.
    if (!nlohmann::ordered_json::parse(text, nullptr, false).is_object())
        throw UsageError(fmt::format("{} does not hold a JSON object", path.toStdString()));
    return text;
}

QSize ParseSize(const QString& text)
{
    constexpr int Smallest = 200;
    constexpr int Largest = 8192;
    const auto match = QRegularExpression(R"(^(\d+)x(\d+)$)").match(text);
    // Text that does not match leaves both captures empty, and a number too large for an int also
    // converts to 0, so both cases fall below the minimum: "540" gives 0 by 0 and is refused,
    // while "540x960" passes.
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (std::min(size.width(), size.height()) < Smallest || std::max(size.width(), size.height()) > Largest)
        throw UsageError(
            fmt::format("--size takes WxH, each from {} to {}, not \"{}\"", Smallest, Largest, text.toStdString()));
    return size;
}

std::filesystem::path DefaultDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/pondrel";
}

}

Options Options::Parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    for (const auto* name : {"data-dir", "remote-config", "services", "size"})
        parser.addOption({name, "", "value"});
    for (const auto* name : {"offline", "help", "version"})
        parser.addOption(QCommandLineOption(name));
    // `parse` takes the program's name as its first element and, unlike `process`, reports errors
    // by returning false instead of ending the program.
    if (!parser.parse(QStringList{"pondrel"} + arguments))
        throw UsageError(parser.errorText().toStdString());
    if (!parser.positionalArguments().isEmpty())
        throw UsageError(fmt::format("Unexpected argument '{}'.", parser.positionalArguments().first().toStdString()));

    Options options;
    options.Offline = parser.isSet("offline");
    options.ShowHelp = parser.isSet("help");
    options.ShowVersion = parser.isSet("version");
    options.DataFolder = DefaultDataFolder();
    if (parser.isSet("data-dir"))
        options.DataFolder = parser.value("data-dir").toStdString();
    if (parser.isSet("size"))
        options.WindowSize = ParseSize(parser.value("size"));
    if (parser.isSet("services"))
        options.ServicesJson = ReadJsonObject(parser.value("services"));
    // An option that was not given has an empty value, which matches neither prefix and then fails
    // `isSet`, so both fields stay empty.
    if (const auto source = parser.value("remote-config");
        source.startsWith("http://") || source.startsWith("https://"))
        options.RemoteConfigUrl = source.toStdString();
    else if (parser.isSet("remote-config"))
        options.RemoteConfigJson = ReadJsonObject(source);
    return options;
}

std::string Options::Help()
{
    return R"(Usage: pondrel [options]
Logic-grid puzzles and detective stories.

  --data-dir DIR            where progress is kept (default: ~/.local/share/pondrel)
  --remote-config FILE|URL  a JSON object of values for the remote configuration service to answer
  --services FILE           a JSON object of addresses, keys and stand-in settings
  --size WxH                the window's size (default: 540x960)
  --offline                 behave as if there were no network
  --help                    show this text
  --version                 show the version
)";
}

}
