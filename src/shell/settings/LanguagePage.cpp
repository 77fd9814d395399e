/*
 * Builds the list of languages once, in the constructor, and marks those that the current mode or
 * difficulty does not support. A choice then runs from TryChangeLanguage to
 * ConfirmChangeLocalization, either directly or by way of a dialog.
 */
#include "shell/settings/LanguagePage.h"

#include "data/levels/ILevelMapWrapper.h"
#include "data/saves/ICommonSaveData.h"
#include "modes/cases/CasesParams.h"
#include "modes/stories/DetectiveStoriesParams.h"
#include "platform/Localization.h"

namespace shell {

LanguagePage::LanguagePage(SettingsMenu& menu, platform::Localization& localization, const data::ILevelMapWrapper& map,
                           const data::ICommonSaveData& common, const modes::CasesParams& cases,
                           const modes::DetectiveStoriesParams& stories)
    : _menu(menu), _localization(localization), _map(map)
{
    // Null means no limit, so every language stays usable. The first match wins: with CASES as the
    // mode and Insane selected, the list of the cases applies.
    const std::vector<std::string>* allowed = nullptr;
    if (common.GameCustomMode() == contracts::GameCustomMode::CASES)
        allowed = &cases.Languages();
    else if (common.GameCustomMode() == contracts::GameCustomMode::CUSTOM_EVENT)
        allowed = &stories.Languages;
    else if (common.SelectedDifficulty() == contracts::Difficulty::Insane)
        allowed = &map.InsaneLanguages();

    std::vector<LanguageButton> buttons;
    for (const auto& language : platform::Localization::Languages()) {
        buttons.push_back({QString::fromStdString(language.Name), language.NativeName,
                           !allowed || std::ranges::count(*allowed, language.Name) > 0});
    }
    _languages.Assign(std::move(buttons));
}

void LanguagePage::TryChangeLanguage(const QString& language)
{
    // Kept in a field because the confirmation that follows the dialog carries no language of its
    // own.
    _waitingLanguage = language.toStdString();
    // With 300 levels in the current language, one with 200 asks first, while one with 300 or more
    // is set at once.
    if (LevelsIn(_waitingLanguage) < LevelsIn(_localization.CurrentLanguage()))
        _menu.ShowDialog(SettingsMenu::ChangeLocalization);
    else
        ConfirmChangeLocalization();
}

void LanguagePage::ConfirmChangeLocalization()
{
    _menu.HideDialog();
    _localization.SetLanguage(_waitingLanguage);
}

int LanguagePage::LevelsIn(const std::string& language) const
{
    int count = 0;
    for (const auto difficulty : data::MainDifficulties)
        count += _map.LevelCountLocale(difficulty, language);
    return count;
}

}
