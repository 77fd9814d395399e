#pragma once

#include "platform/Json.h"

#include <map>

namespace data {

class Preferences;

/// A tutorial as packaged. The puzzle gives its steps their meaning.
struct TutorialScript {
    void Describe(auto& field)
    {
        field("LevelId", LevelId);
        field("Steps", Steps);
    }

    std::string LevelId;
    platform::json::Value Steps;
};

/// The tutorials of `content/tutorials/mistakes-disabled` and `content/tutorials/mistakes-enabled`, one to a file.
class TutorialMap {
public:
    explicit TutorialMap(const Preferences& preferences) : _preferences(preferences) {}

    void Load();
    /// The level's tutorial for the rules in force. Throws when there is none.
    const TutorialScript& GetSequence(const std::string& levelId) const;

private:
    const Preferences& _preferences;
    std::map<std::string, TutorialScript> _sequenceById;
    std::map<std::string, TutorialScript> _mistakesEnabledSequenceById;
};

}
