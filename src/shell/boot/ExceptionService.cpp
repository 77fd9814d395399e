/*
 * Forwards logged exceptions to analytics, with text and trace shortened.
 */
#include "shell/boot/ExceptionService.h"

#include <QString>

namespace shell {

using namespace platform;

namespace {

std::string Shortened(const std::string& text)
{
    constexpr int MostCharacters = 99;
    // Trimmed before the cut, so leading blanks do not use up the 99 characters.
    return QString::fromStdString(text).trimmed().left(MostCharacters).toStdString();
}

}

ExceptionService::ExceptionService(Lazy<contracts::IAnalyticsManager> analytics)
{
    Log::Info("--- Exception Service inited ---");
    // Analytics is lazy, so this service can be created before it.
    _listener = Log::MessageReceived.Subscribe([analytics](const LogMessage& message) {
        if (message.Type == LogType::Exception)
            analytics->game_critical_error(Shortened(message.Text), Shortened(message.Trace));
    });
}

}
