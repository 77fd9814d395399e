/*
 * Carries the remote configuration to the services that use it and then opens the main menu. Run
 * sets the first session date, loads the fonts, applies the configuration, prepares the tutorial,
 * offers the cold start advert and last asks for the menu scene. The synchronous steps go through
 * Guarded one at a time, and the advert has its own try block. The save data written here, such as
 * the start section and the tutorial's difficulty, is what GameStarter and the first level find
 * afterwards.
 */
#include "shell/boot/AppIniter.h"

#include "blockpuzzle/game/BlockPuzzleConfigurator.h"
#include "contracts/IAdManager.h"
#include "contracts/IAnalyticsManager.h"
#include "contracts/IInterstitialsParams.h"
#include "data/config/CommonGameConfig.h"
#include "data/config/Preferences.h"
#include "data/levels/ILevelMapWrapper.h"
#include "data/levels/ILevelsSimplifier.h"
#include "data/levels/LevelLibrary.h"
#include "data/levels/TutorialMap.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/ILevelsSaveData.h"
#include "data/saves/ISaveService.h"
#include "economy/rewards/ILevelUpRewardParams.h"
#include "framework/stage/ScreenNavigationService.h"
#include "modes/cases/CasesParams.h"
#include "modes/daily/DailyChallengesParams.h"
#include "puzzle/clues/ILevelValidatorParams.h"
#include "puzzle/session/GameState.h"
#include "puzzle/session/LevelSkipService.h"
#include "services/analytics/acquisition/UAEventsController.h"
#include "services/remoteconfig/CustomFirebaseIntegration.h"
#include "shell/boot/ColdStartAdvert.h"
#include "shell/boot/FontLoader.h"
#include "shell/flow/CommonPopupMediator.h"
#include "shell/menus/MainMenuPlayButtonSection.h"
#include "shell/menus/SelectorLock.h"

