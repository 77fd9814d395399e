#pragma once

#include "data/Types.h"
#include "platform/Event.h"

namespace data {

/// The boosters held. Every change writes the document. Revives are never counted.
class IHintSaveData {
public:
    virtual ~IHintSaveData() = default;

    virtual int Hints(BoosterType boosterType) const = 0;
    virtual void SetHints(BoosterType boosterType, int count) = 0;
    /// Has no floor: the caller checks that one is held, or has paid for it another way.
    virtual void UseHint(BoosterType boosterType) = 0;
    virtual void GrantHints(BoosterType boosterType, int amount, bool notify) = 0;

    int HintsClearMistakes() const { return Hints(BoosterType::ClearMistakes); }
    int HintsRevealCell() const { return Hints(BoosterType::RevealCell); }
    int HintsSkip() const { return Hints(BoosterType::Skip); }
    void SetHintsClearMistakes(int count) { SetHints(BoosterType::ClearMistakes, count); }
    void SetHintsRevealCell(int count) { SetHints(BoosterType::RevealCell, count); }
    void SetHintsSkip(int count) { SetHints(BoosterType::Skip, count); }

    /// The level under which used boosters are counted.
    platform::Requester<std::string> LevelIDRequester;
    platform::Event<BoosterType> HintsAmountChanged;
};

}
