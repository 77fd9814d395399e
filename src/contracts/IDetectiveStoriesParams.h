#pragma once

namespace contracts {

/// The timed story events and the choice of the current one.
class IDetectiveStoriesParams {
public:
    virtual ~IDetectiveStoriesParams() = default;

    virtual void ClearCurrentEvent() = 0;
    virtual void ResetUpdatedCurrentEvent() = 0;
};

}
