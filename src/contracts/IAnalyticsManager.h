/*
 * Declares the catalogue of analytics events that the game reports, and the smaller interface
 * through which purchases reach the marketing totals. Game code calls one operation at the moment
 * something happens and passes ids, counts or a placement. Apart from the balance version, nothing
 * is returned, so a caller can't learn whether an event was delivered. The operations are pure
 * virtual, so a new event has to be defined in each concrete implementation too.
 */
#pragma once

#include "contracts/Enums.h"
#include "platform/clients/Product.h"

#include <string>

namespace contracts {

// A forward declaration is enough here, because `game_start_level` takes the level by reference.
// Code that builds a level or reads its fields must include the full definition itself.
struct LevelData;

/// Adds up revenue for the marketing events.
class ICustomMarketingEventsSystem {
public:
    virtual ~ICustomMarketingEventsSystem() = default;
    // Takes the product alone, so any amount that goes into the totals has to be found from it or
    // from the implementation's own state.
    virtual void OnProductPurchase(const platform::Product& product) = 0;
};

/// One operation for each event. The caller gives what only it knows, and the catalogue looks up the rest.
class IAnalyticsManager {
public:
    // Ready-made texts for a booster's action. `booster_click` takes the action as a plain string,
    // so the compiler can't catch a misspelt one; using the constants keeps the reported values
    // uniform.
    static constexpr auto BoosterActionUse = "use";
    static constexpr auto BoosterActionNotEnoughCoins = "not_enough_coins";

    virtual ~IAnalyticsManager() = default;

    virtual int BalanceVersion() const = 0;
    // Pairs with `BalanceVersion`. The version is state of the manager and not an argument of the
    // events, so set it before reporting anything that should carry the new number.
    virtual void SetBalanceVersion(int version) = 0;
    // Taken by reference, so there is no way to pass "none", and ownership stays with the caller.
    // If an implementation keeps the reference, the system must outlive its use there.
    virtual void SetCustomMarketingEventSystem(ICustomMarketingEventsSystem& system) = 0;
    /// Starts the install report.
    virtual void InitFirebaseWithAppsflyerID() = 0;

    // Session, consent and prompts
    virtual void session_start() = 0;
    virtual void gdpr_show() = 0;
    // Consent is reported through two operations without a flag, so the caller branches on the
    // player's choice and calls just one of them.
    virtual void gdpr_settings_saved_on() = 0;
    virtual void gdpr_settings_saved_off() = 0;
    // No number is passed, despite the `N` in the name; an implementation that needs the count has
    // to get it elsewhere. `bd_levels_N` works the same way, while `bd_keys_N` is handed its
    // figure.
    virtual void level_N_finished() = 0;
    virtual void game_critical_error(const std::string& errorCode, const std::string& errorDescription) = 0;
    virtual void update_popup_open() = 0;
    virtual void update_popup_close() = 0;
    virtual void update_popup_click() = 0;
    virtual void rate_us_open() = 0;
    virtual void rate_us_close() = 0;
    virtual void rate_us_yes() = 0;
    virtual void ua_finish_level() = 0;
    virtual void ua_playtime_more_60_min() = 0;

    // Levels
    virtual void game_start_level(const LevelData& levelData, const std::string& placement) = 0;
    // `skip` travels with the completion, so a skipped level can be told from one that was solved.
    // `skip_level` is a separate event, which adds the place and the way it was skipped.
    virtual void game_complete_level(const std::string& levelId, bool skip) = 0;
    virtual void game_save_progress(const std::string& levelId) = 0;
    virtual void skip_level(const std::string& levelId, const std::string& place, LevelSkipMode levelSkipMode) = 0;
    // The two counts are neighbouring ints, so swapping them compiles without complaint: correct
    // answers come first, then incorrect ones.
    virtual void game_fail_level(const std::string& levelId, int correctAnswers, int incorrectAnswers,
                                 const std::string& failReason) = 0;
    virtual void tutorial_complete_step(const std::string& stepName) = 0;
    virtual void offer_show_popup(const std::string& popupName) = 0;
    virtual void offer_action_popup(const std::string& popupName, const std::string& action) = 0;
    virtual void tap_to_get_booster(BoosterType boosterType) = 0;
    virtual void win_screen_level_up_reward_appear(const std::string& levelId, int packId) = 0;
    virtual void win_screen_level_up_reward_collect(const std::string& levelId, int packId, bool reward) = 0;
    virtual void win_screen_level_up_reward_decline(const std::string& levelId, int packId, bool reward) = 0;
    virtual void level_validation_clue_activate(const std::string& lvl, int clueNum, bool automatic) = 0;
    virtual void booster_click(BoosterType boosterType, const std::string& action, const std::string& levelId) = 0;

