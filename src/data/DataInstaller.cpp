#include "data/DataInstaller.h"

namespace data {

void InstallData(platform::Container&) {}

}
