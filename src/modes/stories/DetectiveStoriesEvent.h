/*
 * Holds the configuration of a story event and derives level numbers from it. Describe maps the
 * fields to their JSON keys, and the counting methods treat the event's levels as one run, split
 * among the pictures by parts.
 */
#pragma once

#include "contracts/IDetectiveStoriesParams.h"

#include <numeric>
#include <string>
#include <vector>

namespace modes {

/// One configured story event. Durations are in hours, and the lists go by picture.
struct DetectiveStoriesEvent {
    int PictureCount() const { return static_cast<int>(parts.size()); }
    // Expects a picture from 0 to PictureCount(), as the iterator is moved without a check. With
    // parts {6, 9, 12} it gives 0, 6 and 15 for the pictures, and 27 for index 3, which is
    // LevelCount().
    int LevelsBefore(int picture) const { return std::accumulate(parts.begin(), parts.begin() + picture, 0); }
    int LevelCount() const { return LevelsBefore(PictureCount()); }

    void Describe(auto& field)
    {
        field("id", id);
        field("event_id", event_id);
        field("enabled", enabled);
        field("day_activation", day_activation);
        field("duration", duration);
        field("end_phase_duration", end_phase_duration);
        field("prolongation", prolongation);
        field("prolongation_max_count", prolongation_max_count);
        field("prolongation_duration", prolongation_duration);
        field("parts", parts);
        field("parts_number", parts_number);
        field("images", images);
        field("rewards", rewards);
    }

    int id = 0;
    std::string event_id;
    bool enabled = false;
    int day_activation = 0;  ///< Whole days after the player's first session.
    int duration = 0;
    int end_phase_duration = 0;
    bool prolongation = false;
    int prolongation_max_count = 0;
    int prolongation_duration = 0;
    std::vector<int> parts;
    std::vector<int> parts_number;  ///< What the win screen calls each picture.
    std::vector<std::string> images;
    std::vector<contracts::DetectiveStoriesReward> rewards;
};

}
