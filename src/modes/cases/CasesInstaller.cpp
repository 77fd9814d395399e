#include "modes/cases/CasesInstaller.h"

#include "modes/cases/CasesLoader.h"
#include "modes/cases/CasesParams.h"
#include "platform/Localization.h"

namespace modes {

void InstallCases(platform::Container& container)
{
    container.Bind<CasesParams>().As<contracts::ICasesParams>().Eager();
    container.Bind<CasesLoader>().As<framework::IWaiter>();
}

}
