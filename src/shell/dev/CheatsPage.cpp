/*
 * Carries out the cheats of the settings page: wiping preferences or saves, granting hints and
 * jumping to a level. Every service is resolved from the container at the moment of use.
 * ListLevels fills both the texts for the view and a parallel list of locations, and ChooseLevel
 * takes a position in that list, so a list must have been made first. The chosen level then has
 * its progress prepared before LevelJump starts it.
 */
#include "shell/dev/CheatsPage.h"

#include "data/levels/ILevelMapWrapper.h"
#include "data/saves/IHintSaveData.h"
#include "data/saves/IProgressSaveData.h"
#include "data/saves/ISaveService.h"
#include "framework/stage/ScreenNavigationService.h"
#include "framework/utils/Extensions.h"
#include "modes/cases/CasesParams.h"
#include "platform/Localization.h"
#include "platform/PreferenceStore.h"
#include "shell/flow/LevelJump.h"

namespace shell {

using namespace contracts;

void CheatsPage::ClearPlayerPrefs()
{
    _services.Resolve<platform::PreferenceStore>().DeleteAll();
}

void CheatsPage::ClearSaveData()
{
    _services.Resolve<data::ISaveService>().Clear();
    _services.Resolve<framework::ScreenNavigationService>().GoToSplashScreen();
}

void CheatsPage::GrantHints()
{
    for (const auto booster : {BoosterType::ClearMistakes, BoosterType::RevealCell})
        _services.Resolve<data::IHintSaveData>().GrantHints(booster, 20, true);
}

QStringList CheatsPage::ListLevels()
{
    constexpr int StoryLength = 50;
    const auto& map = _services.Resolve<data::ILevelMapWrapper>();
    const auto& localization = _services.Resolve<platform::Localization>();
    QStringList texts;
    _listed.clear();
    // The empty Difficulty only tells NamesOf which enum is meant. Its names come from that same
    // enum, so the parsed value is used without a check.
    for (const auto* name : NamesOf(Difficulty{})) {
        const auto difficulty = *platform::ParseEnum<Difficulty>(name);
        // A case level is nothing without its chapter, which is loaded only while the mode is on.
        if (difficulty == Difficulty::Cases && !_services.Resolve<modes::CasesParams>().Enabled())
            continue;
        for (int index = 0; index < map.LevelCount(difficulty); ++index) {
            const auto& level = map.GetLevelAt(difficulty, index);
            const auto story = framework::Truncate(level.StoryInEnglish(localization), StoryLength);
            texts.append(QString::fromStdString(fmt::format("Difficulty : {}\nLevel Index: {}\nLevel ID: {}\nStory: {}",
                                                            name, index, level.Id, story.toStdString())));
            // Added together with its text, after the skip above, so that both lists keep the same
            // positions even when the case levels are left out.
            _listed.push_back({difficulty, index});
        }
    }
    return texts;
}

void CheatsPage::ChooseLevel(int position)
{
    // A position outside the last list throws here, before any progress has been cleared.
    const auto level = _listed.at(position);
    auto& progress = _services.Resolve<data::IProgressSaveData>();
    // Clearing comes first, since the progress of the preceding levels is written into the same
    // record next and would otherwise be lost.
    progress.ClearLevelProgress(true);
    progress.DoPrecedingProgressForCheatMenu(level);
    if (level.Difficulty == Difficulty::Cases) {
        SelectCaseLevel(_services.Resolve<data::ILevelMapWrapper>().GetLevelAt(level.Difficulty, level.Index).Id);
        progress.ClearLevelProgress(Difficulty::Cases);
    }
    _services.Resolve<LevelJump>().To(level);
}

void CheatsPage::SelectCaseLevel(const std::string& levelId)
{
    // The board and the win go to the selected level's record, which would be that of the last clue played.
    auto& cases = _services.Resolve<modes::CasesParams>();
    cases.SetCurrentSeason(modes::CasesParams::ShownSeasonId);
    cases.SetCurrentLevel(levelId);
    // The season is set above because this search reads it back. When no chapter holds the level,
    // the current chapter stays as it was.
    if (const auto* chapter = cases.GetChapterByLevelId(cases.CurrentSeasonId(), levelId))
        cases.SetCurrentChapter(chapter->chapter_id, 0, chapter->chapter_side);
}

}
