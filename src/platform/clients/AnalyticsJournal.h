#pragma once

#include "platform/clients/EventParameters.h"

#include <filesystem>

namespace platform {

class Device;

/// Where the analytics stand-ins put what they receive: `analytics/<provider>.jsonl` in the data folder.
class AnalyticsJournal {
public:
    /// A file that outgrows this loses its older half.
    static constexpr std::uintmax_t MostBytes = 2 << 20;

    explicit AnalyticsJournal(const Device& device);

    /// A failing disk costs the line and nothing else.
    void Append(const std::string& provider, const std::string& event, const EventParameters& parameters);
    /// Part of deleting the player's data.
    void Erase();

private:
    std::filesystem::path _folder;
};

}
