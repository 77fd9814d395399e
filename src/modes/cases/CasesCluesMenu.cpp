/*
 * Fills a board with the levels of one chapter and tracks which of them is selected. UpdateData
 * has to run first: it copies the level ids, builds a row for each from the save data, and then
 * lets the number of solved clues decide the selection. SelectClue later moves the selection
 * within those rows.
 */
#include "modes/cases/CasesCluesMenu.h"

#include "data/saves/ICasesSaveData.h"
#include "data/saves/ILevelsSaveData.h"
#include "modes/cases/CasesParams.h"

#include <algorithm>

namespace modes {

namespace {

constexpr int FirstCluePositionY = 337;
constexpr int SideCluePositionX = 264;
constexpr int StepFromFirstClueY = 578;
constexpr int StepClueY = 360;
constexpr int RoomBelowLastClue = 800;

QPoint PinOf(int index)
{
    if (index == 0)
        return {0, FirstCluePositionY};
    // Odd indexes hang left and even ones right: index 1 is at (-264, 915) and index 2 at (264,
    // 1275).
    return {index % 2 == 1 ? -SideCluePositionX : SideCluePositionX,
            FirstCluePositionY + StepFromFirstClueY + StepClueY * (index - 1)};
}

double ScrollPositionOf(int index)
{
    constexpr std::array Positions{0.0, 0.09, 0.52, 0.83};
    // The first four clues have set positions; from index 4 on, the board scrolls to its bottom.
    return index < std::ssize(Positions) ? Positions[index] : 1;
}

}

void CasesCluesMenu::UpdateData(const CasesChapterData& chapter, const std::string& newClueLevelId)
{
    _levelIds = chapter.task_sequence;
    _titleTerm = ChapterTitleTerm(_params, chapter.chapter_id);
    UpdateClues(chapter);
    AutoSelectClue();
    Q_EMIT changed();

    // Sent after the rows are in place, since the index refers to them. An id from outside the
    // chapter opens nothing.
    if (const auto opened = std::ranges::find(_levelIds, newClueLevelId); opened != _levelIds.end())
        Q_EMIT clueOpening(static_cast<int>(opened - _levelIds.begin()));
}

void CasesCluesMenu::UpdateClues(const CasesChapterData& chapter)
{
    std::vector<CasesClueView> clues;
    const int count = static_cast<int>(_levelIds.size());
    auto type = None;
    for (int index = 0; index < count; ++index) {
        const auto* stored = _cases.GetLevel(_params.CurrentSeasonId(), chapter.chapter_id, _levelIds[index]);
        // Each state depends on the one before, so the levels must be visited in order. One solved
        // level followed by two unsolved gives Passed, Available, Unavailable.
        type = GetClueType(_levelIds[index], type);
        clues.push_back({.Type = type,
                         .Number = QString::number(index + 1).rightJustified(2, '0'),
                         .Pin = PinOf(index),
                         .NextPin = PinOf(std::min(index + 1, count - 1)),
                         .InProgress = stored && stored->ProgressData,
                         .Picture = GetClueSprite(_params, chapter.chapter_id, index)});
    }
    // New views, so that none is still in the middle of an opening.
    _clues.Assign({});
    _clues.Assign(std::move(clues));
}

CasesCluesMenu::CasesClueType CasesCluesMenu::GetClueType(const std::string& levelId, CasesClueType previous) const
{
    if (_levels.IsLevelPassed(levelId))
        return Passed;
    // None stands for no predecessor, which makes the first level available.
    return previous == None || previous == Passed ? Available : Unavailable;
}

void CasesCluesMenu::AutoSelectClue()
{
    _amountOpenedClues = static_cast<int>(std::ranges::count(_clues.Rows(), Passed, &CasesClueView::Type));
    _hasSelection = !IsOpenedLastClue();
    // With 2 of 5 solved, index 2 is selected. With all 5 solved nothing is, but the index stays
    // at 4 so that Level still finds an id.
    _nextLevelIndex = _hasSelection ? _amountOpenedClues : std::max(0, _amountOpenedClues - 1);
    _scope.Post([this] { Q_EMIT scrollRequested(ScrollPositionOf(_nextLevelIndex)); });
}

void CasesCluesMenu::SelectClue(int index)
{
    // An index outside the board throws here.
    if (_clues.Rows().at(index).Type == Unavailable)
        return;
    _nextLevelIndex = index;
    _hasSelection = true;
    Q_EMIT changed();
}

int CasesCluesMenu::Height() const
{
    return _clues.Rows().empty() ? 0 : _clues.Rows().back().Pin.y() + RoomBelowLastClue;
}

}
