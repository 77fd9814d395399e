/*
 * Sends the events of the modes beside the ordinary levels: story events, case seasons and block
 * puzzle runs. Most methods are a single step that joins an event id or the current season with
 * counters from _facts and hands the result to SendEvent. The counters are only read here, so a
 * showing or a run is included in its own count only if the caller has raised the saved value
 * beforehand.
 */
#include "services/analytics/catalogue/AnalyticsManager.h"

#include "contracts/IBlockPuzzleUserData.h"
#include "data/saves/IDetectiveSaveData.h"

namespace services {

using enum AnalyticsType;

namespace {

// Wraps a counter as a group, so that it can be joined to the event id with +.
EventParameters Shown(int count)
{
    return {{"show_count", count}};
}

}

// The common beginning of the block puzzle start and completion events. These reuse the event
// names of ordinary levels, and the fixed level_type tells them apart, as there is no level id to
// derive a type from. level_order is the plain progress in both, with nothing added at the start.
EventParameters AnalyticsManager::MiniGameRun() const
{
    return {
        {"level_type", "tessaly"}, {"level_number", _facts.GetLevelNumber()}, {"level_order", _facts.TotalProgress()}};
}

void AnalyticsManager::ds_start_new_event(int id)
{
    // The id goes out as a plain number here and in the other phase events, whereas the popup and
    // screen events send the text that StoryEvent looks up for it.
    SendEvent("event_start", {{"event_id", id}});
}

void AnalyticsManager::ds_main_phase_finished(int id)
{
    SendEvent("event_expired", {{"event_id", id}});
}

void AnalyticsManager::ds_end_phase_started(int id)
{
    SendEvent("event_fin_started", {{"event_id", id}});
}

void AnalyticsManager::ds_end_phase_finished(int id)
{
    SendEvent("event_fin_end", {{"event_id", id}});
}

// Showing, transition and close read the same saved counter, so the three events of one showing
// match as long as the counter is not raised between them.
void AnalyticsManager::ds_start_popup_show(int id)
{
    SendEvent("event_start_popup_show",
              _facts.StoryEvent(id) + Shown(_facts.Detective().ShowCountStartPopup()) + _facts.LevelCounts());
}

void AnalyticsManager::ds_start_popup_step(int id, int stepId)
{
    SendEvent("event_start_popup_step", _facts.StoryEvent(id) + With{{"step_id", stepId}});
}

void AnalyticsManager::ds_start_popup_transition(int id)
{
    SendEvent("event_start_popup_transition", _facts.StoryEvent(id) + Shown(_facts.Detective().ShowCountStartPopup()));
}

void AnalyticsManager::ds_start_popup_close(int id)
{
    SendEvent("event_start_popup_close", _facts.StoryEvent(id) + Shown(_facts.Detective().ShowCountStartPopup()));
}

// The add-time popup has a counter of its own, separate from that of the start popup, and its
// three events share it.
void AnalyticsManager::ds_add_time_popup_show(int id)
{
    SendEvent("event_addtime_popup_show", _facts.StoryEvent(id) + Shown(_facts.Detective().ShowCountAddTimePopup()));
}

void AnalyticsManager::ds_add_time_popup_click(int id)
{
    SendEvent("event_addtime_popup_click", _facts.StoryEvent(id) + Shown(_facts.Detective().ShowCountAddTimePopup()));
}

void AnalyticsManager::ds_add_time_popup_close(int id)
{
    SendEvent("event_addtime_popup_close", _facts.StoryEvent(id) + Shown(_facts.Detective().ShowCountAddTimePopup()));
}

void AnalyticsManager::ds_screen_open(int id)
{
    // Uses the counter of the screen, not of a popup, and adds the progress per difficulty; the
    // matching close event carries only the event id.
    SendEvent("event_screen_open",
              _facts.StoryEvent(id) + Shown(_facts.Detective().ShowCountScreen()) + _facts.LevelCounts());
}

void AnalyticsManager::ds_screen_close(int id)
{
    SendEvent("event_screen_close", _facts.StoryEvent(id));
}

void AnalyticsManager::ds_stage_finished(int id, int stageNumber)
{
    SendEvent("event_stage_finished", {{"event_id", id}, {"stage_number", stageNumber}});
}

void AnalyticsManager::ds_event_completed(int id)
{
    SendEvent("event_completed", {{"event_id", id}});
}

void AnalyticsManager::ds_extended(int id)
{
    SendEvent("event_continue", {{"event_id", id}});
}

void AnalyticsManager::ds_start_next_event(int id, int idFrom, const std::string& placement)
{
    // The two ids are both ints and stand side by side, so swapped arguments would still compile:
    // id becomes event_id and idFrom becomes event_id_from.
    SendEvent("event_start_next", {{"event_id", id}, {"event_id_from", idFrom}, {"placement", placement}});
}

// The chapter is whichever one is current at the call, so this has to be sent before the game
// moves on to the next chapter.
void AnalyticsManager::cases_chapter_completed()
{
    SendEvent("game_chapter_completed", _facts.CompletedChapter());
}

void AnalyticsManager::cases_levels_completed_cum()
{
    // No season is passed, so the count covers the current season alone and not the seasons before
    // it.
    SendEvent("cases_levels_completed_cum", {{"levels_count", _facts.CompletedCaseLevels()}});
}

void AnalyticsManager::cases_start_popup_show()
{
    SendEvent("cases_start_popup_show", _facts.SeasonStartPopup());
}

void AnalyticsManager::cases_start_popup_transition()
{
    SendEvent("cases_start_popup_transition", _facts.SeasonStartPopup());
}

void AnalyticsManager::cases_start_popup_close()
{
    SendEvent("cases_start_popup_close", _facts.SeasonStartPopup());
}

void AnalyticsManager::cases_screen_open()
{
    SendEvent("cases_screen_open", _facts.Season() + _facts.LevelCounts());
}

void AnalyticsManager::cases_story_start(const std::string& levelId)
{
    SendEvent("cases_story_start", _facts.CaseStory(levelId));
}

void AnalyticsManager::cases_story_complete(const std::string& levelId)
{
    // The event name ends in "completed" while the method says "complete"; the parameters are the
    // same as at the start of the story.
    SendEvent("cases_story_completed", _facts.CaseStory(levelId));
}

void AnalyticsManager::cases_offer_popup(const std::string& action)
{
    SendEvent("cases_offer_popup", {{"action", action}}, UA);
}

void AnalyticsManager::block_puzzle_game_start_level()
{
    // One is added because the run being started is not among the finished ones yet: after 4
    // finished runs this sends 5.
    SendEvent("game_start_level", MiniGameRun() + With{{"keys", _facts.MiniGame().Keys()}} + _facts.OpenChapter() +
                                      With{{"zerur_doku_current", _facts.MiniGame().AttemptsFinishedTotal() + 1}});
}

void AnalyticsManager::block_puzzle_game_complete_level(int keysGained, int time)
{
    // Here the finished count is sent unchanged, so it matches the number sent at the start only
    // if this run has already been counted as finished.
    SendEvent("game_complete_level", MiniGameRun() + With{{"keys_gained", keysGained}, {"time", time}} +
                                         _facts.OpenChapter() +
                                         With{{"zerur_doku_current", _facts.MiniGame().AttemptsFinishedTotal()}});
}

void AnalyticsManager::block_puzzle_tutorial_complete_step(const std::string& stepName)
{
    SendEvent("tutorial_complete_step", {{"type", "tessaly"}, {"step_name", stepName}});
}

}
