#pragma once

#include "contracts/Enums.h"

namespace contracts {

/// The current story event, as a won level advances it.
class IStoryEventProgress {
public:
    struct PictureReward {
        BoosterType Booster = {};
        int Amount = 0;
    };

    virtual ~IStoryEventProgress() = default;

    virtual int CurrentEventId() const = 0;
    virtual int GetCountLevelsInPrevEvents() const = 0;
    virtual int GetCurrentPictureIndex() const = 0;
    virtual void SetLastCompletedLevelPictureIndex(int picture) = 0;
    /// Each throws for a picture that the event lacks.
    virtual int GetOpenedLevelsForPicture(int picture) const = 0;
    virtual int GetLevelsInPicture(int picture) const = 0;
    virtual PictureReward GetPictureReward(int picture) const = 0;
};

}
