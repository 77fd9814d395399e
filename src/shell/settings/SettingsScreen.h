/*
 * Declares the settings panel, which owns the menu and all its pages and hands them to the view as
 * constant properties. The pages do not know the panel: they act on the shared menu, and the panel
 * listens to that menu while it is shown.
 */
#pragma once

#include "framework/panels/UIPanel.h"
#include "shell/dev/CheatsPage.h"
#include "shell/settings/AboutPage.h"
#include "shell/settings/LanguagePage.h"
#include "shell/settings/MainPage.h"
#include "shell/settings/PrivacySettingsPage.h"
#include "shell/settings/SettingsMenu.h"
#include "shell/settings/TutorialsPage.h"

namespace platform {
class BackKey;
}

namespace shell {

class SettingsScreen : public framework::UIPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")
    Q_PROPERTY(shell::SettingsMenu* menu READ Menu CONSTANT)
    Q_PROPERTY(shell::MainPage* mainPage READ GetMainPage CONSTANT)
    Q_PROPERTY(shell::LanguagePage* languagePage READ GetLanguagePage CONSTANT)
    Q_PROPERTY(shell::TutorialsPage* tutorialsPage READ GetTutorialsPage CONSTANT)
    Q_PROPERTY(shell::AboutPage* aboutPage READ GetAboutPage CONSTANT)
    Q_PROPERTY(shell::PrivacySettingsPage* privacyPage READ GetPrivacyPage CONSTANT)
    Q_PROPERTY(shell::CheatsPage* cheatsPage READ GetCheatsPage CONSTANT)

public:
    /* The container is used to create the menu and pages and is not kept. */
    SettingsScreen(platform::Container& container, contracts::IMainMediator& mediator,
                   const data::Preferences& preferences, platform::BackKey& backKey);

    void ShowPanel(bool showInstant) override;

    /* This and the getters below lend a plain pointer. The panel keeps ownership, so none of them
       may be deleted by the caller or used after the panel is gone. */
    SettingsMenu* Menu() const { return _menu.get(); }
    MainPage* GetMainPage() const { return _mainPage.get(); }
    LanguagePage* GetLanguagePage() const { return _languagePage.get(); }
    TutorialsPage* GetTutorialsPage() const { return _tutorialsPage.get(); }
    AboutPage* GetAboutPage() const { return _aboutPage.get(); }
    PrivacySettingsPage* GetPrivacyPage() const { return _privacyPage.get(); }
    CheatsPage* GetCheatsPage() const { return _cheatsPage.get(); }

private:
    void OnWentBack(bool leaving);

    contracts::IMainMediator& _mediator;
    const data::Preferences& _preferences;
    platform::BackKey& _backKey;
    /* The rule in force when the screen was constructed, against which OnWentBack measures a
       change. */
    bool _initialLimitMistakes;
    /* Has to stay above the pages: it is then built before them and destroyed after them, so their
       references to it hold throughout. */
    std::unique_ptr<SettingsMenu> _menu;
    std::unique_ptr<MainPage> _mainPage;
    std::unique_ptr<LanguagePage> _languagePage;
    std::unique_ptr<TutorialsPage> _tutorialsPage;
    std::unique_ptr<AboutPage> _aboutPage;
    std::unique_ptr<PrivacySettingsPage> _privacyPage;
    std::unique_ptr<CheatsPage> _cheatsPage;
};

}
