#pragma once

#include <string>
#include <vector>

namespace data {

class ILevelMapWrapper;

/// The board of a level that was begun.
struct LevelProgressData {
    /// Set by the level map while it lives: snapshots are made by the JSON reader, so nothing is injected into them.
    static inline const ILevelMapWrapper* LevelMap = nullptr;

    bool IsValid(const std::string& currentId) const { return Id == currentId && IsValidSelf(); }
    /// Whether its level is still on the map.
    bool IsValidSelf() const;
    /// Whether any cell is marked.
    bool HasContent() const;

    bool operator==(const LevelProgressData&) const = default;

    void Describe(auto& field)
    {
        field("Id", Id);
        field("Lives", Lives);
        field("State", State);
        field("IsValidSelf", IsValidSelf());
    }

    std::string Id;
    int Lives = 0;
    std::vector<std::vector<int>> State;  ///< For each block, the `CellPossibleState` of each cell.
};

}
