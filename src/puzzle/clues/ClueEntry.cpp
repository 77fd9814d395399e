/*
 * Settles one clue's tick between the player's taps and the verdicts of the rules. Check and
 * Uncheck write the outcome to the stored states under _key before changing what the view shows. A
 * tick made by the player outranks an automatic one.
 */
#include "puzzle/clues/ClueEntry.h"

#include "contracts/IAnalyticsManager.h"
#include "puzzle/clues/LevelValidatorParams.h"

namespace puzzle {

ClueEntry::ClueEntry(int index, const std::string& term, std::string levelId, ILevelValidatorParams& params,
                     contracts::IAnalyticsManager& analytics)
    : _params(params),
      _analytics(analytics),
      _id(QString::fromStdString(term)),
      _levelId(std::move(levelId)),
      _key(_levelId + std::to_string(index)),
      _index(index),
      _isNewClue(params.IsEnabled())
{
    // A stored tick is replayed through Check. Any text other than "auto" and "none" counts as the
    // player's.
    if (const auto stored = _params.GetClueState(_key); _isNewClue && stored != ILevelValidatorParams::StateNone)
        Check(stored == ILevelValidatorParams::StateAuto);
}

void ClueEntry::Check(bool automatic)
{
    // Recorded before the early return below, so the rule's verdict is known even when the
    // player's tick stays.
    if (automatic)
        _isValid = true;
    if (_state == ClueState::ManualChecked)
        return;
    _params.SetClueState(_key, automatic ? ILevelValidatorParams::StateAuto : ILevelValidatorParams::StateManual);
    Set(_state, automatic ? ClueState::AutoChecked : ClueState::ManualChecked);
    // The flag is used up even while sending is off, so a restored tick is not reported later
    // either.
    if (!std::exchange(_alreadySendEvent, true) && LevelValidatorParams::NeedSendEvent)
        _analytics.level_validation_clue_activate(_levelId, _index, automatic);
}

void ClueEntry::Uncheck(bool automatic)
{
    if (automatic) {
        _isValid = false;
        if (_state == ClueState::ManualChecked)
            return;
    }
    // While its rule holds, the player cannot remove a tick.
    if (_isValid)
        return;
    _params.SetClueState(_key, ILevelValidatorParams::StateNone);
    if (_state == (automatic ? ClueState::AutoChecked : ClueState::ManualChecked))
        Set(_state, ClueState::Unchecked);
}

void ClueEntry::ClueActivate()
{
    if (!_isNewClue)
        return;
    if (_state == ClueState::ManualChecked)
        Uncheck(false);
    else if (_state == ClueState::Unchecked)
        Check(false);
}

}
