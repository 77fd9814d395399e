/*
 * Ties the story menu and the coin counter to one panel and hands both to QML. The screen owns
 * them from construction on, and QML gets plain pointers that are good only while the screen
 * lives. The save data and the back key are borrowed and must outlive it.
 */
#pragma once

#include "economy/shop/ShopCoinsCounter.h"
#include "framework/panels/UIPanel.h"
#include "modes/stories/DetectiveStoriesMenu.h"

namespace platform {
class BackKey;
}

namespace modes {

/// The screen of the running story event.
class DetectiveStoriesScreen : public framework::UIPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")
    Q_PROPERTY(modes::DetectiveStoriesMenu* menu READ Menu CONSTANT)
    Q_PROPERTY(economy::ShopCoinsCounter* coins READ Coins CONSTANT)

public:
    DetectiveStoriesScreen(std::unique_ptr<DetectiveStoriesMenu> menu, std::unique_ptr<economy::ShopCoinsCounter> coins,
                           data::ICommonSaveData& common, platform::BackKey& backKey);

    void Initialize(const framework::UIPanelData& data) override;
    void ShowPanel(bool showInstant) override;

    // Neither pointer is replaced after construction, which is what lets the two properties be
    // CONSTANT.
    DetectiveStoriesMenu* Menu() const { return _menu.get(); }
    economy::ShopCoinsCounter* Coins() const { return _coins.get(); }

private:
    std::unique_ptr<DetectiveStoriesMenu> _menu;
    std::unique_ptr<economy::ShopCoinsCounter> _coins;
    data::ICommonSaveData& _common;
    platform::BackKey& _backKey;
};

}
