/*
 * Declares the one object through which the game reports its events. A public method gathers its
 * parameters from its arguments, from `GameFacts` and from the balance version, and hands them to
 * a `SendEvent`, which logs them and passes them to the analytics hub. The choice of `SendEvent`
 * decides who receives the event. A few methods also keep state: the balance version, the
 * marketing system, the install flag in the preferences and the block puzzle's milestones in the
 * save record.
 */
#pragma once

#include "contracts/IAnalyticsManager.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/catalogue/GameFacts.h"

namespace platform {
class Device;
class IAppsFlyerClient;
class IFirebaseAnalyticsClient;
class PreferenceStore;
}

namespace services {

class IBackendRemoteConfigResolver;

/// The game's event catalogue. The `*Events.cpp` files beside this one are its table: a row gives an event's name, its
/// parameters in order and, unless it goes to all, its providers. Reports depend on every spelling and type in them.
class AnalyticsManager final : public contracts::IAnalyticsManager {
public:
    // Everything is kept by reference and nothing is owned, so each argument has to outlive this
    // object.
    AnalyticsManager(IAnalytics& analytics, const GameFacts& facts, platform::IAppsFlyerClient& appsFlyer,
                     platform::IFirebaseAnalyticsClient& firebase, IBackendRemoteConfigResolver& backend,
                     const platform::Device& device, platform::PreferenceStore& store);

    int BalanceVersion() const override { return _balanceVersion; }
    // Affects only events sent afterwards, as the version is read anew whenever parameters are
    // built.
    void SetBalanceVersion(int version) override { _balanceVersion = version; }
    void SetCustomMarketingEventSystem(contracts::ICustomMarketingEventsSystem& system) override
    {
        // Kept as a plain pointer and not owned. The system must live as long as purchases can be
        // reported.
        _customMarketingEventsSystem = &system;
    }
    // Can be called again: the user id and the login event are then sent anew, but the install
    // event is held back by a stored flag.
    void InitFirebaseWithAppsflyerID() override;

    // Session, consent and prompts
    void session_start() override;
    void gdpr_show() override;
    void gdpr_settings_saved_on() override;
    void gdpr_settings_saved_off() override;
    // Call it after every level; it sends only when the total progress equals one of its fixed
    // numbers. A total that jumps over such a number does not send it later.
    void level_N_finished() override;
    void game_critical_error(const std::string& errorCode, const std::string& errorDescription) override;
    void update_popup_open() override;
    void update_popup_close() override;
    void update_popup_click() override;
    void rate_us_open() override;
    void rate_us_close() override;
    void rate_us_yes() override;
    // Like `level_N_finished` it needs an exact total, and it also looks at the days since the
    // first session, so one call sends from none to three events.
    void ua_finish_level() override;
    void ua_playtime_more_60_min() override;

    // Levels
    void game_start_level(const contracts::LevelData& levelData, const std::string& placement) override;
    void game_complete_level(const std::string& levelId, bool skip) override;
    void game_save_progress(const std::string& levelId) override;
    void skip_level(const std::string& levelId, const std::string& place,
                    contracts::LevelSkipMode levelSkipMode) override;
    void game_fail_level(const std::string& levelId, int correctAnswers, int incorrectAnswers,
                         const std::string& failReason) override;
    void tutorial_complete_step(const std::string& stepName) override;
    void offer_show_popup(const std::string& popupName) override;
    void offer_action_popup(const std::string& popupName, const std::string& action) override;
    void tap_to_get_booster(contracts::BoosterType boosterType) override;
    void win_screen_level_up_reward_appear(const std::string& levelId, int packId) override;
    void win_screen_level_up_reward_collect(const std::string& levelId, int packId, bool reward) override;
    void win_screen_level_up_reward_decline(const std::string& levelId, int packId, bool reward) override;
    void level_validation_clue_activate(const std::string& lvl, int clueNum, bool automatic) override;
    void booster_click(contracts::BoosterType boosterType, const std::string& action,
                       const std::string& levelId) override;

    // Adverts
    void ad_revenue_paid(const std::string& adUnitId, const std::string& adFormat, const std::string& networkName,
                         double revenue) override;
    // Looks the placement up in `GameFacts`, as the other interstitial events do, while the banner
    // and rewarded events take the text as given.
    void ad_interstitial_needed(contracts::AdPlacementName placementName) override;
    void ad_banner_show(const std::string& placementName) override;
    void ad_banner_request(const std::string& placementName) override;
    void ad_banner_click(const std::string& placementName, const std::string& networkName) override;
    // Goes to the acquisition pair alone, unlike the other rewarded events, which reach Amplitude
    // too.
    void ad_rewarded_cancel(const std::string& placementName) override;
    void ad_rewarded_needed(const std::string& placementName) override;
    void ad_rewarded_request(const std::string& placementName) override;
    void ad_rewarded_fail(const std::string& placementName, const std::string& errorCode) override;
    void ad_rewarded_show(const std::string& placementName) override;
    void ad_interstitial_start(contracts::AdPlacementName placementName) override;
    // `code` and `message` are joined into a single parameter.
    void ad_interstitial_fail(contracts::AdPlacementName placementName, const std::string& code,
                              const std::string& message) override;
    void ad_interstitial_show(contracts::AdPlacementName placementName) override;
    void appopen_coldstart_show(int count, int noAdsFail, int latency, const std::string& networkName) override;
    void appopen_coldstart_shown(int count, int noAdsFail, int latency, const std::string& networkName) override;
    void appopen_softlunch_show(int count, const std::string& placement, int noAdsFail, int latency,
                                const std::string& networkName) override;
    void appopen_softlunch_shown(int count, const std::string& placement, int noAdsFail, int latency,
                                 const std::string& networkName) override;

