/*
 * Judges clue rules against the board and keeps the resulting ticks in the preference store. Load
 * reads the rules, subscribes to the win and restores the ticks. CheckClueCondition then pairs
 * rules with the registered lines by position, and the lines report back through SetClueState,
 * which saves when something changed. A win ticks all lines and empties the store.
 */
#include "puzzle/clues/LevelValidatorParams.h"

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "puzzle/board/CellBlock.h"
#include "puzzle/clues/ClueEntry.h"
#include "puzzle/session/GameState.h"

namespace puzzle {

using namespace platform;
using contracts::CellPossibleState;

namespace {

// Ticks are read and written under this exact text, so changing it would leave stored ones unread.
constexpr auto StatesKey = "manual_cluse";

struct LevelValidationData {
    std::string Id;
    std::vector<ClueValidationData> clue_condition;

    void Describe(auto& field)
    {
        field("Id", Id);
        field("clue_condition", clue_condition);
    }
};

struct LevelValidationConfig {
    bool IsActiveAndroid = false;
    // Optional so that a missing list, which is an error, can be told from an empty one, which is
    // valid.
    std::optional<std::vector<LevelValidationData>> Clues;

    void Describe(auto& field)
    {
        field("IsActiveAndroid", IsActiveAndroid);
        field("Clues", Clues);
    }
};

struct LevelValidationClueSaveData {
    std::string id;
    std::string state;

    void Describe(auto& field)
    {
        field("id", id);
        field("state", state);
    }
};

// The column comes last in a condition: [0, 2, 1] means the cell at x 1, y 2 of the first block.
// Returns null for fewer than three numbers, a block out of range or coordinates the block lacks.
const Cell* FindCell(const GameState& gameState, const std::vector<int>& condition)
{
    const auto& blocks = gameState.CellBlocks();
    if (condition.size() < 3 || condition[0] < 0 || condition[0] >= std::ssize(blocks))
        return nullptr;
    for (const auto* cell : blocks[condition[0]]->Cells()) {
        if (cell->Coords() == QPoint(condition[2], condition[1]))
            return cell;
    }
    return nullptr;
}

/// A condition that names no cell is skipped.
bool Holds(const ClueValidationData& rule, const GameState& gameState)
{
    // Marks placed by a hint count like the player's own. An empty list holds at once, so a rule
    // without conditions is met on any board.
    const auto allShow = [&gameState](const auto& conditions, CellPossibleState mark, CellPossibleState hinted) {
        return std::ranges::all_of(conditions, [&](const auto& condition) {
            const auto* cell = FindCell(gameState, condition);
            return !cell || cell->State() == mark || cell->State() == hinted;
        });
    };
    return allShow(rule.positive, CellPossibleState::Checked, CellPossibleState::CheckedByHint) &&
           allShow(rule.negative, CellPossibleState::Crossed, CellPossibleState::CrossedByHint);
}

}

void LevelValidatorParams::Load(std::string_view jsonData)
{
    // Set before parsing, so unreadable text still leaves ticking by hand available. Once the text
    // is parsed, ReadRules replaces it with the configured flag.
    _enabled = true;
    _data.clear();
    try {
        // A failure partway keeps the levels already added.
        ReadRules(jsonData);
    } catch (const std::exception& error) {
        Log::Error("Level Validation data unvailable: {}", error.what());
    }
    // Ticking by hand works without rules too.
    Init();
}

Connection LevelValidatorParams::SetCurrentClues(std::vector<ClueEntry*> clues)
{
    return _levelClues.Subscribe([clues = std::move(clues)] { return clues; });
}

void LevelValidatorParams::CheckClueCondition(const GameState& gameState)
{
    const auto lines = _levelClues.Request();
    if (!_enabled || lines.empty())
        return;
    const auto found = _data.find(gameState.LevelData().Id);
    // Levels without rules keep only the ticks made by hand.
    if (found == _data.end())
        return;

    const auto& rules = found->second;
    // Rules and lines may differ in number, and only positions present in both are judged. With
    // three rules, the first two can tick or untick their lines, while the third can only untick.
    for (std::size_t i = 0; i < std::min(rules.size(), lines.size()); ++i) {
        if (!Holds(rules[i], gameState))
            lines[i]->Uncheck(true);
        else if (i + 1 < rules.size())  // The last clue is ticked only by the win.
            lines[i]->Check(true);
    }
}

void LevelValidatorParams::CallLastClueActivation()
{
    if (!_enabled)
        return;
    for (auto* line : _levelClues.Request())
        line->Check(true);
    // Has to follow the loop, because Check stores ticks as it goes.
    ClearCluesState();
}

std::string LevelValidatorParams::GetClueState(const std::string& clueId) const
{
    // A clue that was never stored reads as unticked.
    return _cluesManual.value_or(clueId, StateNone);
}

void LevelValidatorParams::SetClueState(const std::string& clueId, const std::string& state)
{
    // Every move sets every line again, and few of them change.
    if (std::exchange(_cluesManual[clueId], state) != state)
        SaveStates();
}

void LevelValidatorParams::ClearCluesState()
{
    // One map holds the ticks of all levels, so this drops them all.
    _cluesManual.clear();
    SaveStates();
}

void LevelValidatorParams::ReadRules(std::string_view jsonData)
{
    auto config = json::Read<LevelValidationConfig>(jsonData);
    // Taken over before the checks below, so the flag stands even if one of them throws.
    _enabled = config.IsActiveAndroid;
    if (!config.Clues)
        throw json::Error("There is no list of clues");
    for (auto& level : *config.Clues) {
        // Emplace does not replace an existing level, so a repeated id shows up as a failed
        // insertion.
        if (!_data.emplace(level.Id, std::move(level.clue_condition)).second)
            throw json::Error("Level \"" + level.Id + "\" is listed twice");
    }
}

void LevelValidatorParams::Init()
{
    // Assigning over the old connection keeps a second Load from reacting to a win twice.
    _won = GameState::GamePreWonEvent.Subscribe([this] { CallLastClueActivation(); });
    LoadStates();
}

void LevelValidatorParams::LoadStates()
{
    _cluesManual.clear();
    try {
        // The stored text is parsed in full before the loop starts, so bad text leaves no ticks
        // instead of some. With nothing stored, the default is an empty list.
        for (auto& [id, state] :
             json::Read<std::vector<LevelValidationClueSaveData>>(_store.GetString(StatesKey, "[]")))
            _cluesManual[id] = std::move(state);
    } catch (const std::exception& error) {
        Log::Error("Could not read the stored clue ticks: {}", error.what());
    }
}

void LevelValidatorParams::SaveStates()
{
    // While the feature is off, the stored text is left as it was.
    if (!_enabled)
        return;
    std::vector<LevelValidationClueSaveData> states;
    for (const auto& [id, state] : _cluesManual)
        states.push_back({id, state});
    _store.SetString(StatesKey, json::Write(states));
}

}
