/*
 * Decides how the event card looks in the main menu: playable, locked by level, or hidden. Init
 * first steps the event's phases if that is still due in this session, then shows the event that
 * results. Extensions and next-event starts arrive as events raised on the params; their handlers
 * update the save and then refresh the card.
 */
#include "modes/stories/DetectiveStoriesSelectionMenu.h"

#include "contracts/IAnalyticsManager.h"
#include "contracts/IBlockPuzzleParams.h"
#include "data/saves/IDetectiveSaveData.h"
#include "modes/stories/DetectiveStoriesParams.h"

namespace modes {

DetectiveStoriesSelectionMenu::DetectiveStoriesSelectionMenu(DetectiveStoriesParams& params,
                                                             data::IDetectiveSaveData& save,
                                                             contracts::IAnalyticsManager& analytics,
                                                             const contracts::IBlockPuzzleParams& chapters)
    : _params(params), _save(save), _analytics(analytics), _chapters(chapters)
{
    _grants.Listen(_params.EventExtended, [this] { OnEventExtended(); });
    _grants.Listen(_params.NextEventStarted, [this] { OnNextEventStarted(); });
}

void DetectiveStoriesSelectionMenu::Init()
{
    Set(_besideChapters, _chapters.Enabled());
    if (_params.IsEnabled()) {
        // The flag lives in the params, so further Init calls, including those through
        // UpdateState, do not step the phases again until it is reset.
        if (!_params.IsUpdatedCurrentEvent())
            AdvancePhases();
        ShowCurrentEvent();
    } else if (_params.IsEnabledToShow()) {
        ShowLockContainer();
    } else {
        HidePanel();
    }
}

void DetectiveStoriesSelectionMenu::ShowLockContainer()
{
    ShowCurrentPicture();
    Set(_levelsToUnlock, _params.GetAvailableLevel());
    Set(_locked, true);
    Set(_showed, true);
}

void DetectiveStoriesSelectionMenu::AdvancePhases()
{
    // Reported before SetCurrentEventState, which can change the phase being asked about. A yes
    // from either question implies a current event, so its id can be read.
    if (_save.CurrentEventData().Id != 0) {
        if (_params.IsFinishedMainPhaseCurrentEvent())
            _analytics.ds_main_phase_finished(_params.CurrentEvent()->id);
        else if (_params.IsFinishedEndPhaseCurrentEvent())
            _analytics.ds_end_phase_finished(_params.CurrentEvent()->id);
    }
    _params.SetCurrentEventState();
    _params.StoreUpdatedCurrentEvent();
}

void DetectiveStoriesSelectionMenu::ShowCurrentEvent()
{
    // Stepping the phases or starting the next event can leave no current event; the card then
    // hides and its clock stops.
    if (!_params.CurrentEvent()) {
        HidePanel();
        return;
    }
    ShowCurrentPicture();
    _clock.UpdateEventTime();
    Set(_buttonTerm, _params.IsFinalPhaseCurrentEvent() ? "events/open" : "main_menu/play");
    Set(_locked, false);
    Set(_showed, true);
}

void DetectiveStoriesSelectionMenu::HidePanel()
{
    _clock.Stop();
    Set(_showed, false);
}

void DetectiveStoriesSelectionMenu::ShowCurrentPicture()
{
    // With no current event the card keeps the picture it had.
    if (_params.CurrentEvent())
        Set(_picture, DetectiveStoriesPicture::Of(_params, _params.GetCurrentPictureIndex()));
}

void DetectiveStoriesSelectionMenu::OnEventExtended()
{
    if (const auto id = _params.CurrentEventId())
        _save.ExtendEvent(*id);
    ShowCurrentEvent();
}

void DetectiveStoriesSelectionMenu::OnNextEventStarted()
{
    // The old event is closed while CurrentEventId still names it, because StartNextEvent can
    // change the current one.
    _save.CloseEvent(_params.CurrentEventId());
    _params.StartNextEvent();
    ShowCurrentEvent();
}

}
