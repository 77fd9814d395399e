/*
 * Joins the settings to the rest of the game. Back keys go to the menu, the menu raises WentBack,
 * and OnWentBack closes the screen or restarts the level as needed.
 */
#include "shell/settings/SettingsScreen.h"

#include "contracts/BackButton.h"
#include "data/config/Preferences.h"
#include "platform/BackKey.h"

namespace shell {

// The menu is created before the pages that are given a reference to it.
SettingsScreen::SettingsScreen(platform::Container& container, contracts::IMainMediator& mediator,
                               const data::Preferences& preferences, platform::BackKey& backKey)
    : _mediator(mediator),
      _preferences(preferences),
      _backKey(backKey),
      _initialLimitMistakes(preferences.LimitMistakes()),
      _menu(container.Create<SettingsMenu>()),
      _mainPage(container.Create<MainPage>(*_menu)),
      _languagePage(container.Create<LanguagePage>(*_menu)),
      _tutorialsPage(container.Create<TutorialsPage>()),
      _aboutPage(container.Create<AboutPage>(*_menu)),
      _privacyPage(container.Create<PrivacySettingsPage>(*_menu)),
      _cheatsPage(container.Create<CheatsPage>())
{}

void SettingsScreen::ShowPanel(bool showInstant)
{
    UIPanel::ShowPanel(showInstant);
    WhileShown().Listen(_menu->WentBack, [this](bool leaving) { OnWentBack(leaving); });
    // The handler returns true even while the screen is not interactable, though the menu is not
    // told of the key then.
    WhileLoaded().Own(_backKey.Take(static_cast<int>(framework::Layer::Settings), [this] {
        if (IsInteractable())
            _menu->PressBackKey();
        return true;
    }));
}

void SettingsScreen::OnWentBack(bool leaving)
{
    if (leaving)
        _mediator.CloseSettings();
    // Compares values rather than counting clicks: a switch turned on and off again leaves the
    // running level alone.
    if (_mediator.IsInGameplay() && _preferences.LimitMistakes() != _initialLimitMistakes)
        _mediator.RelaunchLevel("restart");
    contracts::BackButton::PressedEvent.Raise();
}

}
