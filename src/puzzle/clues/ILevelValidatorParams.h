#pragma once

#include "platform/Connection.h"

#include <string>
#include <string_view>
#include <vector>

namespace puzzle {

class ClueEntry;
class GameState;

/// The rules that tick clues off automatically, and the stored ticks.
class ILevelValidatorParams {
public:
    static constexpr auto StateAuto = "auto";
    static constexpr auto StateManual = "manual";
    static constexpr auto StateNone = "none";

    virtual ~ILevelValidatorParams() = default;

    /// Reads the text of "level_validator". Never throws.
    virtual void Load(std::string_view jsonData) = 0;
    /// While off, clues are plain lines and nothing is ticked or stored.
    virtual bool IsEnabled() const = 0;

    /// The lines on screen, which are evaluated until the connection ends.
    virtual platform::Connection SetCurrentClues(std::vector<ClueEntry*> clues) = 0;
    virtual void CheckClueCondition(const GameState& gameState) = 0;
    /// Ticks every line and forgets the stored ticks.
    virtual void CallLastClueActivation() = 0;

    virtual std::string GetClueState(const std::string& clueId) const = 0;
    virtual void SetClueState(const std::string& clueId, const std::string& state) = 0;
    virtual void ClearCluesState() = 0;
};

}
