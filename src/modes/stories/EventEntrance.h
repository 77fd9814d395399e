#pragma once

#include "contracts/IAnalyticsManager.h"
#include "contracts/IMainMediator.h"
#include "data/saves/IDetectiveSaveData.h"
#include "modes/stories/DetectiveStoriesParams.h"

namespace modes {

/// The way into the event screen from a menu.
class EventEntrance {
public:
    EventEntrance(const DetectiveStoriesParams& params, data::IDetectiveSaveData& save,
                  contracts::IAnalyticsManager& analytics, contracts::IMainMediator& mediator)
        : _params(params), _save(save), _analytics(analytics), _mediator(mediator)
    {}

    /// Counts the visit, and replaces whichever menu is up. Without a current event it leads to the main menu.
    void GotoSceneDetectiveStories()
    {
        _mediator.CloseCases();
        const auto id = _params.CurrentEventId();
        if (!id) {
            _mediator.ShowMainMenu();
            return;
        }
        _save.IncreaseShowCountScreen();
        _analytics.ds_screen_open(*id);
        _mediator.CloseMainMenu();
        _mediator.ShowDetectiveStories();
    }

private:
    const DetectiveStoriesParams& _params;
    data::IDetectiveSaveData& _save;
    contracts::IAnalyticsManager& _analytics;
    contracts::IMainMediator& _mediator;
};

}
