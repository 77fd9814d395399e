/*
 * Drives the story event page, from the picture carousel and countdown to the reward overlays, the
 * videos and the ways out. Build fills the pictures and then shows the selected one, and later
 * swipes refresh that selection through UpdateStory. Progress and phase live in the save and are
 * read through DetectiveStoriesParams, so actions write the save first and refresh the view
 * afterwards. IndexRewardForShowing is class-wide and carries a completed picture into the next
 * Build.
 */
#include "modes/stories/DetectiveStoriesMenu.h"

#include "contracts/IAdManager.h"
#include "contracts/IAnalyticsManager.h"
#include "contracts/IMainMediator.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/IDetectiveSaveData.h"
#include "data/saves/IProgressSaveData.h"
#include "modes/stories/DetectiveStoriesParams.h"
#include "modes/stories/EventInfoPopup.h"
#include "platform/Log.h"

namespace modes {

using namespace contracts;

DetectiveStoriesMenu::DetectiveStoriesMenu(DetectiveStoriesParams& params, data::IDetectiveSaveData& save,
                                           data::ICommonSaveData& common, const data::IProgressSaveData& progress,
                                           IAdManager& ads, IMainMediator& mediator, IAnalyticsManager& analytics)
    : _params(params),
      _save(save),
      _common(common),
      _progress(progress),
      _ads(ads),
      _mediator(mediator),
      _analytics(analytics)
{}

// The pictures are filled before the carousel and UpdateStory run, since UpdateStory indexes
// _pictures by the carousel's selection. The pending reward also takes its picture from that list.
// Without a current event nothing is built and the list stays as it was.
void DetectiveStoriesMenu::Build()
{
    if (!_params.CurrentEvent())
        return;
    // Reached past the main menu's card, the event may not have begun, and beginning later would wipe its progress.
    if (_save.CurrentEventData().Id == 0)
        _params.SetCurrentEventState();
    _pictures.resize(_params.GetPictureCount());
    for (int index = 0; index < _pictures.size(); ++index)
        UpdatePicture(index);
    _carousel.Init(_params.GetPictureCount(), _params.GetCurrentPictureIndex());
    _scope.Listen(_carousel.OnSwipeEndedEvent, [this] { UpdateStory(); });
    _scope.Listen(EventInfoPopup::OnHide, [this] { _carousel.EnableSwipes(); });
    UpdateStory();
    ShowPendingReward();
    UpdateEventTime();
}

void DetectiveStoriesMenu::UpdatePicture(int index)
{
    const auto picture = DetectiveStoriesPicture::Of(_params, index);
    _pictures[index] = QVariant::fromValue(picture);
    Q_EMIT picturesChanged();
}

// In a picture of 6 levels with 4 opened, the stored number goes up by one. With 5 opened the call
// does nothing, so skipping cannot complete a picture.
void DetectiveStoriesMenu::SkipLevel()
{
    const int picture = _params.GetCurrentPictureIndex();
    if (_params.GetOpenedLevelsForPicture(picture) >= _params.GetLevelsInPicture(picture) - 1)
        return;
    _save.StoreData(_params.CurrentEvent()->id, _params.GetNextLevelNumber() + 1);
    UpdatePicture(picture);
}

void DetectiveStoriesMenu::UpdateStory()
{
    const int index = _carousel.SelectedElementIndex();
    _pictureInfo.UpdateState(index);
    Set(_selected, _pictures[index].value<DetectiveStoriesPicture>());
}

// The end phase is the state in which play time has run out, so the countdown stops there. After
// an extension the same call takes the other branch and updates the clock.
void DetectiveStoriesMenu::UpdateEventTime()
{
    Set(_isTimeOver, _params.IsEndPhaseCurrentEvent());
    if (_isTimeOver)
        _clock.Stop();
    else
        _clock.UpdateEventTime();
}

void DetectiveStoriesMenu::OnSwipeNextPicture()
{
    _carousel.ScrollToNextElement();
    UpdateStory();
}

// Difficulty and level index go into the save before the ad, because StartLevel receives only a
// placement and no level.
void DetectiveStoriesMenu::OnPlayLevel()
{
    _common.SetSelectedDifficulty(Difficulty::Stories);
    _common.SetSelectedLevelIndex(_params.GetNextLevelInMap());
    const auto placement = _progress.HasProgressData(GameMode::DetectiveStory)
                               ? AdPlacementName::DetectiveStoriesScreenContinueGame
                               : AdPlacementName::DetectiveStoriesScreenNewGame;
    // The callback captures the mediator and not this, so it does not depend on the menu outliving
    // the ad.
    _ads.ShowInterstitial(placement, [&mediator = _mediator] { mediator.StartLevel("main"); });
}

void DetectiveStoriesMenu::OnExtendEvent()
{
    _videos.RequestExtension([this] { OnEventExtended(); });
}

void DetectiveStoriesMenu::OnEventExtended()
{
    platform::Log::Info("On Detective Stories Extended");
    // value() throws if there is no current event, so an extension must not be confirmed without
    // one.
    _save.ExtendEvent(_params.CurrentEventId().value());
    UpdateEventTime();
    UpdateStory();
}

void DetectiveStoriesMenu::OnStartNextEventCurrentCompleted()
{
    StartNextEvent(IAdManager::EventStartNextEventCompletedScreenPlacement);
}

void DetectiveStoriesMenu::OnStartNextEventCurrentTimeOver()
{
    StartNextEvent(IAdManager::EventStartNextTimeOverScreenPlacement);
}

// The buttons are disabled before the request, which stops a second press while it is pending. The
// last callback enables them again; the other one moves on to the next event.
void DetectiveStoriesMenu::StartNextEvent(const std::string& placement)
{
    _pictureInfo.DisableButtonsStartNextEvent();
    _videos.RequestNextEvent(
        placement, [this] { OnNextEventStarted(); }, [this] { _pictureInfo.EnableButtonsStartNextEvent(); });
}

// The old event is closed first, while CurrentEventId() still names it, because StartNextEvent
// replaces the current event. If no event is eligible, the player goes to the main menu.
void DetectiveStoriesMenu::OnNextEventStarted()
{
    platform::Log::Info("On Detective Stories Next Started");
    _save.CloseEvent(_params.CurrentEventId());
    _params.StartNextEvent();
    if (!_params.CurrentEvent()) {
        GotoSceneMainMenu();
        return;
    }
    // The player is looking at the new event already, so the menu need not announce it.
    _save.StoreShowedStartPopup(true);
    _mediator.ReshowDetectiveStories();
}

void DetectiveStoriesMenu::ShowEventInfoDialog()
{
    _carousel.DisableSwipes();
    _mediator.ShowEventInfoDialog({.on_closed = {}, .page = PagedDialog::PagesWithoutWelcome});
}

// Completing the whole event shows its dialog first and leaves the index set, so
// HideWinEventDialog can present the last picture's reward afterwards.
void DetectiveStoriesMenu::ShowPendingReward()
{
    if (IndexRewardForShowing == -1)
        return;
    if (_params.AreAllPicturesCompleted()) {
        ShowOverlay(Overlay::EventComplete);
        _save.FinishEvent(_params.CurrentEvent()->id);
    } else {
        ShowRewardView();
    }
}

void DetectiveStoriesMenu::HideWinEventDialog()
{
    ShowOverlay(Overlay::None);
    if (IndexRewardForShowing != -1)
        ShowRewardView();
}

void DetectiveStoriesMenu::ShowRewardView()
{
    // The exchange consumes the index, so a reward is presented once. An index outside the list
    // yields a default picture, as QVariantList::value does not throw.
    const int index = std::exchange(*IndexRewardForShowing, -1);
    _rewarded = _pictures.value(index).value<DetectiveStoriesPicture>();
    ShowOverlay(Overlay::Reward);
}

void DetectiveStoriesMenu::ShowOverlay(Overlay overlay)
{
    if (overlay == Overlay::None)
        _carousel.EnableSwipes();
    else
        _carousel.DisableSwipes();
    Set(_overlay, overlay);
}

// While the reward overlay is up the key does nothing, and that overlay is closed through
// OnHidedRewardView.
void DetectiveStoriesMenu::OnBackKey()
{
    if (_overlay == Overlay::EventComplete)
        HideWinEventDialog();
    else if (_overlay == Overlay::None)
        Back();
}

void DetectiveStoriesMenu::Back()
{
    if (const auto id = _params.CurrentEventId())
        _analytics.ds_screen_close(*id);
    GotoSceneMainMenu();
}

void DetectiveStoriesMenu::GotoSceneMainMenu()
{
    _mediator.CloseDetectiveStories();
    _mediator.ShowMainMenu();
}

void DetectiveStoriesMenu::GotoShop()
{
    _mediator.CloseDetectiveStories();
    _mediator.ShowShop({ShopPageFrom::DetectiveStories});
    _analytics.store_open("detective_game_screen");
}

}