    // The shop
    void inapp_purchase_started(const platform::Product& product) override;
    // Reads the store's receipt out of the product, so it has to be called while the product still
    // carries it.
    void inapp_purchase_completed(const platform::Product& product) override;
    // Takes a pointer, unlike the two events above, and hands it to `GameFacts` as it is, so a
    // null product reaches the code there.
    void inapp_purchase_failed(const platform::Product* product,
                               platform::PurchaseFailureReason failureReason) override;
    void inapp_purchase_cancelled(const platform::Product* product) override;
    void store_open(const std::string& placement) override;
    void store_click(const std::string& item) override;

    // Story events
    void ds_start_new_event(int id) override;
    void ds_main_phase_finished(int id) override;
    void ds_end_phase_started(int id) override;
    void ds_end_phase_finished(int id) override;
    void ds_start_popup_show(int id) override;
    void ds_start_popup_step(int id, int stepId) override;
    void ds_start_popup_transition(int id) override;
    void ds_start_popup_close(int id) override;
    void ds_add_time_popup_show(int id) override;
    void ds_add_time_popup_click(int id) override;
    void ds_add_time_popup_close(int id) override;
    void ds_screen_open(int id) override;
    void ds_screen_close(int id) override;
    void ds_stage_finished(int id, int stageNumber) override;
    void ds_event_completed(int id) override;
    void ds_extended(int id) override;
    void ds_start_next_event(int id, int idFrom, const std::string& placement) override;

    // Cases
    void cases_chapter_completed() override;
    void cases_levels_completed_cum() override;
    void cases_start_popup_show() override;
    void cases_start_popup_transition() override;
    void cases_start_popup_close() override;
    void cases_screen_open() override;
    void cases_story_start(const std::string& levelId) override;
    void cases_story_complete(const std::string& levelId) override;
    void cases_offer_popup(const std::string& action) override;

    // The block puzzle
    void block_puzzle_game_start_level() override;
    void block_puzzle_game_complete_level(int keysGained, int time) override;
    void block_puzzle_tutorial_complete_step(const std::string& stepName) override;
    // Counts one finished level each time it is called, so a second call for the same level would
    // bring the milestones forward.
    void bd_levels_N() override;
    // `keysGained` is the gain of this one run, not the total, which is kept in the save record.
    void bd_keys_N(int keysGained) override;

private:
    using With = EventParameters;

    /// Both add the default parameters. Without a mask the event goes to Amplitude, then to the acquisition pair.
    void SendEvent(const std::string& name, const EventParameters& parameters);
    // The mask replaces the usual receivers and does not add to them: `UA` here means that
    // Amplitude gets nothing.
    void SendEvent(const std::string& name, const EventParameters& parameters, AnalyticsType mask);
    /// Goes past the hub, and so past the sharing status.
    void SendDirectly(const std::string& name);
    /// Up to `lastDay` of the install, sends each threshold that `total` has reached and `sent` does not hold.
    void SendMilestones(fmt::format_string<int> name, int lastDay, int total, std::initializer_list<int> thresholds,
                        std::vector<int>& sent);

    // Sends the version as a number, and `BalanceText` sends it as text: version 7 is 7 in the
    // advert events but "7" in `level_N_finished`. The two must not be merged, since the type is
    // part of what the reports read.
    EventParameters Balance() const { return {{"balance_version", _balanceVersion}}; }
    EventParameters BalanceText() const { return {{"balance_version", std::to_string(_balanceVersion)}}; }
    // `details` go between the placement and the balance version, which keeps the order of
    // parameters the same in all events built with it.
    EventParameters Advert(const std::string& placement, const EventParameters& details = {}) const;
    EventParameters MiniGameRun() const;

    // The hub that both forms of `SendEvent` pass through; only `SendDirectly` and the login code
    // use the clients below for themselves.
    IAnalytics& _analytics;
    // Const, yet `Common()` gives access to the save record that `bd_levels_N` and `bd_keys_N`
    // change and save.
    const GameFacts& _facts;
    platform::IAppsFlyerClient& _appsFlyer;
    platform::IFirebaseAnalyticsClient& _firebase;
    IBackendRemoteConfigResolver& _backend;
    const platform::Device& _device;
    // Supplies the device token and holds the flag that the install event has been sent.
    platform::PreferenceStore& _store;
    // Null until a system is set, so it must be tested before use; purchases are still reported
    // without it.
    contracts::ICustomMarketingEventsSystem* _customMarketingEventsSystem = nullptr;
    // Stays -1 until a version is set, and events sent before that carry -1.
    int _balanceVersion = -1;
};

}
