#pragma once

#include "data/Types.h"

#include <unordered_map>

namespace data {

/// Every level the game ships, by id.
class LevelLibrary {
public:
    /// Reads the packaged library.
    void Load();
    void Parse(std::string_view json);

    /// Throws for an unknown id.
    const LevelData& GetLevel(const std::string& id) const;
    bool HasLevelById(const std::string& id) const { return _levelsById.contains(id); }
    const std::unordered_map<std::string, LevelData>& LevelsById() const { return _levelsById; }

private:
    std::unordered_map<std::string, LevelData> _levelsById;
};

}
