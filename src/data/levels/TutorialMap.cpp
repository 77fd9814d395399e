/*
 * Loads two sets of tutorial scripts, one for each setting of the mistake limit, and picks between
 * them on lookup. Load has to run before GetSequence can find a script.
 */
#include "data/levels/TutorialMap.h"

#include "data/config/Preferences.h"
#include "platform/Assets.h"

namespace data {

using namespace platform;

namespace {

std::map<std::string, TutorialScript> ReadFolder(std::string_view folder)
{
    std::map<std::string, TutorialScript> scripts;
    for (const auto& path : assets::List(folder)) {
        const auto script = json::Read<TutorialScript>(assets::ReadText(path));
        // If two files name the same level, the first one listed is kept.
        scripts.emplace(script.LevelId, script);
    }
    return scripts;
}

}

void TutorialMap::Load()
{
    _sequenceById = ReadFolder("tutorials/mistakes-disabled");
    _mistakesEnabledSequenceById = ReadFolder("tutorials/mistakes-enabled");
}

const TutorialScript& TutorialMap::GetSequence(const std::string& levelId) const
{
    // The preference is read on each call, so a change takes effect with the next lookup.
    const auto& scripts = _preferences.LimitMistakes() ? _mistakesEnabledSequenceById : _sequenceById;
    const auto found = scripts.find(levelId);
    if (found == scripts.end())
        throw std::out_of_range(fmt::format("Tutorial for level with id \"{}\" not found", levelId));
    return found->second;
}

}
