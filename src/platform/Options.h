#pragma once

#include <QSize>
#include <QStringList>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace platform {

/// A mistake on the command line, worded as one line for the user.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the command line asks for.
struct Options {
    /// Takes the arguments after the program's name and reads the files they name. Throws `UsageError`.
    static Options Parse(const QStringList& arguments);
    static std::string Help();

    std::filesystem::path DataFolder;
    /// What the remote configuration service answers: the text of a JSON object, or an address to fetch one from.
    std::string RemoteConfigJson;
    std::string RemoteConfigUrl;
    /// The text of a JSON object to lay over the packaged service settings.
    std::string ServicesJson;
    QSize WindowSize{540, 960};
    bool Offline = false;
    bool ShowHelp = false;
    bool ShowVersion = false;
};

}
