#include "shell/boot/GameStarter.h"

#include "data/saves/ICommonSaveData.h"

namespace shell {

void GameStarter::Initialize()
{
    if (!_common.TutorialsFinished())
        _mediator.StartLevel("main");
    else
        _mediator.ShowMainMenu();
}

}
