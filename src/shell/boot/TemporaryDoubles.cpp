/*
 * Leaves the container as it was, since the install function binds nothing.
 */
#include "shell/boot/TemporaryDoubles.h"

#include "contracts/IBlockPuzzleParams.h"
#include "contracts/ICasesParams.h"
#include "platform/Container.h"

namespace shell {

using namespace contracts;

namespace {

}

void InstallTemporaryDoubles(platform::Container& container)
{
}

}
