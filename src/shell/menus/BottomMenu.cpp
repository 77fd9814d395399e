#include "shell/menus/BottomMenu.h"

#include "data/saves/ICommonSaveData.h"

namespace shell {

void BottomMenu::UpdateState()
{
    Set(_casesFirst, _common.StartSectionType() == contracts::StartSectionType::Cases);
}

}
