/*
 * Gathers the main menu's exits to stories, daily challenges, cases and the shop in one object for
 * QML. Story and daily entries are forwarded to helpers or the navigation service, while cases and
 * the shop go through the mediator. Init has to run once the object exists, as the constructor
 * only creates the helpers.
 */
#pragma once

#include "contracts/IAnalyticsManager.h"
#include "contracts/IMainMediator.h"
#include "framework/stage/ScreenNavigationService.h"
#include "framework/stage/ViewModel.h"
#include "modes/daily/DailyChallengesSelectionMenu.h"
#include "modes/daily/DailyLevelLauncher.h"
#include "modes/stories/DetectiveStoriesSelectionMenu.h"
#include "modes/stories/EventEntrance.h"
#include "platform/Container.h"

namespace shell {

/// The ways from the main menu to the modes and the shop.
class EventsSelectionMenu : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the main menu")
    Q_PROPERTY(modes::DetectiveStoriesSelectionMenu* storyCard READ StoryCard CONSTANT)
    Q_PROPERTY(modes::DailyChallengesSelectionMenu* dailyTile READ DailyTile CONSTANT)

public:
    EventsSelectionMenu(platform::Container& container, contracts::IAnalyticsManager& analytics,
                        contracts::IMainMediator& mediator, framework::ScreenNavigationService& navigation);

    /// Comes before the automatic popups, since the card is what starts and ends a story event.
    void Init();
    // Refreshes the story card alone; the daily tile is not touched here.
    void UpdateState() { _storyCard->UpdateState(); }

    // A borrowed pointer: the card stays owned by this menu and is gone with it. It is set in the
    // constructor and never replaced, which is why the property can be CONSTANT.
    modes::DetectiveStoriesSelectionMenu* StoryCard() const { return _storyCard.get(); }
    modes::DailyChallengesSelectionMenu* DailyTile() const { return _dailyTile.get(); }

    Q_INVOKABLE void GotoSceneDetectiveStories() { _eventEntrance->GotoSceneDetectiveStories(); }
    // Asks the launcher to play a challenge, whereas GotoSceneDailyChallenges navigates to their
    // screen.
    Q_INVOKABLE void TryPlayDailyChallenges() { _dailyLauncher->TryPlayDailyChallenges(); }
    Q_INVOKABLE void GotoSceneCases();
    Q_INVOKABLE void GotoShop();
    Q_INVOKABLE void GotoSceneDailyChallenges() { _navigation.GoToDailyChallenges(); }

private:
    contracts::IAnalyticsManager& _analytics;
    contracts::IMainMediator& _mediator;
    framework::ScreenNavigationService& _navigation;
    std::unique_ptr<modes::DetectiveStoriesSelectionMenu> _storyCard;
    std::unique_ptr<modes::DailyChallengesSelectionMenu> _dailyTile;
    std::unique_ptr<modes::EventEntrance> _eventEntrance;
    std::unique_ptr<modes::DailyLevelLauncher> _dailyLauncher;
};

}