namespace shell {

using namespace contracts;
using namespace platform;

namespace {

/// Unlike most names in the configuration, these must match in letter case.
LevelSkipMode ReadSkipMode(const data::StringRemoteField& field)
{
    const auto name = field.ReadForPlatform<std::string>();
    const auto mode = ParseEnum<LevelSkipMode>(name);
    // Text that matches no mode leaves `mode` empty, and the && stops before it is dereferenced. A
    // match whose proper name differs from the text, for instance in one capital letter, also ends
    // as None.
    return mode && NameOf(*mode) == name ? *mode : LevelSkipMode::None;
}

}

Routine AppIniter::Run()
{
    Guarded([this] { _common.SetFirstSessionDate(The<services::UAEventsController>().Data().m_firstLaunch); });
    Guarded(LoadFonts);
    ApplyConfiguration();
    // Comes after the configuration, whose rows load the tutorial map and initialise the save
    // service.
    Guarded([this] { SetUpTutorial(); });
    // The advert is awaited, so its exceptions surface at the co_await and need a try block around
    // it. Without the catch, a failed advert would end Run before the menu was requested.
    try {
        co_await The<ColdStartAdvert>().TryShow();
    } catch (...) {
        Log::CurrentException();
    }

    // The navigation service gets `done` and calls it when the menu is there, which is what ends
    // the wait below. Until then this start-up step is not complete. The play time call follows
    // the request and does not depend on `done`.
    auto menuLoaded = Callback([this](Action done) {
        The<framework::ScreenNavigationService>().GoToMainMenuWithCallback(std::move(done));
        The<puzzle::GameState>().TryCalculatePlayTimeDay0();
    });
    co_await menuLoaded;
}

void AppIniter::ApplyConfiguration()
{
    // The order matters: a new save document needs the level map and the booster amounts, and the segment needs it.
    const Action rows[] = {
        [this] { The<IAnalyticsManager>().SetBalanceVersion(_config.BalanceVersion()); },
        [this] { The<IAnalyticsManager>().SetCustomMarketingEventSystem(The<ICustomMarketingEventsSystem>()); },
        [this] { The<data::LevelLibrary>().Load(); },
        [this] { ApplyLevelMap(); },
        [this] { The<data::Preferences>().ApplyBoosterConfig(_config.BoosterSettings()); },
        [this] { MainMenuPlayButtonSection::sequence_enabled = _config.LevelSequenceEnabled(); },
        [this] {
            The<SelectorLock>().Initialize(_config.LevelSelectorLockEnabled(), _config.LevelSelectorLockSettings());
        },
        [this] { The<data::TutorialMap>().Load(); },
        [this] {
            The<IAdManager>().Initialize(_config.AdMinimumLevel(), _config.BannerShowsAfter(),
                                         _config.BannerPosition());
        },
        [this] { ApplyLevelSkipping(); },
        [this] { The<data::ISaveService>().Init(); },
        [this] { The<services::ICustomFirebaseIntegration>().TryGetAbSegmentInfo(); },
        [this] { The<ICommonPopupMediator>().InitUpdatePopupData(_config.UpdatePopup()); },
        [this] { ApplyStartSection(); },
        [this] { The<modes::DailyChallengesParams>().IsChallengesEnabled = false; },
        [this] {
            _config.LevelsSimplifierAndroid.ReadWith(
                [this](const auto& json) { The<data::ILevelsSimplifier>().ParseData(json); });
        },
        [this] { The<puzzle::ILevelValidatorParams>().Load(_config.LevelValidator()); },
        [this] { The<economy::ILevelUpRewardParams>().Load(_config.LevelUpRewardAndroid()); },
        [this] { The<economy::IBlockPuzzleLevelUpRewardParams>().Load(_config.LevelUpRewardBlockPuzzleAndroid()); },
        [this] { The<IInterstitialsParams>().Load(_config.InterstitialsAndroid()); },
        [this] { The<blockpuzzle::BlockPuzzleConfigurator>().Apply(); },
    };
    // Each row is guarded separately, not the loop as a whole, so that one bad remote value does
    // not keep the rest from their owners. A new row therefore cannot take it for granted that an
    // earlier one succeeded.
    for (const auto& row : rows)
        Guarded(row);
}

void AppIniter::ApplyLevelMap()
{
    // ParseData takes the languages as JSON text, so the list is read and written out again. The
    // lambda below holds this string by reference and must be called before the method returns.
    const auto insaneLanguages = json::Write(_config.InsaneLanguages.Read<std::vector<std::string>>());
    _config.LevelMapLoc.ReadWith(
        [&](const auto& map) { The<data::ILevelMapWrapper>().ParseData(map, insaneLanguages); });
}

void AppIniter::ApplyLevelSkipping()
{
    // The three modes are parsed separately, so a misspelt name switches only its own kind of
    // level to None.
    The<puzzle::LevelSkipService>().Initialize(
        _config.SkipTimer.ReadForPlatform<float>(), ReadSkipMode(_config.SkipMode),
        ReadSkipMode(_config.SkipModeDetectiveStories), ReadSkipMode(_config.SkipModeCases));
}

void AppIniter::ApplyStartSection()
{
    // An unknown section name parses to an empty result, which equals no section, so it leads to
    // Main. The name Cases also leads to Main while CasesParams is disabled. GameStarter checks
    // the language later, when it opens the screen.
    const bool wantsCases = ParseEnum<StartSectionType>(_config.StartSection()) == StartSectionType::Cases;
    _common.SetStartSectionType(wantsCases && The<modes::CasesParams>().Enabled() ? StartSectionType::Cases
                                                                                  : StartSectionType::Main);
}

void AppIniter::SetUpTutorial()
{
    // GameStarter tests the same flag and starts a level directly while it is false, so the
    // tutorial difficulty has to be stored here, before the menu scene loads.
    if (_common.TutorialsFinished())
        return;
    _common.SetSelectedDifficulty(Difficulty::Tutorial);
    The<data::ILevelsSaveData>().InitSavedLevelsOldUsers();
    _common.SetupTutorial();
}

}
