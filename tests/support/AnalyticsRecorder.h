/*
 * Stands in for the analytics manager and turns calls into a list of names that a test can search
 * or compare. Reporting methods hand their own name to one private helper, which appends it to the
 * public list. Arguments are dropped, so the list tells what was reported and in which order, but
 * not with which values.
 */
#pragma once

#include "contracts/IAnalyticsManager.h"

#include <vector>

namespace support {

/// Notes which operations were called, for tests that run without the analytics catalogue.
class AnalyticsRecorder : public contracts::IAnalyticsManager {
public:
    using Text = const std::string&;

    // The one method that leaves no entry, since it is a query and not a report. The answer is a
    // fixed 0.
    int BalanceVersion() const override { return 0; }
    // Leaves an entry but keeps no value: after setting 7, BalanceVersion still answers 0.
    void SetBalanceVersion(int) override { Note(__func__); }
    // The reference is not stored, so the event system passed in need not outlive this object.
    void SetCustomMarketingEventSystem(contracts::ICustomMarketingEventsSystem&) override { Note(__func__); }
    void InitFirebaseWithAppsflyerID() override { Note(__func__); }
    void session_start() override { Note(__func__); }
    void gdpr_show() override { Note(__func__); }
    // The choice is part of the method name here, so on and off can be told apart in the list
    // although no arguments are kept.
    void gdpr_settings_saved_on() override { Note(__func__); }
    void gdpr_settings_saved_off() override { Note(__func__); }
    // The N is a literal part of the entry: the list receives level_N_finished, whatever level was
    // won.
    void level_N_finished() override { Note(__func__); }
    void game_critical_error(Text, Text) override { Note(__func__); }
    void update_popup_open() override { Note(__func__); }
    void update_popup_close() override { Note(__func__); }
    void update_popup_click() override { Note(__func__); }
    void rate_us_open() override { Note(__func__); }
    void rate_us_close() override { Note(__func__); }
    void rate_us_yes() override { Note(__func__); }
    void ua_finish_level() override { Note(__func__); }
    void ua_playtime_more_60_min() override { Note(__func__); }
    void game_start_level(const contracts::LevelData&, Text) override { Note(__func__); }
    // The flag is dropped like the text, so calls with true and with false leave identical
    // entries.
    void game_complete_level(Text, bool) override { Note(__func__); }
    void game_save_progress(Text) override { Note(__func__); }
    void skip_level(Text, Text, contracts::LevelSkipMode) override { Note(__func__); }
    void game_fail_level(Text, int, int, Text) override { Note(__func__); }
    void tutorial_complete_step(Text) override { Note(__func__); }
    void offer_show_popup(Text) override { Note(__func__); }
    void offer_action_popup(Text, Text) override { Note(__func__); }
    void tap_to_get_booster(contracts::BoosterType) override { Note(__func__); }
    void win_screen_level_up_reward_appear(Text, int) override { Note(__func__); }
    void win_screen_level_up_reward_collect(Text, int, bool) override { Note(__func__); }
    void win_screen_level_up_reward_decline(Text, int, bool) override { Note(__func__); }
    void level_validation_clue_activate(Text, int, bool) override { Note(__func__); }
    void booster_click(contracts::BoosterType, Text, Text) override { Note(__func__); }
    void ad_revenue_paid(Text, Text, Text, double) override { Note(__func__); }
    // The interstitial and rewarded families differ by their prefix alone, and the placement is
    // not kept. A test can follow the steps of an advert, but not which placement asked for it.
    void ad_interstitial_needed(contracts::AdPlacementName) override { Note(__func__); }
    void ad_banner_show(Text) override { Note(__func__); }
    void ad_banner_request(Text) override { Note(__func__); }
    void ad_banner_click(Text, Text) override { Note(__func__); }
    void ad_rewarded_cancel(Text) override { Note(__func__); }
    void ad_rewarded_needed(Text) override { Note(__func__); }
    void ad_rewarded_request(Text) override { Note(__func__); }
    void ad_rewarded_fail(Text, Text) override { Note(__func__); }
    void ad_rewarded_show(Text) override { Note(__func__); }
    void ad_interstitial_start(contracts::AdPlacementName) override { Note(__func__); }
    void ad_interstitial_fail(contracts::AdPlacementName, Text, Text) override { Note(__func__); }
    void ad_interstitial_show(contracts::AdPlacementName) override { Note(__func__); }
    // The show and shown variants are separate entries, one name being the beginning of the other.
    // Compare whole names; a search by prefix would match both.
    void appopen_coldstart_show(int, int, int, Text) override { Note(__func__); }
    void appopen_coldstart_shown(int, int, int, Text) override { Note(__func__); }
    void appopen_softlunch_show(int, Text, int, int, Text) override { Note(__func__); }
    void appopen_softlunch_shown(int, Text, int, int, Text) override { Note(__func__); }
    void inapp_purchase_started(const platform::Product&) override { Note(__func__); }
    void inapp_purchase_completed(const platform::Product&) override { Note(__func__); }
    // Product is a pointer here and is not dereferenced, so a null product is recorded like any
    // other.
    void inapp_purchase_failed(const platform::Product*, platform::PurchaseFailureReason) override { Note(__func__); }
    void inapp_purchase_cancelled(const platform::Product*) override { Note(__func__); }
    void store_open(Text) override { Note(__func__); }
    void store_click(Text) override { Note(__func__); }
    void ds_start_new_event(int) override { Note(__func__); }
    void ds_main_phase_finished(int) override { Note(__func__); }
    void ds_end_phase_started(int) override { Note(__func__); }
    void ds_end_phase_finished(int) override { Note(__func__); }
    void ds_start_popup_show(int) override { Note(__func__); }
    // Steps are not told apart: three steps of the popup appear as three equal entries, so count
    // them to check progress.
    void ds_start_popup_step(int, int) override { Note(__func__); }
    void ds_start_popup_transition(int) override { Note(__func__); }
    void ds_start_popup_close(int) override { Note(__func__); }
    void ds_add_time_popup_show(int) override { Note(__func__); }
    void ds_add_time_popup_click(int) override { Note(__func__); }
    void ds_add_time_popup_close(int) override { Note(__func__); }
    void ds_screen_open(int) override { Note(__func__); }
    void ds_screen_close(int) override { Note(__func__); }
    void ds_stage_finished(int, int) override { Note(__func__); }
    void ds_event_completed(int) override { Note(__func__); }
    void ds_extended(int) override { Note(__func__); }
    void ds_start_next_event(int, int, Text) override { Note(__func__); }
    void cases_chapter_completed() override { Note(__func__); }
    void cases_levels_completed_cum() override { Note(__func__); }
    void cases_start_popup_show() override { Note(__func__); }
    void cases_start_popup_transition() override { Note(__func__); }
    void cases_start_popup_close() override { Note(__func__); }
    void cases_screen_open() override { Note(__func__); }
    void cases_story_start(Text) override { Note(__func__); }
    void cases_story_complete(Text) override { Note(__func__); }
    void cases_offer_popup(Text) override { Note(__func__); }
    void block_puzzle_game_start_level() override { Note(__func__); }
    void block_puzzle_game_complete_level(int, int) override { Note(__func__); }
    void block_puzzle_tutorial_complete_step(Text) override { Note(__func__); }
    void bd_levels_N() override { Note(__func__); }
    // As with the level event, the number stays out of the name: a call with 3 is listed as
    // bd_keys_N.
    void bd_keys_N(int) override { Note(__func__); }

    // In call order, with repeats kept. Nothing here empties it, so a test interested in one
    // stretch has to clear it first or remember its size.
    std::vector<std::string> Calls;

private:
    // Callers pass __func__, the bare method name without class or parameters. Renaming a method
    // in the interface therefore changes its entry, and tests that compare text must follow. The
    // name is copied into a string the list owns.
    void Note(const char* operation) { Calls.emplace_back(operation); }
};

}
