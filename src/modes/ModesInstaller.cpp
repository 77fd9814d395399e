#include "modes/ModesInstaller.h"

namespace modes {

void InstallModes(platform::Container&) {}

}
