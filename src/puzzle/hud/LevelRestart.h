#pragma once

#include <string>

namespace data {
class ILevelsSaveData;
}

namespace puzzle {

class HudServices;

/// The bookkeeping of giving up an attempt, shared by the pause menu and the lose dialogs.
class LevelRestart {
public:
    LevelRestart(HudServices& services, data::ILevelsSaveData& levels) : _services(services), _levels(levels) {}

    void ReportFailure(const std::string& reason) const;
    /// Counts a restart, forgets the marks and selects the same level again.
    void Prepare() const;
    void SelectSameLevel() const;

private:
    HudServices& _services;
    data::ILevelsSaveData& _levels;
};

}
