#pragma once

#include "platform/Event.h"

#include <fmt/format.h>

#include <exception>
#include <source_location>
#include <string>

namespace platform {

enum class LogType { Info, Warning, Error, Exception };

struct LogMessage {
    LogType Type;
    std::string Text;
    std::string Trace;  ///< Where an exception was caught; empty for the other types.
};

/// The program's log. Listeners print it, report it or show it.
class Log {
public:
    static inline Event<const LogMessage&> MessageReceived;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogType::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogType::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogType::Error, format, fmt::make_format_args(args...));
    }

    /// Logs the exception that is being handled.
    static void CurrentException(std::source_location where = std::source_location::current());

private:
    static void Write(LogType type, fmt::string_view format, fmt::format_args args);
};

/// Runs `work` and logs what it throws, so that the game goes on. Returns whether it ran to its end.
template <class Work>
bool Guarded(Work&& work, std::source_location where = std::source_location::current())
{
    try {
        work();
        return true;
    } catch (...) {
        Log::CurrentException(where);
        return false;
    }
}

}
