#include "modes/cases/CasesLoader.h"

#include "data/config/CommonGameConfig.h"
#include "modes/cases/CasesParams.h"

namespace modes {

void CasesLoader::Execute()
{
    _params.InitLanguages({"English", "Russian"});
    try {
        if (_params.Local || platform::json::ReadForPlatform<bool>(_config.CasesEnabled()))
            _params.Load("Seasons", "Dialogues");
    } catch (const std::exception& error) {
        platform::Log::Error("The cases cannot be loaded: {}", error.what());
    }
    // The main menu waits for this, even when the mode is off or could not be read.
    if (!_params.Loaded())
        _params.DoLoaded();
    Complete(true);
}

}
