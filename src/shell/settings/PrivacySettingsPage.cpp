/*
 * Serves the privacy page: it opens the consent settings, wipes the player's data and leads back
 * to the splash screen. DeleteData ends on the DataDeleted dialog, over which SettingsMenu ignores
 * both the back button and the back key, so the player goes on through GoToSplashScreen rather
 * than back into the settings.
 */
#include "shell/settings/PrivacySettingsPage.h"

#include "blockpuzzle/BlockPuzzleGameHandler.h"
#include "data/saves/ISaveService.h"
#include "framework/stage/ScreenNavigationService.h"
#include "platform/Log.h"
#include "platform/clients/AdvertisingIdClient.h"
#include "platform/clients/AnalyticsJournal.h"
#include "services/consent/GdprRoot.h"
#include "shell/notifications/NotificationService.h"

namespace shell {

PrivacySettingsPage::PrivacySettingsPage(SettingsMenu& menu, contracts::IMainMediator& mediator,
                                         data::ISaveService& saves, services::GdprRoot& consent,
                                         framework::ScreenNavigationService& navigation,
                                         const platform::IAdvertisingIdClient& advertisingId,
                                         platform::AnalyticsJournal& journal,
                                         blockpuzzle::BlockPuzzleGameHandler& blockPuzzle,
                                         NotificationService& notifications)
    : _menu(menu),
      _mediator(mediator),
      _saves(saves),
      _consent(consent),
      _navigation(navigation),
      _journal(journal),
      _blockPuzzle(blockPuzzle),
      _notifications(notifications)
{
    // Stays false if the guarded query ends before it assigns an answer, and the page then says
    // that personalization is on.
    bool limited = false;
    platform::Guarded([&] { limited = advertisingId.IsLimitAdTrackingEnabled(); });
    _personalizationTerm = limited ? "settings/ads_preferences_page/personalization_off"
                                   : "settings/ads_preferences_page/personalization_on";
}

bool PrivacySettingsPage::ConsentSettingsShown() const
{
    return _consent.SettingsAvailable();
}

void PrivacySettingsPage::ShowConsentSettings()
{
    _consent.ShowPrivacySettings();
}

void PrivacySettingsPage::DeleteData()
{
    // A level left running would go on writing into the new document.
    _mediator.DisposeLevel();
    _blockPuzzle.ClearSaveData();
    _saves.Clear();
    _journal.Erase();
    _notifications.ClearNotifications();
    // Comes after all the clearing, since it tells the player that the data is gone.
    _menu.ShowDialog(SettingsMenu::DataDeleted);
}

void PrivacySettingsPage::GoToSplashScreen()
{
    _mediator.CloseMainMenu();
    _mediator.CloseCases();
    _mediator.CloseDetectiveStories();
    _mediator.ClosePauseScreen();
    _mediator.CloseGameplayScreen();
    // The callback holds the navigation service and not this page, because the page may be
    // destroyed with the settings before the callback runs.
    _mediator.CloseSettings([&navigation = _navigation] { navigation.GoToSplashScreen(); });
}

}
