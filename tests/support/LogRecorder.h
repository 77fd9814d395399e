/*
 * Subscribes to the log on construction and collects the messages in order, so that a test can
 * search them or filter them by type.
 */
#pragma once

#include "platform/Log.h"

#include <algorithm>

namespace support {

/// Keeps what is logged while it lives.
class LogRecorder {
public:
    bool Contains(std::string_view text) const
    {
        return std::ranges::any_of(Messages,
                                   [text](const auto& logged) { return logged.Text.find(text) != text.npos; });
    }

    std::vector<std::string> Texts(platform::LogType type) const
    {
        std::vector<std::string> texts;
        for (const auto& message : Messages) {
            if (message.Type == type)
                texts.push_back(message.Text);
        }
        return texts;
    }

    std::vector<platform::LogMessage> Messages;

private:
    // Declared after Messages, so the vector exists before the first message can arrive and is
    // destroyed only after this connection.
    platform::Connection _listener = platform::Log::MessageReceived.Subscribe(
        [this](const platform::LogMessage& message) { Messages.push_back(message); });
};

}
