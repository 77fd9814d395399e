/*
 * Decides at start-up whether story events are on and feeds their JSON to DetectiveStoriesParams.
 * Any standard exception on the way switches them off again, and the step still completes with
 * true.
 */
#include "modes/stories/DetectiveStoriesLoader.h"

#include "data/config/CommonGameConfig.h"
#include "modes/stories/DetectiveStoriesParams.h"

namespace modes {

using namespace platform;

DetectiveStoriesLoader::DetectiveStoriesLoader(const data::CommonGameConfig& config, DetectiveStoriesParams& params)
    : _config(config), _params(params)
{}

void DetectiveStoriesLoader::Execute()
{
    _params.Languages = {"English", "Russian"};
    try {
        LoadIfEnabled();
    } catch (const std::exception& error) {
        Log::Error("The story events are off, as their configuration is unreadable: {}", error.what());
        _params.Init(false);
    }
    // The main menu waits for this, whatever came of the reading.
    _params.DoLoaded();
    Complete(true);
}

void DetectiveStoriesLoader::LoadIfEnabled()
{
    // Local skips the platform switch and takes the built-in default text. Init(true) comes before
    // Load, so a throwing Load relies on Execute to call Init(false).
    const bool enabled = _params.Local || json::ReadForPlatform<bool>(_config.DetectiveStoriesEnabled());
    _params.Init(enabled);
    const auto& events = _config.DetectiveStoriesParamsAndroid;
    if (enabled)
        _params.Load(_params.Local ? events.Default() : events.Value());
}

}
