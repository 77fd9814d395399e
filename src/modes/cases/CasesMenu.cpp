/*
 * Owns the pages of the case screen and moves between them by hiding one and showing the next. A
 * click on the map sets the current chapter in CasesParams and leads to the board or to the
 * opening dialogue; paying on the board leads to the level's dialogue. After a win, Init opens the
 * closing dialogue, and its ClosingEnded event leads to the board, the win screen follows a
 * chapter's last clue, and the map comes after it.
 */
#include "modes/cases/CasesMenu.h"

#include "contracts/CompletedCaseLevel.h"
#include "contracts/IAnalyticsManager.h"
#include "contracts/IMainMediator.h"
#include "data/saves/ICasesSaveData.h"
#include "modes/cases/CasesParams.h"

namespace modes {

using contracts::CompletedCaseLevel;

namespace {

constexpr int SeasonId = CasesParams::ShownSeasonId;
constexpr int OpeningChapterId = 1;
/// One page fades out in this time, and then the next fades in.
constexpr double PageFade = 0.3;
// Seconds the play button is held back while a new clue opens.
constexpr double PlayButtonDelayAfterNewClue = 3;

}

CasesMenu::CasesMenu(platform::Container& container)
    : _params(container.Resolve<CasesParams>()),
      _cases(container.Resolve<data::ICasesSaveData>()),
      _analytics(container.Resolve<contracts::IAnalyticsManager>()),
      _mediator(container),
      _map(container.Create<CasesChaptersMenu>()),
      _board(container.Create<CasesCluesMenu>()),
      _playButton(container.Create<CasesPlayButton>()),
      _dialogue(container.Create<CasesDialogsMenu>()),
      _winScreen(container.Create<CasesWinChapterScreen>())
{
    _scope.Listen(_dialogue->ClosingEnded, [this] { GotoFromDialogsToClues(); });
}

void CasesMenu::Init()
{
    // The save may have been replaced, or a chapter skipped, since the content was loaded.
    _params.TryStartSeason(SeasonId);
    _map->Init(SeasonId);
    if (const auto& wonLevelId = *CompletedCaseLevel::IdLevelCompleted; !wonLevelId.empty())
        _dialogue->Open(wonLevelId, true, PageFade, 0);
    else
        _map->Show(PageFade, 0);
}

bool CasesMenu::TryGoBack()
{
    // What lies on top is tested first. During a fade no page takes input, so the last branch
    // answers true and the key press is used up without effect.
    if (_isAllCasesCompletedShown)
        HideAllCasesCompletedDialog();
    else if (_winScreen->IsShown())
        HideWinScreen();
    else if (_board->Page()->IsInteractive() && _board->IsHeaderInteractive())
        GotoFromCluesToChapters();
    else if (_dialogue->CanBeLeft())
        GotoFromDialogsToChapters();
    else
        return !_map->Page()->IsInteractive();
    return true;
}

void CasesMenu::OnClickChapter(int chapterId)
{
    const auto& chapter = _params.Chapter(SeasonId, chapterId);
    if (!chapter.is_unlocked)
        return _map->ShowWarning();

    const auto& firstLevelId = chapter.task_sequence.at(0);
    // Must come before the next page opens, since the dialogue's art and ShowClues both read the
    // current chapter.
    _params.SetCurrentChapter(chapterId, _map->LevelOf(chapterId), chapter.chapter_side);
    _map->Page()->Hide(PageFade);
    // Until its first level is solved, the opening chapter goes straight to that level's dialogue,
    // without the board or the payment.
    if (chapterId == OpeningChapterId && !_cases.IsCompletedLevel(SeasonId, firstLevelId))
        _dialogue->Open(firstLevelId, false, 0, PageFade);
    else
        ShowClues({});
}

void CasesMenu::OnClickClue(int index)
{
    _board->SelectClue(index);
    UpdateButtonPlay();
}

void CasesMenu::GotoFromCluesToChapters()
{
    HideClues();
    _map->Show(PageFade, PageFade);
}

void CasesMenu::GotoFromCluesToDialogs()
{
    // Payment comes first, so a player who cannot pay goes to the shop with the board still in
    // place.
    if (!_playButton->TryPay())
        return GotoShop();
    HideClues();
    _dialogue->Open(_board->Level(), false, 0, PageFade);
}

void CasesMenu::GotoFromDialogsToChapters()
{
    _dialogue->Animation()->Page()->Hide(0);
    _map->Show(0, 0);
}

void CasesMenu::GotoFromDialogsToClues()
{
    // Taking the id out also empties it, so the next Init opens the map and does not repeat the
    // closing dialogue.
    const auto wonLevelId = std::exchange(*CompletedCaseLevel::IdLevelCompleted, {});
    _dialogue->Animation()->Page()->Hide(PageFade);
    // A level won again passes an empty id, and the board then opens without a new clue.
    ShowClues(*CompletedCaseLevel::IsLevelCompletedFirstTime ? wonLevelId : "");
}

void CasesMenu::ShowClues(const std::string& newClueLevelId)
{
    const int chapterId = _params.CurrentChapterId();
    _board->Page()->Show(PageFade, PageFade);
    _board->UpdateData(_params.Chapter(SeasonId, chapterId), newClueLevelId);
    UpdateButtonPlay();
    // The header wakes with the play button, so that a new clue opens undisturbed.
    _board->SetHeaderInteractive(false);

    // After a chapter's last clue the win screen takes the place of the play button, and the
    // header stays without input.
    if (_board->IsOpenedLastClue() && _params.IsLastLevelInChapter(SeasonId, chapterId, newClueLevelId))
        return _scope.After(CasesCluesMenu::OpeningEnd, [this] { _winScreen->Show(); });
    _playButton->Group()->Show(PageFade, newClueLevelId.empty() ? PageFade : PlayButtonDelayAfterNewClue,
                               [this] { _board->SetHeaderInteractive(true); });
}

void CasesMenu::HideClues()
{
    _board->Page()->Hide(PageFade);
    _playButton->Group()->Hide(PageFade);
}

void CasesMenu::HideWinScreen()
{
    _winScreen->Hide();
    GotoFromCluesToChapters();
    // Asked only after a chapter's win screen closes, so the dialog about the finished season
    // appears over the map.
    Set(_isAllCasesCompletedShown, _params.IsCompletedLastLevelInSeason(SeasonId));
}

void CasesMenu::GotoShop()
{
    _mediator->ShowShop();
    _analytics.store_open("cases_game_screen");
}

void CasesMenu::UpdateButtonPlay()
{
    _playButton->Offer(_params.CurrentChapterId(), _board->NextLevelIndex());
}

}
