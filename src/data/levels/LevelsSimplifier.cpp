/*
 * Holds the extra clues of each game mode and finds those of a level. ParseData replaces the whole
 * record; FindExtraClues then checks the mode, its switch and its languages before it searches for
 * the level. The level map supplies the current language code. Returned pointers lead into the
 * record, so they hold only until the next ParseData.
 */
#include "data/Bindings.h"
#include "data/levels/ILevelMapWrapper.h"
#include "data/levels/ILevelsSimplifier.h"
#include "data/levels/LanguageCodes.h"
#include "platform/Container.h"
#include "platform/Json.h"

namespace data {

using namespace platform;

namespace {

class LevelsSimplifier final : public ILevelsSimplifier {
public:
    explicit LevelsSimplifier(const ILevelMapWrapper& map) : _map(map) {}

    // The text is read into a new object before the assignment, so an exception keeps the old
    // record.
    void ParseData(std::string_view text) override { _modes = json::Read<Modes>(text); }

    const GameModeSimplifier* GetSimplifier(GameMode gameMode) const override
    {
        const auto mode = _modes.ByMode.find(gameMode);
        // Before the first ParseData there is no entry for the mode, and later the entry may be
        // empty, so both are tested.
        return mode != _modes.ByMode.end() && mode->second ? &*mode->second : nullptr;
    }

    const LevelSimplifier* FindExtraClues(GameMode gameMode, const std::string& levelId) const override
    {
        const auto* mode = GetSimplifier(gameMode);
        if (!mode || !mode->enabled || !ListsLanguage(mode->langs, _map.GetCurrentLanguage()))
            return nullptr;
        const auto level = std::ranges::find(mode->levels, levelId, &LevelSimplifier::id);
        return level != mode->levels.end() ? &*level : nullptr;
    }

private:
    struct Modes {
        void Describe(auto& field)
        {
            // The index operator creates the entry that the field is read into.
            field("casual", ByMode[GameMode::Casual]);
            field("ds", ByMode[GameMode::DetectiveStory]);
            field("cases", ByMode[GameMode::Cases]);
        }

        OrderedMap<GameMode, std::optional<GameModeSimplifier>> ByMode;
    };

    const ILevelMapWrapper& _map;
    Modes _modes;
};

}

void BindLevelsSimplifier(Container& container)
{
    container.Bind<LevelsSimplifier>().As<ILevelsSimplifier>();
}

}
