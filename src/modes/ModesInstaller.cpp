#include "modes/ModesInstaller.h"

#include "modes/cases/CasesInstaller.h"

namespace modes {

void InstallModes(platform::Container& container)
{
    InstallCases(container);
}

}
