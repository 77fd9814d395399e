/*
 * Runs the home panel of the case campaign and routes the player from it to the main menu, the
 * daily challenges or the story event. Showing the panel records the mode and the visit, prepares
 * the menu and takes the back key for as long as the panel is shown. Services are resolved from
 * the container at each use, through The, and are not kept as members.
 */
#include "modes/cases/CasesScreen.h"

#include "contracts/IAdManager.h"
#include "contracts/IAnalyticsManager.h"
#include "contracts/IMainMediator.h"
#include "data/saves/ICasesSaveData.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/IDetectiveSaveData.h"
#include "framework/stage/ScreenNavigationService.h"
#include "modes/cases/CasesParams.h"
#include "modes/daily/DailyChallengesParams.h"
#include "modes/stories/EventEntrance.h"
#include "modes/widgets/BackKeyTaker.h"
#include "platform/Clock.h"
#include "platform/Device.h"

namespace modes {

using contracts::IMainMediator;

CasesScreen::CasesScreen(platform::Container& container, std::unique_ptr<CasesMenu> menu,
                         std::unique_ptr<economy::ShopCoinsCounter> coins)
    : _container(container),
      _menu(std::move(menu)),
      _coins(std::move(coins)),
      _storyDialog(container.Create<DetectiveStoriesSelectionMenuOnCasesScreen>())
{}

void CasesScreen::ShowPanel(bool showInstant)
{
    UIPanel::ShowPanel(showInstant);
    The<data::ICommonSaveData>().SetGameCustomMode(contracts::GameCustomMode::CASES);
    The<data::ICasesSaveData>().StoreLastVisitCases(The<platform::Clock>().Now());
    _menu->Init();
    WhileShown().Own(TakeBackKey(The<platform::BackKey>(), *this, framework::Layer::Screen, [this] {
        // The menu gets the back key first; the screen is left only when TryGoBack returns false.
        if (!_menu->TryGoBack())
            GotoSceneMainMenu();
    }));
}

void CasesScreen::GotoSceneMainMenu()
{
    The<IMainMediator>().CloseCases();
    The<IMainMediator>().ShowMainMenu();
}

void CasesScreen::GotoSceneDetectiveStories()
{
    EventEntrance(The<DetectiveStoriesParams>(), The<data::IDetectiveSaveData>(), The<contracts::IAnalyticsManager>(),
                  The<IMainMediator>())
        .GotoSceneDetectiveStories();
}

void CasesScreen::OnClickStoryEvent()
{
    // In the end phase the player stays here and gets the finish popup; otherwise the click opens
    // the event.
    if (The<DetectiveStoriesParams>().IsEndPhaseCurrentEvent())
        _storyDialog->ShowFinishPopup();
    else
        GotoSceneDetectiveStories();
}

void CasesScreen::GotoSceneDailyChallenges()
{
    The<framework::ScreenNavigationService>().GoToDailyChallenges();
}

void CasesScreen::SkipChapter(int chapterId)
{
    The<data::ICasesSaveData>().SkipCasesChapter(CasesParams::ShownSeasonId, chapterId);
    auto& mediator = The<IMainMediator>();
    // Reopening is left to a callback handed to CloseCases. It captures the mediator and not this
    // screen, so it does not need the screen to outlive its own closing.
    mediator.CloseCases([&mediator] { mediator.ShowCases(); });
}

bool CasesScreen::IsStartSection() const
{
    return The<data::ICommonSaveData>().StartSectionType() == contracts::StartSectionType::Cases;
}

bool CasesScreen::IsDailyOffered() const
{
    return The<DailyChallengesParams>().IsChallengesEnabled;
}

bool CasesScreen::IsStoryOffered() const
{
    const auto& stories = The<DetectiveStoriesParams>();
    // An enabled mode is not enough: without a current event id the story is not offered.
    return stories.IsEnabled() && stories.CurrentEventId();
}

bool CasesScreen::CanSkipChapters() const
{
    return The<platform::Device>().IsDevelopmentBuild();
}

}
