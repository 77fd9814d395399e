/*
 * Sends the events of the session, the consent popup, the update popup and the rating popup. Each
 * method passes a fixed event name and its parameters to SendEvent, and nothing is kept between
 * calls. The critical error and the playtime event also name UA as their target, while the others
 * leave the target to SendEvent's default.
 */
#include "services/analytics/catalogue/AnalyticsManager.h"

#include "platform/Log.h"

namespace services {

using namespace platform;
using enum AnalyticsType;

void AnalyticsManager::session_start()
{
    SendEvent("session_start", Balance());
}

void AnalyticsManager::gdpr_show()
{
    SendEvent("gdpr_show", {});
}

void AnalyticsManager::gdpr_settings_saved_on()
{
    // One event name serves both answers, so the values alone tell them apart from
    // session_start-like plain events; keep the keys equal to those of the "off" method.
    SendEvent("gdpr_settings_saved", {{"source", "popup"}, {"advertising", "on"}, {"analytics", "on"}});
}

void AnalyticsManager::gdpr_settings_saved_off()
{
    SendEvent("gdpr_settings_saved", {{"source", "popup"}, {"advertising", "off"}, {"analytics", "off"}});
}

void AnalyticsManager::game_critical_error(const std::string& errorCode, const std::string& errorDescription)
{
    // This log line carries the code alone; the description travels with the event.
    Log::Info("game_critical_error {}", errorCode);
    SendEvent("game_critical_error", {{"error_code", errorCode}, {"error_description", errorDescription}}, UA);
}

void AnalyticsManager::update_popup_open()
{
    SendEvent("update_popup_open", _facts.UpdatePopup());
}

void AnalyticsManager::update_popup_close()
{
    SendEvent("update_popup_close", _facts.UpdatePopup());
}

void AnalyticsManager::update_popup_click()
{
    SendEvent("update_popup_click", _facts.UpdatePopup());
}

void AnalyticsManager::rate_us_open()
{
    SendEvent("rate_us_open", Balance());
}

void AnalyticsManager::rate_us_close()
{
    SendEvent("rate_us_close", Balance());
}

void AnalyticsManager::rate_us_yes()
{
    SendEvent("rate_us_yes", Balance());
}

void AnalyticsManager::ua_playtime_more_60_min()
{
    SendEvent("ua_playtime_more_60_min", BalanceText(), UA);
}

}
