/*
 * Declares the privacy page, which reaches into several services because the player's data is
 * spread among them: saves, the block puzzle, the journal and notifications. Deletion takes three
 * steps: the question, DeleteData, then GoToSplashScreen.
 */
#pragma once

#include "contracts/IMainMediator.h"
#include "shell/settings/SettingsMenu.h"

namespace platform {
class AnalyticsJournal;
class IAdvertisingIdClient;
}

namespace framework {
class ScreenNavigationService;
}

namespace data {
class ISaveService;
}

namespace services {
class GdprRoot;
}

namespace blockpuzzle {
class BlockPuzzleGameHandler;
}

namespace shell {

class NotificationService;

/// The privacy page with its advertising page, and the deletion of the player's data.
class PrivacySettingsPage : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the settings screen")
    Q_PROPERTY(bool consentSettingsShown READ ConsentSettingsShown CONSTANT)
    Q_PROPERTY(QString personalizationTerm MEMBER _personalizationTerm CONSTANT)

public:
    PrivacySettingsPage(SettingsMenu& menu, contracts::IMainMediator& mediator, data::ISaveService& saves,
                        services::GdprRoot& consent, framework::ScreenNavigationService& navigation,
                        const platform::IAdvertisingIdClient& advertisingId, platform::AnalyticsJournal& journal,
                        blockpuzzle::BlockPuzzleGameHandler& blockPuzzle, NotificationService& notifications);

    // Exposed as a constant property, so a binding does not follow an answer that changes while
    // the page is up.
    bool ConsentSettingsShown() const;

    Q_INVOKABLE void ShowConsentSettings();
    // Asks and removes nothing; the data stays until DeleteData is called.
    Q_INVOKABLE void ShowDeleteMyDataDialog() { _menu.ShowDialog(SettingsMenu::DeleteMyData); }
    Q_INVOKABLE void DeleteData();
    Q_INVOKABLE void GoToSplashScreen();

private:
    SettingsMenu& _menu;
    contracts::IMainMediator& _mediator;
    data::ISaveService& _saves;
    services::GdprRoot& _consent;
    // Must outlive the page, since the callback given to CloseSettings still refers to it.
    framework::ScreenNavigationService& _navigation;
    platform::AnalyticsJournal& _journal;
    blockpuzzle::BlockPuzzleGameHandler& _blockPuzzle;
    NotificationService& _notifications;
    // A localization key chosen once in the constructor; the advertising client is not kept to ask
    // again.
    QString _personalizationTerm;
};

}
