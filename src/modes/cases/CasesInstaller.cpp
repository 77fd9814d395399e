/*
 * Registers the case mode: its params, which also answer to ICasesParams, its loader as a start-up
 * waiter, and three panels on separate layers.
 */
#include "modes/cases/CasesInstaller.h"

#include "framework/panels/UIPanels.h"
#include "modes/cases/CasesInfoPopup.h"
#include "modes/cases/CasesLoader.h"
#include "modes/cases/CasesParams.h"
#include "modes/cases/CasesScreen.h"
#include "modes/cases/CasesWinScreen.h"
#include "platform/Localization.h"

namespace modes {

void InstallCases(platform::Container& container)
{
    container.Bind<CasesParams>().As<contracts::ICasesParams>().Eager();
    container.Bind<CasesLoader>().As<framework::IWaiter>();

    using framework::Layer;
    // The panels are resolved on the spot, so UIPanels must be available before this call.
    auto& panels = container.Resolve<framework::UIPanels>();
    panels.Add<CasesScreen>("Modes", Layer::Screen);
    panels.Add<CasesWinScreen>("Modes", Layer::Result);
    panels.Add<CasesInfoPopup>("Modes", Layer::Prompt);
}

}
