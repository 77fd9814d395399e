#include "puzzle/session/ResultRouter.h"

#include "contracts/IRateUsSystemHandler.h"
#include "data/levels/GameModeResolver.h"
#include "economy/rewards/ILevelUpRewardParams.h"
#include "platform/Clock.h"
#include "platform/PreferenceStore.h"
#include "puzzle/session/SessionServices.h"

namespace puzzle {

using namespace contracts;

bool RateUsSettings::IsDue(int totalMapProgress) const
{
    if (first_try_level_complete_show && totalMapProgress == 1)
        return true;
    if (level_interval_show == 0)
        return totalMapProgress == 0;
    return level_interval_show == -1 || totalMapProgress % level_interval_show == 0;
}

void ResultRouter::ShowResult(const std::string& levelId, LevelLocation location)
{
    if (location.Difficulty == Difficulty::Tutorial) {
        ShowTutorialResult(location);
        return;
    }
    _services.Mediator->ClosePauseScreen();
    Route(location, false);
    OfferRating(levelId, location);
}

void ResultRouter::ShowResultAfterReview(const std::string& levelId, LevelLocation location)
{
    _rateUs->TryShowRateUs(levelId, [this, location](bool promptShown) {
        if (Mode() != GameMode::BlockPuzzle)
            Route(location, promptShown);
    });
}

void ResultRouter::ShowTutorialResult(LevelLocation location)
{
    _services.Mediator->CloseGameplayScreen();
    ShowCasualResult(location);
}

void ResultRouter::Route(LevelLocation location, bool promptShown)
{
    // A prompt is interruption enough, so the next interstitial waits its full interval.
    if (promptShown)
        _services.Ads->SetLastInterShowTime(_clock.Now());

    auto& mediator = *_services.Mediator;
    mediator.CloseGameplayScreen();
    switch (Mode()) {
    case GameMode::DailyChallenge:
        return mediator.ShowWinDailyScreen({location});
    case GameMode::DetectiveStory:
        return mediator.ShowWinDetectiveScreen({location});
    case GameMode::Cases:
        return mediator.ShowWinCasesScreen({location});
    case GameMode::Casual:
    case GameMode::BlockPuzzle:
        return ShowCasualResult(location);
    }
}

void ResultRouter::ShowCasualResult(LevelLocation location)
{
    if (_rewards->CanShowWinScreen())
        _services.Mediator->ShowWinLevelUpRewardScreen({{location}, _rewards->GetPackId()});
    else
        _services.Mediator->ShowWinScreen({location});
}

void ResultRouter::OfferRating(const std::string& levelId, LevelLocation location)
{
    if (_store.HasKey(IRateUsSystemHandler::RateOffKey))
        return;
    const auto settings = _services.Config->RateUsSettings.Read<RateUsSettings>();
    if (!settings.IsDue(_services.Progress->TotalMapProgress()))
        return;

    if (settings.android_new_system_enabled) {
        const auto route = [this, location](bool promptShown) { Route(location, promptShown); };
        _services.Mediator->ShowRateUsDialog({location, levelId, route});
    } else {
        _rateUs->TryShowRateUs(levelId, {});
        _services.Analytics->rate_us_yes();
    }
}

GameMode ResultRouter::Mode() const
{
    return data::GameModeResolver::GetModeByDifficulty(_services.Common->SelectedDifficulty());
}

}
