#pragma once

#include "platform/ClassWide.h"
#include "platform/OrderedMap.h"
#include "platform/Scope.h"
#include "puzzle/clues/ILevelValidatorParams.h"

#include <map>

namespace platform {
class PreferenceStore;
}

namespace puzzle {

/// What the board must show for a clue to count as used. A condition is [block, y, x].
struct ClueValidationData {
    std::vector<std::vector<int>> positive;
    std::vector<std::vector<int>> negative;

    void Describe(auto& field)
    {
        field("positive", positive);
        field("negative", negative);
    }
};

class LevelValidatorParams final : public ILevelValidatorParams {
public:
    /// False while a list is being built, so that restored ticks are not reported again.
    static inline platform::ClassWide<bool> NeedSendEvent;

    explicit LevelValidatorParams(platform::PreferenceStore& store) : _store(store) {}

    void Load(std::string_view jsonData) override;
    bool IsEnabled() const override { return _enabled; }

    platform::Connection SetCurrentClues(std::vector<ClueEntry*> clues) override;
    void CheckClueCondition(const GameState& gameState) override;
    void CallLastClueActivation() override;

    std::string GetClueState(const std::string& clueId) const override;
    void SetClueState(const std::string& clueId, const std::string& state) override;
    void ClearCluesState() override;

private:
    void ReadRules(std::string_view jsonData);
    void Init();
    void LoadStates();
    void SaveStates();

    platform::PreferenceStore& _store;
    bool _enabled = false;
    std::map<std::string, std::vector<ClueValidationData>> _data;
    platform::Requester<std::vector<ClueEntry*>> _levelClues;
    platform::OrderedMap<std::string, std::string> _cluesManual;
    platform::Connection _won;
};

}
