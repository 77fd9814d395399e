#pragma once

#include "modes/cases/CasesChaptersMenu.h"
#include "modes/cases/CasesCluesMenu.h"
#include "modes/cases/CasesDialogsMenu.h"
#include "modes/cases/CasesPlayButton.h"
#include "modes/cases/CasesWinChapterScreen.h"

namespace modes {

/// Moves the player between the pages of the case screen: the map, a chapter's board and a level's dialogue.
class CasesMenu : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the case screen")
    Q_PROPERTY(modes::CasesChaptersMenu* map READ Map CONSTANT)
    Q_PROPERTY(modes::CasesCluesMenu* board READ Board CONSTANT)
    Q_PROPERTY(modes::CasesPlayButton* playButton READ PlayButton CONSTANT)
    Q_PROPERTY(modes::CasesDialogsMenu* dialogue READ Dialogue CONSTANT)
    Q_PROPERTY(modes::CasesWinChapterScreen* winScreen READ WinScreen CONSTANT)
    Q_PROPERTY(bool allCasesCompleted MEMBER _isAllCasesCompletedShown NOTIFY changed)

public:
    explicit CasesMenu(platform::Container& container);

    /// Opens on the map, or on the closing dialogue of a level just won.
    void Init();
    /// Steps back a page, as the controls on screen would. Does nothing while they take no input.
    /// False on the map, which has no page behind it.
    bool TryGoBack();

    Q_INVOKABLE void OnClickChapter(int chapterId);
    Q_INVOKABLE void OnClickClue(int index);
    Q_INVOKABLE void GotoFromCluesToChapters();
    Q_INVOKABLE void GotoFromCluesToDialogs();
    Q_INVOKABLE void GotoFromDialogsToChapters();
    /// Leads back to the map.
    Q_INVOKABLE void HideWinScreen();
    Q_INVOKABLE void HideAllCasesCompletedDialog() { Set(_isAllCasesCompletedShown, false); }
    Q_INVOKABLE void GotoShop();

    CasesChaptersMenu* Map() { return _map.get(); }
    CasesCluesMenu* Board() { return _board.get(); }
    CasesPlayButton* PlayButton() { return _playButton.get(); }
    CasesDialogsMenu* Dialogue() { return _dialogue.get(); }
    CasesWinChapterScreen* WinScreen() { return _winScreen.get(); }

private:
    void GotoFromDialogsToClues();
    /// `newClueLevelId` names a level just won for the first time, or is empty.
    void ShowClues(const std::string& newClueLevelId);
    void HideClues();
    void UpdateButtonPlay();

    CasesParams& _params;
    const data::ICasesSaveData& _cases;
    contracts::IAnalyticsManager& _analytics;
    platform::Lazy<contracts::IMainMediator> _mediator;
    std::unique_ptr<CasesChaptersMenu> _map;
    std::unique_ptr<CasesCluesMenu> _board;
    std::unique_ptr<CasesPlayButton> _playButton;
    std::unique_ptr<CasesDialogsMenu> _dialogue;
    std::unique_ptr<CasesWinChapterScreen> _winScreen;
    bool _isAllCasesCompletedShown = false;
    platform::Scope _scope;
};

}
