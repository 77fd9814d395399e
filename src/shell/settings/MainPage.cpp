/*
 * Answers the first settings page from the preferences and writes its switches back to them. No
 * copy of a setting is kept here, so each toggle changes the preferences first and then emits
 * changed, upon which the view reads the new value.
 */
#include "shell/settings/MainPage.h"

#include "data/config/Preferences.h"
#include "data/saves/IProgressSaveData.h"
#include "platform/Device.h"
#include "puzzle/clues/LevelValidatorParams.h"

namespace shell {

MainPage::MainPage(SettingsMenu& menu, data::Preferences& preferences, const data::IProgressSaveData& progress,
                   const puzzle::ILevelValidatorParams& validator, const platform::Device& device)
    : _menu(menu),
      _preferences(preferences),
      _progress(progress),
      _cheatsShown(device.IsDevelopmentBuild()),
      _levelValidatorShown(_cheatsShown && validator.IsEnabled())
{}

bool MainPage::SoundOn() const
{
    return !_preferences.MuteSound();
}

bool MainPage::LimitMistakes() const
{
    return _preferences.LimitMistakes();
}

// Returns a localization key, not the text: the one for the switcher while mistakes are limited,
// else the regular one.
QString MainPage::DisclaimerTerm() const
{
    return LimitMistakes() ? "settings/main_page/gameplay_toggle/disclaimer_switcher"
                           : "settings/main_page/gameplay_toggle/disclaimer_regular";
}

bool MainPage::LevelValidatorOn() const
{
    return _preferences.LevelValidatorOnLevelFinished();
}

QString MainPage::GameVersionInfo()
{
    return QString::fromStdString("Build " + platform::Device::ApplicationVersion());
}

void MainPage::ToggleSound()
{
    _preferences.ToggleSound();
    Q_EMIT changed();
}

void MainPage::ClickGameplayToggle()
{
    // Without any saved progress there is nothing to warn about, so the rules change at once.
    if (_progress.HasAnyProgressData())
        _menu.ShowDialog(SettingsMenu::ChangeGameplay);
    else
        ToggleGameplay();
}

void MainPage::ToggleGameplay()
{
    // Closes the question when the change was confirmed there; on the direct way no dialog is open
    // and this changes nothing.
    _menu.HideDialog();
    _preferences.ToggleGameplay();
    Q_EMIT changed();
}

void MainPage::ToggleLevelValidator()
{
    _preferences.ToggleLevelValidatorType();
    Q_EMIT changed();
}

}
