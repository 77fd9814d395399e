/*
 * Recomputes the tab flags from settings, language and save data; the cases tab needs both its
 * setting and a supported language.
 */
#include "shell/menus/BottomMenu.h"

#include "data/saves/ICommonSaveData.h"
#include "modes/cases/CasesParams.h"
#include "modes/daily/DailyChallengesParams.h"

namespace shell {

void BottomMenu::UpdateState()
{
    Set(_casesShown, _cases.Enabled() && _cases.IsAvailableByLanguage());
    Set(_dailyShown, _daily.IsChallengesEnabled);
    Set(_casesFirst, _common.StartSectionType() == contracts::StartSectionType::Cases);
}

}
