#pragma once

#include "contracts/IMainMediator.h"
#include "platform/Container.h"

namespace data {
class ICommonSaveData;
}

namespace modes {
class CasesParams;
}

namespace shell {

class ApplicationStatusMonitor;

/// Opens the first screen of the main menu's scene.
class GameStarter final : public platform::IInitializable {
public:
    /// Asking for the monitor is what starts it.
    GameStarter(contracts::IMainMediator& mediator, const data::ICommonSaveData& common,
                const modes::CasesParams& cases, ApplicationStatusMonitor&)
        : _mediator(mediator), _common(common), _cases(cases)
    {}

    void Initialize() override;

private:
    contracts::IMainMediator& _mediator;
    const data::ICommonSaveData& _common;
    const modes::CasesParams& _cases;
};

}
