/*
 * Opens the story event screen: it stores the custom event mode, builds the menu and routes the
 * back key to it.
 */
#include "modes/stories/DetectiveStoriesScreen.h"

#include "data/saves/ICommonSaveData.h"
#include "modes/widgets/BackKeyTaker.h"

namespace modes {

DetectiveStoriesScreen::DetectiveStoriesScreen(std::unique_ptr<DetectiveStoriesMenu> menu,
                                               std::unique_ptr<economy::ShopCoinsCounter> coins,
                                               data::ICommonSaveData& common, platform::BackKey& backKey)
    : _menu(std::move(menu)), _coins(std::move(coins)), _common(common), _backKey(backKey)
{}

void DetectiveStoriesScreen::Initialize(const framework::UIPanelData& data)
{
    UIPanel::Initialize(data);
    // Set ahead of Build, so the menu is built with the mode already in place.
    _common.SetGameCustomMode(contracts::GameCustomMode::CUSTOM_EVENT);
    _menu->Build();
}

void DetectiveStoriesScreen::ShowPanel(bool showInstant)
{
    UIPanel::ShowPanel(showInstant);
    // Taken anew on each ShowPanel and owned by the WhileShown scope, not by a field of the
    // screen.
    WhileShown().Own(TakeBackKey(_backKey, *this, framework::Layer::Screen, [this] { _menu->OnBackKey(); }));
}

}