    // Adverts
    virtual void ad_revenue_paid(const std::string& adUnitId, const std::string& adFormat,
                                 const std::string& networkName, double revenue) = 0;
    // Interstitial events take the enum, whereas banner and rewarded events take the placement as
    // text. A rewarded caller can pass one of the `IAdManager` constants, such as "booster_1".
    virtual void ad_interstitial_needed(AdPlacementName placementName) = 0;
    virtual void ad_banner_show(const std::string& placementName) = 0;
    virtual void ad_banner_request(const std::string& placementName) = 0;
    virtual void ad_banner_click(const std::string& placementName, const std::string& networkName) = 0;
    virtual void ad_rewarded_cancel(const std::string& placementName) = 0;
    virtual void ad_rewarded_needed(const std::string& placementName) = 0;
    virtual void ad_rewarded_request(const std::string& placementName) = 0;
    virtual void ad_rewarded_fail(const std::string& placementName, const std::string& errorCode) = 0;
    virtual void ad_rewarded_show(const std::string& placementName) = 0;
    virtual void ad_interstitial_start(AdPlacementName placementName) = 0;
    virtual void ad_interstitial_fail(AdPlacementName placementName, const std::string& code,
                                      const std::string& message) = 0;
    virtual void ad_interstitial_show(AdPlacementName placementName) = 0;
    // `show` and `shown` are two separate events with identical parameters, so a mix-up compiles.
    // The three ints in a row are equally easy to swap: count, then `noAdsFail`, then latency. The
    // `softlunch` pair puts a placement after the count.
    virtual void appopen_coldstart_show(int count, int noAdsFail, int latency, const std::string& networkName) = 0;
    virtual void appopen_coldstart_shown(int count, int noAdsFail, int latency, const std::string& networkName) = 0;
    virtual void appopen_softlunch_show(int count, const std::string& placement, int noAdsFail, int latency,
                                        const std::string& networkName) = 0;
    virtual void appopen_softlunch_shown(int count, const std::string& placement, int noAdsFail, int latency,
                                         const std::string& networkName) = 0;

    // The shop
    virtual void inapp_purchase_started(const platform::Product& product) = 0;
    virtual void inapp_purchase_completed(const platform::Product& product) = 0;
    // A pointer here, unlike the reference in `inapp_purchase_started`, lets a failure be reported
    // when there is no product to name. Implementations must therefore check for null before
    // reading it; the same goes for `inapp_purchase_cancelled`.
    virtual void inapp_purchase_failed(const platform::Product* product,
                                       platform::PurchaseFailureReason failureReason) = 0;
    virtual void inapp_purchase_cancelled(const platform::Product* product) = 0;
    virtual void store_open(const std::string& placement) = 0;
    virtual void store_click(const std::string& item) = 0;

    // Story events
    virtual void ds_start_new_event(int id) = 0;
    virtual void ds_main_phase_finished(int id) = 0;
    virtual void ds_end_phase_started(int id) = 0;
    virtual void ds_end_phase_finished(int id) = 0;
    virtual void ds_start_popup_show(int id) = 0;
    virtual void ds_start_popup_step(int id, int stepId) = 0;
    virtual void ds_start_popup_transition(int id) = 0;
    virtual void ds_start_popup_close(int id) = 0;
    virtual void ds_add_time_popup_show(int id) = 0;
    virtual void ds_add_time_popup_click(int id) = 0;
    virtual void ds_add_time_popup_close(int id) = 0;
    virtual void ds_screen_open(int id) = 0;
    virtual void ds_screen_close(int id) = 0;
    virtual void ds_stage_finished(int id, int stageNumber) = 0;
    virtual void ds_event_completed(int id) = 0;
    virtual void ds_extended(int id) = 0;
    // `id` is the event being started and `idFrom` the one it is started from. Both are ints, so
    // reversed arguments go unnoticed.
    virtual void ds_start_next_event(int id, int idFrom, const std::string& placement) = 0;

    // Cases
    virtual void cases_chapter_completed() = 0;
    virtual void cases_levels_completed_cum() = 0;
    virtual void cases_start_popup_show() = 0;
    virtual void cases_start_popup_transition() = 0;
    virtual void cases_start_popup_close() = 0;
    virtual void cases_screen_open() = 0;
    virtual void cases_story_start(const std::string& levelId) = 0;
    virtual void cases_story_complete(const std::string& levelId) = 0;
    virtual void cases_offer_popup(const std::string& action) = 0;

    // The block puzzle
    virtual void block_puzzle_game_start_level() = 0;
    // Keys come first and time second; both are ints, so the order is the only guard against
    // mixing them up.
    virtual void block_puzzle_game_complete_level(int keysGained, int time) = 0;
    virtual void block_puzzle_tutorial_complete_step(const std::string& stepName) = 0;
    virtual void bd_levels_N() = 0;
    virtual void bd_keys_N(int keysGained) = 0;
};

}
