/*
 * Keeps a single loader view up from a show signal until a hide signal or the time limit.
 */
#include "shell/prompts/LoaderBlocker.h"

#include "platform/Log.h"

namespace shell {

LoaderBlocker::LoaderBlocker(framework::Stage& stage, const platform::Signal<ShowLoaderRequest>& show,
                             const platform::Signal<HideLoaderRequest>& hide)
    : _stage(stage)
{
    platform::Log::Info("Init loader blocker LoaderBlocker");
    _scope.Listen(show, [this] { ShowRequest(); });
    _scope.Listen(hide, [this] { HideRequest(); });
}

void LoaderBlocker::ShowRequest()
{
    constexpr double MaxShowSeconds = 30;
    if (!_view)
        _view = _stage.Show("Shell/LoaderBlockerView", framework::Layer::Loader);
    // A repeated show restarts the limit: shown at 0 s and again at 20 s, the view goes at 50 s.
    _timeLimit.Clear();
    _timeLimit.After(MaxShowSeconds, [this] { HideRequest(); });
}

void LoaderBlocker::HideRequest()
{
    _timeLimit.Clear();
    _view = {};
}

}
