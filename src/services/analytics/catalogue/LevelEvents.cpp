/*
 * Sends the events around a level: its start, completion, failure, skip and saving, and the
 * popups, rewards and boosters that go with it. The methods join their arguments with groups from
 * _facts, in the order the parameters should have, and pass the result to SendEvent. Level numbers
 * come from the current selection while level types come from the id passed in, so a caller has to
 * report while that level is still selected. Progress matters too: a start sends the total plus
 * one and a completion sends the total as it is, so the two orders agree only if progress has
 * risen by one in between.
 */
#include "services/analytics/catalogue/AnalyticsManager.h"

#include "contracts/IBlockPuzzleUserData.h"
#include "data/levels/ILevelMapWrapper.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/Records.h"

namespace services {

using namespace contracts;
using namespace platform;
using enum AnalyticsType;
using std::to_string;

void AnalyticsManager::game_start_level(const LevelData& levelData, const std::string& placement)
{
    const auto& levelId = levelData.Id;
    // The literal is split in two so that the sequence parameters land between the theme and the
    // tutorial flag, as joining keeps the order. level_order adds one because the level being
    // started is not yet part of the progress: 7 levels done gives 8.
    auto parameters = With{{"level_number", _facts.GetLevelNumber()},
                           {"level_order", data::SaturatingAdd(_facts.TotalProgress(), 1)},
                           {"sublevel_id", _facts.GetSubLevelId()},
                           {"level_type", _facts.GetLevelType(levelId)},
                           {"level_theme", levelData.NarrativeKey}} +
                      _facts.Sequence() +
                      With{{"is_tutorial_level", TextOf(_facts.Map().IsTutorial(levelId))},
                           {"clue", _facts.GetCluesCount(levelData)},
                           {"extra_clue", _facts.GetExtraCluesCount(levelId)},
                           {"placement", placement}};
    // Chapter mode adds the keys, the open chapter and the number of finished attempts, which
    // other levels leave out altogether instead of sending as zero.
    if (_facts.InChapterMode()) {
        parameters = parameters + With{{"keys", _facts.MiniGame().Keys()}} + _facts.OpenChapter() +
                     With{{"zerur_doku_total", _facts.MiniGame().AttemptsFinishedTotal()}};
    }
    // Either of these groups can be empty and then adds nothing, so no condition is needed here.
    SendEvent("game_start_level", parameters + _facts.Coins() + _facts.CaseLevel(levelId));
}

// Reports a finished or skipped level. The two differ only in the reason, so a skipped level also
// reaches the milestone events at the end.
void AnalyticsManager::game_complete_level(const std::string& levelId, bool skip)
{
    // level_order is the progress as it stands, without the one added at the start, so progress
    // should already include this level when the method is called.
    const With result{{"level_number", _facts.GetLevelNumber()},
                      {"level_order", _facts.TotalProgress()},
                      {"sublevel_id", _facts.GetSubLevelId()},
                      {"level_type", _facts.GetLevelType(levelId)},
                      {"reason", skip ? "skip" : "complete"}};
    const With effort{{"revive_count", to_string(_facts.GetReviveCount(levelId))},
                      {"attempts_count", _facts.GetAttempts(levelId)}};
    const With boosters{{"number_of_boosters", to_string(_facts.GetBoostersUsed(levelId))}};
    auto parameters = result + effort + _facts.Sequence() + boosters + _facts.CaseLevel(levelId);
    if (_facts.InChapterMode()) {
        const With runs{{"zerur_doku_total", _facts.MiniGame().AttemptsFinishedTotal()}};
        parameters = parameters + runs + _facts.OpenChapter();
    }
    SendEvent("game_complete_level", parameters);

    // What follows concerns only Normal levels, which the milestone names call medium. The
    // difficulty is settled first because the index is then looked up among the Normal levels.
    if (_facts.Map().GetLevelDifficulty(levelId) != Difficulty::Normal)
        return;
    // Only the first and the fifth level are milestones: index 0 sends level_1_medium_finished and
    // index 4 sends level_5_medium_finished. This goes out in addition to the completion event,
    // through SendDirectly and without parameters.
    if (const int index = _facts.Map().GetLevelIndex(Difficulty::Normal, levelId, true); index == 0 || index == 4)
        SendDirectly(fmt::format("level_{}_medium_finished", index + 1));
}

// Pairs the level just completed with the one that opens next. Both start from the same selected
// index, so index 4 usually gives "5" as completed and "6" as open; NextOpenLevel handles the end
// of the map.
void AnalyticsManager::game_save_progress(const std::string& levelId)
{
    SendEvent("game_save_progress", With{{"level_type", _facts.GetLevelType(levelId)},
                                         {"level_complete_number", _facts.GetLevelNumber()},
                                         {"level_cmplt_sublvlid", _facts.GetSubLevelId()}} +
                                        _facts.NextOpenLevel(levelId));
}

void AnalyticsManager::skip_level(const std::string& levelId, const std::string& place, LevelSkipMode levelSkipMode)
{
    // A mode of None means nothing was skipped, so no event is sent.
    if (levelSkipMode == LevelSkipMode::None)
        return;
    SendEvent("skip_level", With{{"level_number", _facts.GetLevelNumber()},
                                 {"level_type", _facts.GetLevelType(levelId)},
                                 {"type", NameOf(levelSkipMode)},
                                 {"placement", place},
                                 {"attempt", _facts.GetAttempts(levelId)}} +
                                _facts.CaseLevel(levelId));
}

void AnalyticsManager::game_fail_level(const std::string& levelId, int correctAnswers, int incorrectAnswers,
                                       const std::string& failReason)
{
    const auto restarts = _facts.Common().LevelRestarts();
    // The stored restart count is sent as it is, without the one that GetAttempts adds, and a
    // record of another level counts as 1. A record of 2 for this level thus gives "2".
    SendEvent("game_fail_level", With{{"level_number", _facts.GetLevelNumber()},
                                      {"level_type", _facts.GetLevelType(levelId)},
                                      {"sublevel_id", _facts.GetSubLevelId()},
                                      {"attempts_count", to_string(restarts.LevelId == levelId ? restarts.Count : 1)},
                                      {"correct_answers", to_string(correctAnswers)},
                                      {"incorrect_answers", to_string(incorrectAnswers)}} +
                                     _facts.Sequence() + With{{"fail_reason", failReason}} + _facts.CaseLevel(levelId));
}

void AnalyticsManager::tutorial_complete_step(const std::string& stepName)
{
    SendEvent("tutorial_complete_step", With{{"type", "general"}} + _facts.Position() + With{{"step_name", stepName}});
}

void AnalyticsManager::offer_show_popup(const std::string& popupName)
{
    SendEvent("offer_show_popup", _facts.Position() + With{{"popup_name", popupName}});
}

void AnalyticsManager::offer_action_popup(const std::string& popupName, const std::string& action)
{
    SendEvent("offer_action_popup", _facts.Position() + With{{"popup_name", popupName}, {"action", action}});
}

void AnalyticsManager::tap_to_get_booster(BoosterType boosterType)
{
    const bool reveals = boosterType == BoosterType::RevealCell;
    // Only RevealCell and ClearMistakes have a name in this event. Another type throws before
    // anything is sent, so callers have to filter the boosters they report.
    if (!reveals && boosterType != BoosterType::ClearMistakes)
        throw std::out_of_range("The argument 'booster_type' is out of range");
    SendEvent("tap_to_get_booster", _facts.Position() + With{{"booster_name", reveals ? "booster_1" : "booster_2"}});
}

// The event has a different name from the method, so a search for one will not find the other. The
// same holds for the collect and decline events below, which share the pack parameters and the UA
// target.
void AnalyticsManager::win_screen_level_up_reward_appear(const std::string& levelId, int packId)
{
    SendEvent("level_up_screen_appear", _facts.RewardPack(levelId, packId), UA);
}

void AnalyticsManager::win_screen_level_up_reward_collect(const std::string& levelId, int packId, bool reward)
{
    // int{reward} passes the flag as the number 1 or 0 instead of as a bool.
    SendEvent("level_up_collect", _facts.RewardPack(levelId, packId) + With{{"reward", int{reward}}}, UA);
}

void AnalyticsManager::win_screen_level_up_reward_decline(const std::string& levelId, int packId, bool reward)
{
    SendEvent("level_up_no_thanks", _facts.RewardPack(levelId, packId) + With{{"reward", int{reward}}}, UA);
}

void AnalyticsManager::level_validation_clue_activate(const std::string& lvl, int clueNum, bool automatic)
{
    // A plain braced list is enough where nothing is joined; With is needed elsewhere because
    // braces alone cannot be an operand of +.
    SendEvent("clue_complete",
              {{"lvl", lvl}, {"clue_number", to_string(clueNum)}, {"activation_type", automatic ? "auto" : "manual"}});
}

void AnalyticsManager::booster_click(BoosterType boosterType, const std::string& action, const std::string& levelId)
{
    // These names have no underscore, unlike the "booster_1" and "booster_2" of
    // tap_to_get_booster, so the two events cannot share one table as they stand. A type missing
    // here is sent as an empty name and does not throw.
    const OrderedMap<BoosterType, std::string> names{{BoosterType::ClearMistakes, "booster2"},
                                                     {BoosterType::RevealCell, "booster1"},
                                                     {BoosterType::ReviveLevel, "revive_level"},
                                                     {BoosterType::Skip, "skip"}};
    SendEvent("booster_click", {{"booster_type", names.value_or(boosterType, "")},
                                {"action", action},
                                {"level_type", _facts.GetLevelType(levelId)},
                                {"level_number", _facts.GetLevelNumber()},
                                {"level_order", _facts.TotalProgress()}});
}

}
