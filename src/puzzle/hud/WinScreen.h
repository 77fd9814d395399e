/*
 * Declares the panel that follows a win. Its properties are plain members filled in while the
 * panel is being shown and share one change signal, so QML reads them again together. The offer
 * tells QML which main button to draw, and the invokable methods are what the buttons call.
 */
#pragma once

#include "contracts/Payloads.h"
#include "framework/panels/UIPanel.h"
#include "platform/Container.h"

namespace contracts {
class IBlockPuzzleParams;
}

namespace data {
class CommonGameConfig;
}

namespace economy {
class WinNavigation;
}

namespace platform {
class BackKey;
}

namespace puzzle {

class HudServices;

/// The result of a casual or chapter level, and the way to the next one.
class WinScreen : public framework::UIPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")
    Q_PROPERTY(bool revealed MEMBER _revealed NOTIFY changed)
    Q_PROPERTY(QString levelTerm MEMBER _levelTerm NOTIFY changed)
    Q_PROPERTY(QString completedTerm MEMBER _completedTerm NOTIFY changed)
    Q_PROPERTY(int levelNumber MEMBER _levelNumber NOTIFY changed)
    Q_PROPERTY(Offer offer MEMBER _offer NOTIFY changed)

public:
    /// The main button. The last two come with a plain one for the menu.
    enum class Offer { MainMenu, Continuation, Next, Random };
    Q_ENUM(Offer)

    WinScreen(HudServices& services, data::CommonGameConfig& config, economy::WinNavigation& navigation,
              platform::Lazy<contracts::IBlockPuzzleParams> blockPuzzle, platform::BackKey& backKey);

    void ShowPanel(bool showInstant) override;

    // Hides the panel only when the navigation calls back, whereas the other two hide it
    // themselves straight away.
    Q_INVOKABLE void GoToMainMenu();
    Q_INVOKABLE void Continue();
    Q_INVOKABLE void NextLevel();

private:
    void ChooseTerms();
    // Counts from 1, for display, while the selected level index counts from 0.
    int LevelNumber() const;
    Offer ChooseOffer() const;
    void Show();
    void BeginLeaving();

    HudServices& _services;
    data::CommonGameConfig& _config;
    economy::WinNavigation& _navigation;
    platform::Lazy<contracts::IBlockPuzzleParams> _blockPuzzle;
    platform::BackKey& _backKey;
    contracts::Difficulty _passedDifficulty{};
    // Turns true together with the buttons, half a second after Show.
    bool _revealed = false;
    // Read by the back key alone.
    bool _leaving = false;
    QString _levelTerm;
    // Not set for a section whose levels are all completed.
    QString _completedTerm;
    int _levelNumber = 1;
    Offer _offer = Offer::MainMenu;
};

}
