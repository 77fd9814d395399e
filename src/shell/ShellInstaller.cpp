#include "shell/ShellInstaller.h"

namespace shell {

void InstallShell(platform::Container&) {}

}
