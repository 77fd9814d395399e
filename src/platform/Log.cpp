/*
 * Turns log calls and caught exceptions into messages and raises them to the listeners of
 * MessageReceived, in the caller's own call.
 */
#include "platform/Log.h"

#include <filesystem>

namespace platform {

void Log::CurrentException(std::source_location where)
{
    // A listener that throws while it reports must not start an endless chain of reports.
    static bool reporting = false;
    if (std::exchange(reporting, true))
        return;

    LogMessage message{LogType::Exception, "Unknown exception",
                       fmt::format("{}:{} {}", std::filesystem::path(where.file_name()).filename().string(),
                                   where.line(), where.function_name())};
    try {
        // Rethrows the exception being handled to learn its type, so this may only run inside a
        // catch block. One not derived from std::exception keeps the text "Unknown exception".
        throw;
    } catch (const std::exception& error) {
        message.Text = error.what();
    } catch (...) {
    }
    Guarded([&] { MessageReceived.Raise(message); });
    reporting = false;
}

void Log::Write(LogType type, fmt::string_view format, fmt::format_args args)
{
    MessageReceived.Raise({type, fmt::vformat(format, args), {}});
}

}
