#pragma once

#include "data/saves/ICommonSaveData.h"

namespace modes {

/// The switch of the daily challenges, and the day they are counted from.
class DailyChallengesParams {
public:
    explicit DailyChallengesParams(data::ICommonSaveData& common) : _common(common) {}

    /// Makes today the first day, unless there is one.
    void TryInitFirstDate()
    {
        if (_common.GetDailyChallengesData().FirstDate.Year() < 1900)
            _common.InitFirstDateDailyChallenges();
    }

    bool IsChallengesEnabled = false;

private:
    data::ICommonSaveData& _common;
};

}
