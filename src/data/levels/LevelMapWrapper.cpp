/*
 * Keeps the level map: for each difficulty an ordered section of level ids with the languages they
 * are offered in. ParseData fills the sections and then rebuilds the index from id to difficulty.
 * It drops ids that the library lacks, so the library has to be loaded first. Lookups find a
 * position in a section and fetch the level itself from the library. The choice of a level to play
 * also draws on saved progress and the current language, and falls back to a random level when a
 * section runs out.
 */
#include "data/Bindings.h"
#include "data/levels/GameModeResolver.h"
#include "data/levels/ILevelMapWrapper.h"
#include "data/levels/LanguageCodes.h"
#include "data/levels/LevelLibrary.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/ILevelsSaveData.h"
#include "data/saves/IProgressSaveData.h"
#include "platform/Container.h"
#include "platform/Json.h"
#include "platform/Localization.h"
#include "platform/Random.h"

namespace data {

using namespace platform;
using enum Difficulty;

namespace {

struct LevelMapData {
    bool IsOfferedIn(std::string_view code) const
    {
        return ListsLanguage(Language, "all") || ListsLanguage(Language, code);
    }

    std::string Id;
    // A comma-separated list of language codes, in which "all" stands for every language.
    std::string Language;
};

using Section = std::vector<LevelMapData>;

/// Searches by position go through the sections in this order, which is not that of `Difficulty`.
constexpr std::pair<const char*, Difficulty> SectionKeys[] = {
    {"tutorial", Tutorial}, {"easy", Easy},   {"normal", Normal},   {"hard", Hard},   {"insane", Insane},
    {"sequence", Sequence}, {"daily", Daily}, {"stories", Stories}, {"cases", Cases}, {"block_puzzle", BlockPuzzle}};

// Returns -1 for an id that the section lacks; callers test for a result of 0 or more.
int IndexIn(const Section& section, const std::string& id)
{
    const auto found = std::ranges::find(section, id, &LevelMapData::Id);
    return found != section.end() ? static_cast<int>(found - section.begin()) : -1;
}

int CountOffered(Section::const_iterator first, Section::const_iterator last, const std::string& code)
{
    return static_cast<int>(std::count_if(first, last, [&code](const auto& entry) { return entry.IsOfferedIn(code); }));
}

[[noreturn]] void ThrowNotOnMap(const std::string& id)
{
    throw std::out_of_range("Level map does not contain level with ID: " + id);
}

class LevelMapWrapper final : public ILevelMapWrapper {
public:
    LevelMapWrapper(const LevelLibrary& library, const Localization& localization, Random& random,
                    Lazy<ICommonSaveData> common, Lazy<IProgressSaveData> progress, Lazy<ILevelsSaveData> levels)
        : _library(library),
          _localization(localization),
          _random(random),
          _common(common),
          _progress(progress),
          _levels(levels)
    {
        // The level and progress records reach the map through these static pointers, so only one
        // wrapper should be alive at a time.
        LevelProgressData::LevelMap = this;
        LevelData::LevelMap = this;
    }

    ~LevelMapWrapper() override
    {
        // Cleared so that the records do not keep a pointer to a destroyed map.
        LevelProgressData::LevelMap = nullptr;
        LevelData::LevelMap = nullptr;
    }

    const std::vector<std::string>& InsaneLanguages() const override { return _insaneLanguages; }

    void ParseData(std::string_view levelMap, std::string_view insaneLanguages) override
    {
        // Both texts are read into locals first, so an exception from either leaves the map as it
        // was.
        OrderedMap<std::string, std::vector<std::string>> lists;
        std::vector<std::string> languages;
        json::Assign(json::Parse(levelMap), lists);
        json::Assign(json::Parse(insaneLanguages), languages);

        for (const auto& [key, difficulty] : SectionKeys) {
            // A key that the text lacks leaves its section unchanged.
            if (lists.contains(key))
                _sections[difficulty] = MakeSection(lists.at(key));
        }
        _insaneLanguages = std::move(languages);
        // Has to follow the loop, since the index is built from the finished sections.
        IndexDifficulties();
    }

    // Starts at the given position and, in casual mode, moves past levels already won: with levels
    // 0 and 1 passed, a request for 0 starts from 2. GetLevel then looks from there for a level in
    // the player's language.
    const LevelData& GetLevelAt(Difficulty difficulty, int levelIndex) const override
    {
        const auto& section = SectionOf(difficulty);
        // Once the last tutorial is passed, tutorial levels are no longer skipped, so they can be
        // played again by position.
        const bool skipsPassed = GameModeResolver::GetModeByDifficulty(difficulty) == GameMode::Casual &&
                                 !(difficulty == Tutorial && IsPassedLastTutorial());
        int index = std::max(levelIndex, 0);
        for (; index < std::ssize(section); ++index) {
            if (!skipsPassed || !_levels->IsLevelPassed(section[index].Id))
                return GetLevel(difficulty, index);
        }
        Log::Info("Ran out of levels! Loading a random one: {} - {}", NameOf(difficulty), index);
        return _library.GetLevel(section[RandomIndex(difficulty)].Id);
    }

