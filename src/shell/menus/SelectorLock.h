#pragma once

#include "contracts/Enums.h"

#include <map>
#include <optional>
#include <string_view>

namespace data {
class ICommonSaveData;
}

namespace shell {

class CasualLevels;

/// Keeps a difficulty shut until enough levels of the one below are played. Once entered, it stays open.
class SelectorLock {
public:
    struct Requirement {
        int Levels;
        contracts::Difficulty Of;
    };

    SelectorLock(const CasualLevels& levels, data::ICommonSaveData& common) : _levels(levels), _common(common) {}

    void Initialize(bool enabled, std::string_view settings);
    bool IsEnabled() const { return _enabled; }

    /// Remembers the difficulties that have been entered, so that a raised threshold cannot shut them again.
    void NoteOpened();
    /// Nothing when the difficulty is open.
    std::optional<Requirement> RequirementOf(contracts::Difficulty difficulty) const;

private:
    const CasualLevels& _levels;
    data::ICommonSaveData& _common;
    bool _enabled = false;
    std::map<contracts::Difficulty, int> _thresholds;
};

}
