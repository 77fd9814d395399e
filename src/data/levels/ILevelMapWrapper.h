#pragma once

#include "contracts/ILevelSections.h"
#include "data/Types.h"

namespace data {

/// The level map: which levels each difficulty holds, in play order, and in which languages they are offered.
/// Choosing from or searching a section that the map does not name throws.
class ILevelMapWrapper : public contracts::ILevelSections {
public:
    /// Language names, such as "English".
    virtual const std::vector<std::string>& InsaneLanguages() const = 0;
    /// Needs the library loaded. Throws, and changes nothing, when either text cannot be read.
    virtual void ParseData(std::string_view levelMap, std::string_view insaneLanguages) = 0;

    /// The level to play at a position, skipping passed casual levels; a random one past the end.
    virtual const LevelData& GetLevelAt(Difficulty difficulty, int levelIndex) const = 0;
    /// The level of the stored snapshot, else the next one.
    virtual const LevelData& GetCurrentLevel(Difficulty difficulty) const = 0;

    /// The position in the first section that lists the id. Throws when none does.
    virtual int GetLevelLocation(const std::string& id) const = 0;
    /// -1 when the section lacks the id.
    virtual int GetLevelIndex(Difficulty difficulty, const std::string& levelId) const = 0;
    /// How many entries come before the id, or all of them when the section lacks it.
    virtual int GetLevelIndex(Difficulty difficulty, const std::string& levelId,
                              bool considerUnavailableLevels) const = 0;
    virtual std::optional<std::string> GetLevelIdByIndex(Difficulty difficulty, int index) const = 0;
    Difficulty GetLevelDifficulty(const std::string& id) const override = 0;
    /// Leaves out the block-puzzle section, and is `Normal` for an id found nowhere else.
    virtual Difficulty GetDifficultyByLevel(const LevelData& level) const = 0;
    virtual bool HasLevelAt(Difficulty difficulty, int levelIndex) const = 0;
    virtual bool HasLevel(const std::string& levelId) const = 0;
    bool HasDifficulty(const std::string& id) const { return HasLevel(id); }
    bool IsTutorial(const std::string& levelId) const { return GetLevelDifficulty(levelId) == Difficulty::Tutorial; }

    virtual Difficulty GetNextDifficulty(Difficulty currentDifficulty) const = 0;
    virtual bool IsCompletedDifficulty(Difficulty difficulty) const = 0;
    virtual bool IsPassedLastTutorial() const = 0;
    /// -1 when the map has no such section.
    virtual int LevelCount(Difficulty difficulty) const = 0;
    /// The entries offered in the language of that name.
    virtual int LevelCountLocale(Difficulty difficulty, const std::string& localization) const = 0;
    /// "en", "ru", "fr", "de", "cn", or "rof" for the rest.
    virtual std::string GetCurrentLanguage() const = 0;
};

}