    // Tries three sources in order: an unfinished level from the saved progress, the level at the
    // player's position, and a random replay.
    const LevelData& GetCurrentLevel(Difficulty difficulty) const override
    {
        // Cases are chosen by id, so position and snapshot play no part.
        if (difficulty == Cases)
            return _library.GetLevel(_common->SelectedLevelId());

        const auto mode = GameModeResolver::GetModeByDifficulty(difficulty);
        // One snapshot serves a whole mode, which may span several difficulties, so it counts only
        // if its level stands in this section.
        if (const auto snapshot = _progress->GetProgressData(mode);
            snapshot && GetLevelIndex(difficulty, snapshot->Id) >= 0)
            return _library.GetLevel(snapshot->Id);

        // Casual mode keeps a position for each difficulty; the other modes share the selected
        // index.
        const int position =
            mode == GameMode::Casual ? _progress->MapProgress().at(difficulty) : _common->SelectedLevelIndex();
        return HasLevelAt(difficulty, position) ? GetLevel(difficulty, position) : PickReplay(difficulty, mode);
    }

    // The result is a position within the first section that holds the id, and does not tell which
    // section that was.
    int GetLevelLocation(const std::string& id) const override
    {
        for (const auto& [difficulty, section] : _sections) {
            if (const int index = IndexIn(section, id); index >= 0)
                return index;
        }
        ThrowNotOnMap(id);
    }

    int GetLevelIndex(Difficulty difficulty, const std::string& levelId) const override
    {
        return IndexIn(SectionOf(difficulty), levelId);
    }

    // With the flag set this is the plain position; without it, only the entries before the level
    // that the current language is offered are counted. For sections listed as en, ru, all, en and
    // the code "ru", the last entry gives 3 with the flag and 2 without. An unknown id does not
    // give -1 here: the whole section is counted.
    int GetLevelIndex(Difficulty difficulty, const std::string& levelId, bool considerUnavailableLevels) const override
    {
        const auto& section = SectionOf(difficulty);
        const auto found = std::ranges::find(section, levelId, &LevelMapData::Id);
        return considerUnavailableLevels ? static_cast<int>(found - section.begin())
                                         : CountOffered(section.begin(), found, GetCurrentLanguage());
    }

    // An index out of range gives an empty result, but a difficulty without a section throws.
    std::optional<std::string> GetLevelIdByIndex(Difficulty difficulty, int index) const override
    {
        const auto& section = SectionOf(difficulty);
        return index >= 0 && index < std::ssize(section) ? std::optional(section[index].Id) : std::nullopt;
    }

    Difficulty GetLevelDifficulty(const std::string& id) const override
    {
        if (!HasLevel(id))
            ThrowNotOnMap(id);
        return _difficultyByLevelId.at(id);
    }

    // Levels outside the map and block puzzle levels both count as Normal, so this does not throw
    // as GetLevelDifficulty does.
    Difficulty GetDifficultyByLevel(const LevelData& level) const override
    {
        const auto difficulty = HasLevel(level.Id) ? GetLevelDifficulty(level.Id) : Normal;
        return difficulty == BlockPuzzle ? Normal : difficulty;
    }

    bool HasLevelAt(Difficulty difficulty, int levelIndex) const override
    {
        return _sections.contains(difficulty) && levelIndex < LevelCount(difficulty);
    }

    bool HasLevel(const std::string& levelId) const override { return _difficultyByLevelId.contains(levelId); }

    // Climbs from Easy through Normal to Hard while each is completed, calling itself for the next
    // step. With Easy completed and Normal not, Easy gives Normal. Other difficulties are returned
    // as they are.
    Difficulty GetNextDifficulty(Difficulty current) const override
    {
        if ((current != Easy && current != Normal && current != Hard) || !IsCompletedDifficulty(current))
            return current;
        if (current != Hard)
            return GetNextDifficulty(current == Easy ? Normal : Hard);
        // This list holds language names as the localization gives them, not the codes used in the
        // sections.
        return std::ranges::count(_insaneLanguages, _localization.CurrentLanguage()) > 0 ? Insane : Hard;
    }

    // A difficulty without recorded progress counts as 0, and one without a section has a count of
    // -1, so the latter is completed from the start.
    bool IsCompletedDifficulty(Difficulty difficulty) const override
    {
        return _progress->MapProgress().value_or(difficulty, 0) >= LevelCount(difficulty);
    }

