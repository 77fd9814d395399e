#include "economy/EconomyInstaller.h"

namespace economy {

void InstallEconomy(platform::Container&) {}

}
