/*
 * Owns the menu's sections and hands them to QML beside two flags of its own. The section pointers
 * are set in the constructor and not replaced, which is what lets their properties be CONSTANT;
 * what changes is the state inside the sections, refreshed through UpdateState. The ready flag
 * turns true after the first such refresh, while the blocked flag follows the popup chain.
 */
#pragma once

#include "blockpuzzle/chapters/BlockPuzzleSelectionMenu.h"
#include "contracts/IMainMediator.h"
#include "economy/shop/ShopCoinsCounter.h"
#include "framework/panels/UIPanel.h"
#include "shell/menus/BottomMenu.h"
#include "shell/menus/DifficultySelectionMenu.h"
#include "shell/menus/EventsSelectionMenu.h"
#include "shell/menus/MainMenuPlayButtonSection.h"

namespace shell {

class ICommonPopupMediator;

/// The screen between levels. It offers the automatic popups one at a time before it takes input.
class MainMenuScreen : public framework::UIPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")
    Q_PROPERTY(bool ready MEMBER _ready NOTIFY changed)
    Q_PROPERTY(bool blocked MEMBER _blocked NOTIFY changed)
    Q_PROPERTY(shell::DifficultySelectionMenu* difficulties READ Difficulties CONSTANT)
    Q_PROPERTY(shell::MainMenuPlayButtonSection* playButtons READ PlayButtons CONSTANT)
    Q_PROPERTY(economy::ShopCoinsCounter* coins READ Coins CONSTANT)
    Q_PROPERTY(blockpuzzle::BlockPuzzleSelectionMenu* chapters READ Chapters CONSTANT)
    Q_PROPERTY(shell::EventsSelectionMenu* events READ Events CONSTANT)
    Q_PROPERTY(shell::BottomMenu* bottomMenu READ GetBottomMenu CONSTANT)

public:
    MainMenuScreen(platform::Container& container, contracts::IMainMediator& mediator, ICommonPopupMediator& popups,
                   data::ICommonSaveData& common);

    // May return before the panel is visible, since the base ShowPanel runs inside the routine
    // once the modes are loaded.
    void ShowPanel(bool showInstant) override;
    void UpdateState();
    void ShowFirstPopups();
    void BlockScreen() { Set(_blocked, true); }
    void UnblockScreen() { Set(_blocked, false); }

    Q_INVOKABLE void ShowSettings() { _mediator.ShowSettings(); }

    // These raw pointers do not pass ownership: QML leaves an object read through a property to
    // C++, so the unique_ptrs below stay the sole owners.
    DifficultySelectionMenu* Difficulties() const { return _difficulties.get(); }
    MainMenuPlayButtonSection* PlayButtons() const { return _playButtons.get(); }
    economy::ShopCoinsCounter* Coins() const { return _coins.get(); }
    blockpuzzle::BlockPuzzleSelectionMenu* Chapters() const { return _chapters.get(); }
    EventsSelectionMenu* Events() const { return _events.get(); }
    BottomMenu* GetBottomMenu() const { return _bottomMenu.get(); }

private:
    platform::Routine ShowWhenLoaded(bool showInstant);
    bool AreModesLoaded() const;

    platform::Container& _container;
    contracts::IMainMediator& _mediator;
    ICommonPopupMediator& _popups;
    // Must stay declared before _playButtons: members are built in this order, and that section is
    // constructed with a reference to this menu. Destruction runs in reverse, so the reference
    // does not dangle.
    std::unique_ptr<DifficultySelectionMenu> _difficulties;
    std::unique_ptr<MainMenuPlayButtonSection> _playButtons;
    std::unique_ptr<EventsSelectionMenu> _events;
    std::unique_ptr<BottomMenu> _bottomMenu;
    std::unique_ptr<economy::ShopCoinsCounter> _coins;
    std::unique_ptr<blockpuzzle::BlockPuzzleSelectionMenu> _chapters;
    bool _ready = false;
    bool _blocked = false;
};

}
