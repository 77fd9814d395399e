/*
 * Fills the result screen for a won daily level and leads the player back to the calendar.
 * ShowPanel adds the daily appearance to the base screen, and LevelText builds the caption from
 * the date held in CalendarSelection. Leaving goes through an interstitial, whose callback hides
 * the panel and then navigates.
 */
#include "modes/daily/DailyChallengesWinScreen.h"

#include "contracts/CalendarSelection.h"
#include "contracts/IAdManager.h"
#include "contracts/IDetectiveStoriesParams.h"
#include "contracts/Payloads.h"
#include "data/saves/IHintSaveData.h"
#include "framework/stage/ScreenNavigationService.h"
#include "framework/utils/Extensions.h"
#include "modes/daily/CalendarUtils.h"
#include "modes/daily/DailyChallengesParams.h"
#include "platform/Localization.h"

namespace modes {

using namespace contracts;

DailyChallengesWinScreen::DailyChallengesWinScreen(framework::AudioManager& audio, const DailyChallengesParams& params,
                                                   const ICalendarUtils& calendar,
                                                   const platform::Localization& localization,
                                                   const data::ICommonSaveData& common, data::IHintSaveData& hints,
                                                   const IDetectiveStoriesProgress& stories, IAdManager& ads,
                                                   framework::ScreenNavigationService& navigation)
    : ResultScreen(audio),
      _params(params),
      _calendar(calendar),
      _localization(localization),
      _common(common),
      _hints(hints),
      _stories(stories),
      _ads(ads),
      _navigation(navigation)
{}

// The base class runs first for any win or loss. Appear follows if the payload is WinData and the
// selected difficulty is Daily, so other results get the base behaviour alone.
void DailyChallengesWinScreen::ShowPanel(bool showInstant)
{
    ResultScreen::ShowPanel(showInstant);
    if (DataAs<WinData>() && _common.SelectedDifficulty() == Difficulty::Daily)
        Appear();
}

QString DailyChallengesWinScreen::LevelText() const
{
    if (!_params.IsChallengesEnabled)
        return {};
    // This date is shared state that DailyLevelLauncher also writes, so the caption follows
    // whichever day was selected last. For day 5 the month's phrase gets "5" in place of its
    // placeholder.
    const platform::DateTime date = CalendarSelection::SelectedDate;
    // Languages order the day and month their own way, and Russian puts the month in the genitive.
    QString text = framework::ReplaceOnce(_localization.Text(_calendar.GetLocalizeTermForMonth(date.Month()) + "/date"),
                                          framework::Placeholder, QString::number(date.Day()));
    if (_localization.CurrentLanguage() != "Russian")
        text += _localization.Text("generic/date_reduction");
    return text;
}

void DailyChallengesWinScreen::AddReward(int pictureIndex)
{
    const auto reward = _stories.GetReward(pictureIndex);
    _hints.GrantHints(reward.Type, reward.Amount, true);
}

// The screen is deactivated before the ad is requested, because hiding and navigation wait for the
// ad's callback. That callback captures this, hence the guard tied to the screen being loaded.
void DailyChallengesWinScreen::GotoSceneDailyChallenges()
{
    DeactivateScreen();
    _ads.ShowInterstitial(AdPlacementName::WinScreenMain, WhileLoaded().Guard([this] {
        InvokeHidePanel();
        _navigation.GoToDailyChallenges();
    }));
}

}
