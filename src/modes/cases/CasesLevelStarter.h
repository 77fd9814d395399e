/*
 * Declares the step between choosing a level and playing it. It works on references to the params
 * and saves, which must outlive it.
 */
#pragma once

#include "platform/Container.h"
#include "platform/Scope.h"

namespace contracts {
class IAdManager;
class IMainMediator;
}

namespace data {
class ICasesSaveData;
class ICommonSaveData;
class ILevelMapWrapper;
}

namespace modes {

class CasesParams;

/// Hands a level of the current chapter over to the puzzle.
class CasesLevelStarter {
public:
    CasesLevelStarter(CasesParams& params, data::ICasesSaveData& cases, data::ICommonSaveData& common,
                      const data::ILevelMapWrapper& map, platform::Lazy<contracts::IAdManager> ads,
                      platform::Lazy<contracts::IMainMediator> mediator)
        : _params(params), _cases(cases), _common(common), _map(map), _ads(ads), _mediator(mediator)
    {}

    // Takes no season or chapter: both are read from CasesParams, so they must be set before the
    // call. The puzzle starts later, from the advert's callback, not before this returns.
    void PlayLevel(const std::string& levelId);

private:
    CasesParams& _params;
    data::ICasesSaveData& _cases;
    data::ICommonSaveData& _common;
    const data::ILevelMapWrapper& _map;
    platform::Lazy<contracts::IAdManager> _ads;
    platform::Lazy<contracts::IMainMediator> _mediator;
    platform::Scope _scope;
};

}
