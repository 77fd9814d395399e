#pragma once

#include "platform/Event.h"

#include <QPoint>

#include <string>
#include <vector>

namespace contracts {
class IAnalyticsManager;
}

namespace puzzle {

class Cell;

enum class TutorialStepEndCondition { CellsGuessed, SwitcherStateChanged, Never };

/// What stays lit while the rest of the screen is dimmed.
struct MaskEventArgs {
    bool UnmaskStoryBlock = false;
    bool UnmaskCluesSection = false;
    bool UnmaskSwitcher = false;
    std::vector<QPoint> UnmaskedCells;
    std::vector<int> UnmaskedRowTitles;
    std::vector<int> UnmaskedColumnTitles;

    void Describe(auto& field)
    {
        field("UnmaskStoryBlock", UnmaskStoryBlock);
        field("UnmaskCluesSection", UnmaskCluesSection);
        field("UnmaskSwitcher", UnmaskSwitcher);
        field("UnmaskedCells", UnmaskedCells);
        field("UnmaskedRowTitles", UnmaskedRowTitles);
        field("UnmaskedColumnTitles", UnmaskedColumnTitles);
    }
};

struct PopUpDialogEventArgs {
    std::string TitleKey;
    std::string MessageKey;
    platform::Action okCallback;

    void Describe(auto& field)
    {
        field("TitleKey", TitleKey);
        field("MessageKey", MessageKey);
    }
};

/// One lesson of a tutorial. It tells the screen what to show through its events, and waits for the player.
/// Cells are named by their coordinates on the whole board.
class TutorialStep {
public:
    static inline platform::Event<> Completed;
    static inline platform::Event<const TutorialStep&> Terminated;
    static inline platform::Event<const puzzle::MaskEventArgs&> MaskShown;
    static inline platform::Event<const puzzle::PopUpDialogEventArgs&> PopUpDialogShown;
    static inline platform::Event<> EnableButtonBack;
    static inline platform::Event<> DisableButtonBack;
    /// Carries a term, and the seconds until it replaces the present text.
    static inline platform::Event<const std::string&, float> MessageShown;
    /// Carries the cells that stay playable.
    static inline platform::Event<const std::vector<QPoint>&> CellsBlocked;
    static inline platform::Event<> CluesBlocked;
    static inline platform::Event<const std::vector<QPoint>&> FingersShown;
    static inline platform::Event<int> ClueUnderlined;
    static inline platform::Event<bool> SwitcherStateChanged;
    static inline platform::Event<> SwitcherDisabled;
    static inline platform::Event<> SwitcherFingerShown;

    std::string Title;  ///< Names the step for analytics.
    bool BlockClues = false;
    bool ShowMask = false;
    puzzle::MaskEventArgs MaskEventArgs;
    bool ShowPopUpDialog = false;
    puzzle::PopUpDialogEventArgs PopUpDialogEventArgs;
    bool ShowMessage = false;
    std::string MessageKey;
    bool BlockCells = false;
    std::vector<QPoint> BlockCellsExclude;
    bool ShowFingers = false;
    std::vector<QPoint> ShowFingersCoords;
    int UnderlinedClue = -1;
    bool ChangeSwitcherState = false;
    bool NewSwitcherState = false;  ///< The side to leave: true ends on check, false on cross.
    bool DisableSwitcher = false;
    bool ShowSwitcherFinger = false;
    TutorialStepEndCondition EndCondition = TutorialStepEndCondition::CellsGuessed;
    std::vector<QPoint> CellsToGuess;
    bool DisableGuessedCells = false;
    bool SpecialCaseTrigger = false;  ///< A wrong mark on a wanted cell gets a word of help.

    void Describe(auto& field)
    {
        field("Title", Title);
        field("BlockClues", BlockClues);
        field("ShowMask", ShowMask);
        field("MaskEventArgs", MaskEventArgs);
        field("ShowPopUpDialog", ShowPopUpDialog);
        field("PopUpDialogEventArgs", PopUpDialogEventArgs);
        field("ShowMessage", ShowMessage);
        field("MessageKey", MessageKey);
        field("BlockCells", BlockCells);
        field("BlockCellsExclude", BlockCellsExclude);
        field("ShowFingers", ShowFingers);
        field("ShowFingersCoords", ShowFingersCoords);
        field("UnderlinedClue", UnderlinedClue);
        field("ChangeSwitcherState", ChangeSwitcherState);
        field("NewSwitcherState", NewSwitcherState);
        field("DisableSwitcher", DisableSwitcher);
        field("ShowSwitcherFinger", ShowSwitcherFinger);
        field("EndCondition", EndCondition);
        field("CellsToGuess", CellsToGuess);
        field("DisableGuessedCells", DisableGuessedCells);
        field("SpecialCaseTrigger", SpecialCaseTrigger);
    }

    void Perform(contracts::IAnalyticsManager& analytics);
    void Terminate();
    bool IsComplete() const { return _isComplete; }
    /// Performed and not yet terminated.
    bool IsRunning() const { return _analytics != nullptr; }

private:
    void Announce();
    void ArmEndCondition();
    void OnCellChanged(Cell& cell);
    void Complete();

    contracts::IAnalyticsManager* _analytics = nullptr;
    bool _isComplete = false;
    std::vector<QPoint> _cellCache;  ///< The wanted cells that are not right yet.
    platform::Connection _endCondition;
};

}
