/*
 * Ties the lifetime of a level's board, clues, hints and tutorial parts to one panel and exposes
 * them to QML. The container creates each part in the constructor, and QML reads them through
 * constant properties, so the pointers must stay the same for as long as the screen lives. Showing
 * and hiding only set the parts up and release them; they are destroyed with the screen.
 */
#pragma once

#include "framework/panels/UIPanel.h"
#include "puzzle/board/Board.h"
#include "puzzle/clues/Clues.h"
#include "puzzle/hud/ClearMistakesReviewDialog.h"
#include "puzzle/hud/HintClearMistakesButton.h"
#include "puzzle/hud/HintRevealCellButton.h"
#include "puzzle/hud/SkipLevelButton.h"
#include "puzzle/hud/Switcher.h"
#include "puzzle/hud/TopMenu.h"
#include "puzzle/tutorial/TutorialDialog.h"
#include "puzzle/tutorial/TutorialMask.h"
#include "puzzle/tutorial/TutorialMessage.h"

namespace platform {
class BackKey;
class Container;
}

namespace puzzle {

/// The screen on which a level is played. It owns the board and the controls round it, for one level.
class GameScreen : public framework::UIPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")
    Q_PROPERTY(puzzle::Board* board READ GetBoard CONSTANT)
    Q_PROPERTY(puzzle::Clues* clues READ GetClues CONSTANT)
    Q_PROPERTY(puzzle::TopMenu* topMenu READ GetTopMenu CONSTANT)
    Q_PROPERTY(puzzle::HintRevealCellButton* revealHint READ RevealHint CONSTANT)
    Q_PROPERTY(puzzle::HintClearMistakesButton* clearHint READ ClearHint CONSTANT)
    Q_PROPERTY(puzzle::ClearMistakesReviewDialog* review READ Review CONSTANT)
    Q_PROPERTY(puzzle::Switcher* switcher READ GetSwitcher CONSTANT)
    Q_PROPERTY(puzzle::SkipLevelButton* skip READ Skip CONSTANT)
    Q_PROPERTY(puzzle::TutorialDialog* tutorialDialog READ GetTutorialDialog CONSTANT)
    Q_PROPERTY(puzzle::TutorialMask* tutorialMask READ GetTutorialMask CONSTANT)
    Q_PROPERTY(puzzle::TutorialMessage* tutorialMessage READ GetTutorialMessage CONSTANT)
    /// What a banner takes from the bottom of the screen.
    Q_PROPERTY(int bannerBelow MEMBER _bannerBelow CONSTANT)

public:
    explicit GameScreen(platform::Container& container);

    void ShowPanel(bool showInstant) override;
    void HidePanel(bool hideInstant) override;
    // Refreshes the skip button and both hints; ShowPanel calls it last, after the board and clues
    // are ready.
    void UpdateState();

    // This and the getters below lend a plain pointer; ownership stays with the screen.
    Board* GetBoard() const { return _board.get(); }
    Clues* GetClues() const { return _clues.get(); }
    TopMenu* GetTopMenu() const { return _topMenu.get(); }
    HintRevealCellButton* RevealHint() const { return _revealHint.get(); }
    HintClearMistakesButton* ClearHint() const { return _clearHint.get(); }
    ClearMistakesReviewDialog* Review() const { return _review.get(); }
    Switcher* GetSwitcher() const { return _switcher.get(); }
    SkipLevelButton* Skip() const { return _skip.get(); }
    TutorialDialog* GetTutorialDialog() const { return _tutorialDialog.get(); }
    TutorialMask* GetTutorialMask() const { return _tutorialMask.get(); }
    TutorialMessage* GetTutorialMessage() const { return _tutorialMessage.get(); }

Q_SIGNALS:
    // Passes the static Mistaken event of the cells on to QML, from the subscription made in
    // ShowPanel.
    void mistaken();

private:
    int BannerBelow() const;
    // Returns false to decline the press, true once it has closed the review or opened the pause
    // menu.
    bool OnBackKey();

    // Must stay declared above _bannerBelow: members are initialised in this order, and
    // BannerBelow() reads the services.
    HudServices& _services;
    framework::UIManager& _ui;
    platform::BackKey& _backKey;
    // Worked out once at construction, so a later change of banner does not move the layout.
    int _bannerBelow;
    // Members are destroyed in reverse order, so the controls below go first, then the clues, then
    // the board.
    std::unique_ptr<Board> _board;
    std::unique_ptr<Clues> _clues;
    std::unique_ptr<TopMenu> _topMenu;
    std::unique_ptr<HintRevealCellButton> _revealHint;
    std::unique_ptr<HintClearMistakesButton> _clearHint;
    std::unique_ptr<ClearMistakesReviewDialog> _review;
    std::unique_ptr<Switcher> _switcher;
    std::unique_ptr<SkipLevelButton> _skip;
    std::unique_ptr<TutorialDialog> _tutorialDialog;
    std::unique_ptr<TutorialMask> _tutorialMask;
    std::unique_ptr<TutorialMessage> _tutorialMessage;
};

}
