/*
 * Decides from a table of gates whether a difficulty may be entered. A gate ties a difficulty to
 * the one below it, a settings member, two fallback counts and a saved flag. Initialize turns the
 * table into thresholds, NoteOpened raises the flags and RequirementOf reads both. The lock is off
 * until Initialize enables it.
 */
#include "shell/menus/SelectorLock.h"

#include "data/saves/ICommonSaveData.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "shell/menus/CasualLevels.h"

namespace shell {

using contracts::Difficulty;
using data::ICommonSaveData;

namespace {

struct Gate {
    Difficulty Guards;
    Difficulty Below;
    const char* Member;
    // Used when the settings parse but lack this member: {"normal": 20} gives 20, 1 and 10.
    // Settings that cannot be parsed give 15, 10 and 5 instead.
    int WhenAbsent;
    int WhenUnreadable;
    bool (ICommonSaveData::*WasOpened)() const;
    void (ICommonSaveData::*SetOpened)(bool);
};

constexpr Gate Gates[] = {
    {Difficulty::Normal, Difficulty::Easy, "normal", 1, 15, &ICommonSaveData::OpenedNormalDuringSelectorLock,
     &ICommonSaveData::SetOpenedNormalDuringSelectorLock},
    {Difficulty::Hard, Difficulty::Normal, "hard", 1, 10, &ICommonSaveData::OpenedHardDuringSelectorLock,
     &ICommonSaveData::SetOpenedHardDuringSelectorLock},
    {Difficulty::Insane, Difficulty::Hard, "insane", 10, 5, &ICommonSaveData::OpenedInsaneDuringSelectorLock,
     &ICommonSaveData::SetOpenedInsaneDuringSelectorLock},
};

}

void SelectorLock::Initialize(bool enabled, std::string_view settings)
{
    _enabled = enabled;
    try {
        const auto counts = platform::json::Read<platform::OrderedMap<std::string, int>>(settings);
        for (const auto& gate : Gates)
            _thresholds[gate.Guards] = counts.value_or(gate.Member, gate.WhenAbsent);
    } catch (const platform::json::Error&) {
        platform::Log::Warning("levelSelectorLock Settings not loaded correctly.");
        for (const auto& gate : Gates)
            _thresholds[gate.Guards] = gate.WhenUnreadable;
    }
}

void SelectorLock::NoteOpened()
{
    if (!_enabled)
        return;
    const auto begun = _levels.Begun();
    for (const auto& gate : Gates) {
        // A begun level counts even at a progress of 0. Flags are raised here and not lowered.
        if (_levels.Progress(gate.Guards) > 0 || (begun && begun->Difficulty == gate.Guards))
            (_common.*gate.SetOpened)(true);
    }
}

std::optional<SelectorLock::Requirement> SelectorLock::RequirementOf(Difficulty difficulty) const
{
    const auto* gate = std::ranges::find(Gates, difficulty, &Gate::Guards);
    // The end check must come before the flag is read through gate. A difficulty without a gate,
    // such as Easy, is open.
    if (!_enabled || gate == std::end(Gates) || (_common.*gate->WasOpened)())
        return std::nullopt;
    // The lookup finds an entry because the lock can only be enabled by Initialize, which fills in
    // every gate. With 10 needed for Hard, a Normal progress of 9 returns the requirement and 10
    // returns nothing.
    const Requirement needed{_thresholds.at(difficulty), gate->Below};
    return _levels.Progress(needed.Of) < needed.Levels ? std::optional(needed) : std::nullopt;
}

}