    bool IsPassedLastTutorial() const override
    {
        // The count test comes first because back() needs an entry; a map without tutorials counts
        // as passed.
        return LevelCount(Tutorial) <= 0 || _levels->IsLevelPassed(SectionOf(Tutorial).back().Id);
    }

    // Returns -1 for a missing section, which sets it apart from an empty one with 0.
    int LevelCount(Difficulty difficulty) const override
    {
        return _sections.contains(difficulty) ? static_cast<int>(SectionOf(difficulty).size()) : -1;
    }

    // Takes a language name, not a code, and gives 0 for a missing section where LevelCount gives
    // -1.
    int LevelCountLocale(Difficulty difficulty, const std::string& localization) const override
    {
        if (!_sections.contains(difficulty))
            return 0;
        const auto& section = SectionOf(difficulty);
        return CountOffered(section.begin(), section.end(), LanguageCodeOf(localization));
    }

    std::string GetCurrentLanguage() const override { return LanguageCodeOf(_localization.CurrentLanguage()); }

private:
    /// The list alternates ids and their languages; a last id without any is dropped.
    Section MakeSection(const std::vector<std::string>& list) const
    {
        Section section;
        // Stopping at i + 1 keeps the pair within the list: five strings make two entries at most.
        for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
            if (_library.HasLevelById(list[i]))
                section.push_back({list[i], list[i + 1]});
        }
        return section;
    }

    /// A level of several sections counts under the lowest difficulty.
    void IndexDifficulties()
    {
        _difficultyByLevelId.clear();
        for (const auto& [difficulty, section] : _sections) {
            for (const auto& entry : section) {
                // try_emplace leaves an existing entry alone and returns it, so the next line can
                // lower it when the same id turns up again.
                auto& counted = _difficultyByLevelId.try_emplace(entry.Id, difficulty).first->second;
                counted = std::min(counted, difficulty);
            }
        }
    }

    // The common way to a section, so that a missing one is reported by name.
    const Section& SectionOf(Difficulty difficulty) const
    {
        if (!_sections.contains(difficulty))
            throw std::out_of_range(fmt::format("The level map has no section \"{}\"", NameOf(difficulty)));
        return _sections.at(difficulty);
    }

    int RandomIndex(Difficulty difficulty) const
    {
        if (SectionOf(difficulty).empty())
            throw std::out_of_range(fmt::format("The level map's section \"{}\" is empty", NameOf(difficulty)));
        // The result is used as an index, which relies on Range leaving out its upper bound.
        return _random.Range(0, LevelCount(difficulty));
    }

    /// The first level from that position on that the language is offered, else any level at all.
    const LevelData& GetLevel(Difficulty difficulty, int levelIndex) const
    {
        const auto& section = SectionOf(difficulty);
        const auto code = GetCurrentLanguage();
        for (int index = std::max(levelIndex, 0); index < std::ssize(section); ++index) {
            // A daily level belongs to its day, whatever the language.
            if (difficulty == Daily || section[index].IsOfferedIn(code))
                return _library.GetLevel(section[index].Id);
        }
        // Nothing from here on suits the language, so any entry of the section may come up,
        // earlier ones and those of other languages included.
        return _library.GetLevel(section[RandomIndex(difficulty)].Id);
    }

    /// For a player who has run out of levels: any but the one just won.
    const LevelData& PickReplay(Difficulty difficulty, GameMode mode) const
    {
        const auto& section = SectionOf(difficulty);
        int index = RandomIndex(difficulty);
        const auto* level = &GetLevel(difficulty, index);
        // A section of one level has no alternative, so the check is left out there.
        if (mode == GameMode::Casual && section.size() > 1 && level->Id == _levels->GetLastPassedLevel(difficulty)) {
            // Steps to the next entry and wraps at the end: index 4 of 5 becomes 0.
            index = (index + 1) % LevelCount(difficulty);
            level = &GetLevel(difficulty, index);
        }
        Log::Info("Ran out of levels! Loading a random one: Id:[{}] Language:[{}]", section[index].Id,
                  section[index].Language);
        return *level;
    }

    const LevelLibrary& _library;
    const Localization& _localization;
    Random& _random;
    Lazy<ICommonSaveData> _common;
    Lazy<IProgressSaveData> _progress;
    Lazy<ILevelsSaveData> _levels;
    OrderedMap<Difficulty, Section> _sections;
    // Derived from the sections and rebuilt by IndexDifficulties; HasLevel answers from it alone.
    std::unordered_map<std::string, Difficulty> _difficultyByLevelId;
    std::vector<std::string> _insaneLanguages;
};

}

void BindLevelMapWrapper(Container& container)
{
    container.Bind<LevelMapWrapper>().As<ILevelMapWrapper>().Eager();
}

}
