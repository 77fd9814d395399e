#pragma once

#include "contracts/Enums.h"

#include <optional>
#include <string>

namespace contracts {

enum class DetectiveStoriesPictureStatus { Closed, Progress, Completed };

/// What the last part of a picture grants.
struct DetectiveStoriesReward {
    void Describe(auto& field)
    {
        field("booster_type", Type);
        field("amount", Amount);
    }

    BoosterType Type = {};
    int Amount = 0;
};

/// The timed story events and the choice of the current one.
class IDetectiveStoriesParams {
public:
    virtual ~IDetectiveStoriesParams() = default;

    virtual void ClearCurrentEvent() = 0;
    virtual void ResetUpdatedCurrentEvent() = 0;
    /// The event's name in analytics; empty for an unknown id.
    virtual std::string GetEventIdText(int id) const = 0;
    /// Over all events.
    virtual int GetCompletedLevels() const = 0;
    virtual int GetPictureIndexBySelectedLevelIndex() const = 0;
};

/// How far the current story event has been played, for whoever records a win in it.
class IDetectiveStoriesProgress {
public:
    virtual ~IDetectiveStoriesProgress() = default;

    virtual std::optional<int> CurrentEventId() const = 0;

    // These answer 0 when there is no current event.
    virtual int GetCountLevelsInPrevEvents() const = 0;
    /// The next level's index within the event.
    virtual int GetNextLevelNumber() const = 0;
    /// The next level's index in the stories section of the level map.
    virtual int GetNextLevelInMap() const = 0;
    virtual int GetCurrentPictureIndex() const = 0;

    // These throw for a picture that the current event does not have.
    virtual DetectiveStoriesPictureStatus GetPictureStatus(int picture) const = 0;
    /// Negative for a closed picture; it keeps growing after the picture is complete.
    virtual int GetOpenedLevelsForPicture(int picture) const = 0;
    virtual int GetLevelsInPicture(int picture) const = 0;
    virtual DetectiveStoriesReward GetReward(int picture) const = 0;

    /// The picture that was current when the last story level was won.
    int LastCompletedLevelPictureIndex = 0;
};

}
