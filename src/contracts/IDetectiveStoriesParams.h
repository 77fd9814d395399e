#pragma once

#include <string>

namespace contracts {

/// The timed story events and the choice of the current one.
class IDetectiveStoriesParams {
public:
    virtual ~IDetectiveStoriesParams() = default;

    virtual void ClearCurrentEvent() = 0;
    virtual void ResetUpdatedCurrentEvent() = 0;

    /// The event's configured name for analytics; empty when there is no such event.
    virtual std::string GetEventIdText(int id) const = 0;
    virtual int GetPictureIndexBySelectedLevelIndex() const = 0;
    virtual int GetCompletedLevels() const = 0;
};

}
