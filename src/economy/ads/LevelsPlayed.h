#pragma once

#include "platform/Container.h"

namespace contracts {
class ICasesParams;
}

namespace data {
class ICasesSaveData;
class ICommonSaveData;
class IProgressSaveData;
}

namespace economy {

/// Spares a new player adverts for the first levels.
class LevelsPlayed {
public:
    LevelsPlayed(data::ICommonSaveData& common, data::IProgressSaveData& progress, data::ICasesSaveData& cases,
                 platform::Lazy<contracts::ICasesParams> casesParams)
        : _common(common), _progress(progress), _cases(cases), _casesParams(casesParams)
    {}

    /// Levels of the map or of the current case season count. A story event has no minimum.
    bool Reach(int minimum) const;
    int OnMap() const;

private:
    data::ICommonSaveData& _common;
    data::IProgressSaveData& _progress;
    data::ICasesSaveData& _cases;
    platform::Lazy<contracts::ICasesParams> _casesParams;
};

}
