#pragma once

#include "economy/shop/ShopCoinsCounter.h"
#include "framework/panels/UIPanel.h"
#include "modes/cases/CasesMenu.h"
#include "modes/stories/DetectiveStoriesSelectionMenuOnCasesScreen.h"

namespace modes {

/// The home of the case campaign, and the ways out of it.
class CasesScreen : public framework::UIPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")
    Q_PROPERTY(modes::CasesMenu* menu READ Menu CONSTANT)
    Q_PROPERTY(economy::ShopCoinsCounter* coins READ Coins CONSTANT)
    Q_PROPERTY(modes::DetectiveStoriesSelectionMenuOnCasesScreen* storyDialog READ StoryDialog CONSTANT)
    Q_PROPERTY(bool casesFirst READ IsStartSection CONSTANT)
    Q_PROPERTY(bool dailyOffered READ IsDailyOffered CONSTANT)
    Q_PROPERTY(bool storyOffered READ IsStoryOffered CONSTANT)
    Q_PROPERTY(bool canSkipChapters READ CanSkipChapters CONSTANT)

public:
    CasesScreen(platform::Container& container, std::unique_ptr<CasesMenu> menu,
                std::unique_ptr<economy::ShopCoinsCounter> coins);

    void ShowPanel(bool showInstant) override;

    Q_INVOKABLE void GotoSceneMainMenu();
    Q_INVOKABLE void GotoSceneDetectiveStories();
    /// Goes to the event, or offers more time when there is none left to play in.
    Q_INVOKABLE void OnClickStoryEvent();
    Q_INVOKABLE void GotoSceneDailyChallenges();
    /// For development: completes a chapter and opens the screen anew.
    Q_INVOKABLE void SkipChapter(int chapterId);

    CasesMenu* Menu() { return _menu.get(); }
    economy::ShopCoinsCounter* Coins() { return _coins.get(); }
    DetectiveStoriesSelectionMenuOnCasesScreen* StoryDialog() { return _storyDialog.get(); }
    bool IsStartSection() const;
    bool IsDailyOffered() const;
    bool IsStoryOffered() const;
    bool CanSkipChapters() const;

private:
    template <class Service>
    Service& The() const
    {
        return _container.Resolve<Service>();
    }

    platform::Container& _container;
    std::unique_ptr<CasesMenu> _menu;
    std::unique_ptr<economy::ShopCoinsCounter> _coins;
    std::unique_ptr<DetectiveStoriesSelectionMenuOnCasesScreen> _storyDialog;
};

}
