/*
 * Opens a level while the tutorials are unfinished, then cases if chosen and available in the
 * language, otherwise the main menu.
 */
#include "shell/boot/GameStarter.h"

#include "data/saves/ICommonSaveData.h"
#include "modes/cases/CasesParams.h"

namespace shell {

void GameStarter::Initialize()
{
    if (!_common.TutorialsFinished())
        _mediator.StartLevel("main");
    else if (_common.StartSectionType() == contracts::StartSectionType::Cases && _cases.IsAvailableByLanguage())
        _mediator.ShowCases();
    else
        _mediator.ShowMainMenu();
}

}
