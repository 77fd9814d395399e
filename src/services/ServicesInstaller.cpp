#include "services/ServicesInstaller.h"

namespace services {

void InstallServices(platform::Container&) {}

}
