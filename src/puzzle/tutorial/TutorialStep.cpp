/*
 * Turns a step's settings into events for the screen, then listens for what completes it. Perform
 * starts a step and Terminate ends it; in between, Complete reports it to analytics and raises
 * Completed.
 */
#include "puzzle/tutorial/TutorialStep.h"

#include "contracts/IAnalyticsManager.h"
#include "puzzle/board/CellBlock.h"
#include "puzzle/hud/Switcher.h"

#include <algorithm>
#include <stdexcept>

namespace puzzle {

namespace {

constexpr auto SpecialCaseTerm = "tutorials/basics/step_3/special";
constexpr float SpecialCaseDelay = 2;

}

void TutorialStep::Perform(contracts::IAnalyticsManager& analytics)
{
    _analytics = &analytics;
    _isComplete = false;
    // Announcing comes before listening, so a switcher change made in answer to the announcement
    // does not count as the player's.
    Announce();
    ArmEndCondition();
}

void TutorialStep::Terminate()
{
    _endCondition.Disconnect();
    // IsRunning reads this pointer, so handlers of Terminated already see the step as stopped.
    _analytics = nullptr;
    Terminated.Raise(*this);
}

void TutorialStep::Announce()
{
    if (ShowMask)
        MaskShown.Raise(MaskEventArgs);
    if (BlockClues)
        CluesBlocked.Raise();
    if (ShowPopUpDialog) {
        DisableButtonBack.Raise();
        PopUpDialogEventArgs.okCallback = [this] { Complete(); };
        PopUpDialogShown.Raise(PopUpDialogEventArgs);
    } else {
        EnableButtonBack.Raise();
    }
    if (ShowMessage)
        MessageShown.Raise(MessageKey, 0);
    if (BlockCells)
        CellsBlocked.Raise(BlockCellsExclude);
    // Clue 0 is valid; a negative number means that none is underlined.
    if (UnderlinedClue >= 0)
        ClueUnderlined.Raise(UnderlinedClue);
    if (ShowFingers)
        FingersShown.Raise(ShowFingersCoords);
    if (ChangeSwitcherState)
        SwitcherStateChanged.Raise(NewSwitcherState);
    if (DisableSwitcher)
        SwitcherDisabled.Raise();
    if (ShowSwitcherFinger)
        SwitcherFingerShown.Raise();
}

void TutorialStep::ArmEndCondition()
{
    switch (EndCondition) {
    case TutorialStepEndCondition::CellsGuessed:
        // Works on a copy, so the script's own list stays whole. If it is empty, no cell change
        // can complete the step, though a pop-up's OK still can.
        _cellCache = CellsToGuess;
        _endCondition = CellBlock::Changed.Subscribe([this](const auto& change) { OnCellChanged(change.Cell); });
        return;
    case TutorialStepEndCondition::SwitcherStateChanged:
        _endCondition = Switcher::StateChanged.Subscribe([this](bool) { Complete(); });
        return;
    // Such a step can complete only through its pop-up's OK button.
    case TutorialStepEndCondition::Never:
        return;
    }
    throw std::out_of_range("Tutorial step \"" + Title + "\" has an unknown end condition");
}

void TutorialStep::OnCellChanged(Cell& cell)
{
    const auto wanted = std::ranges::find(_cellCache, cell.GlobalCoords());
    if (wanted == _cellCache.end())
        return;
    if (!cell.IsCorrect()) {
        if (SpecialCaseTrigger)
            MessageShown.Raise(SpecialCaseTerm, SpecialCaseDelay);
        return;
    }
    // With (0,0) and (1,0) wanted, a correct (0,0) leaves one entry and a correct (1,0) then
    // completes the step. A wrong mark returns earlier and leaves its cell wanted.
    _cellCache.erase(wanted);
    cell.HideFinger();
    if (DisableGuessedCells)
        cell.SetEnabled(false);
    if (_cellCache.empty())
        Complete();
}

void TutorialStep::Complete()
{
    // Set before the event is raised, so that IsComplete is already true for its handlers. The
    // analytics pointer below is valid only between Perform and Terminate.
    _isComplete = true;
    _analytics->tutorial_complete_step(Title);
    Completed.Raise();
}

}
