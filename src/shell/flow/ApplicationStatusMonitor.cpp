/*
 * Sends a player who has been away long enough back to the main menu, tries an advert on resuming
 * and saves on quitting. Focus and pause signals both feed OnStateChanged, which notes the time of
 * leaving and measures the absence on return.
 */
#include "shell/flow/ApplicationStatusMonitor.h"

#include "data/config/CommonGameConfig.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/ISaveService.h"
#include "framework/stage/ScreenNavigationService.h"
#include "platform/Clock.h"
#include "platform/LifeCycle.h"
#include "platform/Scenes.h"

namespace shell {

using framework::ScreenNavigationService;

ApplicationStatusMonitor::ApplicationStatusMonitor(const platform::LifeCycle& lifeCycle, const platform::Clock& clock,
                                                   const platform::Scenes& scenes, const data::CommonGameConfig& config,
                                                   data::ISaveService& saves, const data::ICommonSaveData& common,
                                                   contracts::IMainMediator& mediator, SoftLaunchAdvert& advert)
    : _clock(clock), _scenes(scenes), _config(config), _common(common), _mediator(mediator)
{
    _scope.Listen(lifeCycle.FocusChanged, [this](bool focused) { OnStateChanged(!focused); });
    _scope.Listen(lifeCycle.PauseChanged, [this, &advert](bool paused) {
        OnStateChanged(paused);
        // Tried on the pause signal alone, so that regaining focus does not try it a second time.
        if (!paused)
            advert.TryShow();
    });
    _scope.Listen(lifeCycle.Quitting, [this, &saves] {
        if (_common.Inited())
            saves.SaveAll();
    });
}

void ApplicationStatusMonitor::OnStateChanged(bool paused)
{
    // A setting of 0 turns the return to the menu off.
    if (!_common.TutorialsFinished() || _config.ForceStartScreenAfterPause() == 0)
        return;
    if (paused) {
        // With focus lost at 100 and the pause at 101, 100 stays.
        _leftAt = _leftAt.value_or(_clock.Elapsed());
        return;
    }
    // Emptied at once, so the second signal of the same return finds nothing to measure.
    const auto leftAt = std::exchange(_leftAt, std::nullopt);
    if (leftAt && _clock.Elapsed() - *leftAt >= _config.PauseStartScreenOpenTimeout() && AllowedChangeScene())
        _mediator.GoToMainMenu();
}

bool ApplicationStatusMonitor::AllowedChangeScene() const
{
    const auto& scene = _scenes.ActiveScene();
    return scene != ScreenNavigationService::MainMenuSceneName &&
           scene != ScreenNavigationService::SplashScreenSceneName;
}

}
