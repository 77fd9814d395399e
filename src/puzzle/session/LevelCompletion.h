#pragma once

#include "contracts/Payloads.h"
#include "platform/Container.h"

namespace contracts {
class ICasesParams;
class IDetectiveStoriesProgress;
}

namespace data {
class ICasesSaveData;
class IDetectiveSaveData;
}

namespace puzzle {

class SessionServices;

/// Writes a completed level into the save document, as its game mode asks.
class LevelCompletion {
public:
    LevelCompletion(SessionServices& services, platform::Lazy<contracts::ICasesParams> cases,
                    platform::Lazy<data::ICasesSaveData> casesSave,
                    platform::Lazy<contracts::IDetectiveStoriesProgress> stories,
                    platform::Lazy<data::IDetectiveSaveData> storiesSave)
        : _services(services), _cases(cases), _casesSave(casesSave), _stories(stories), _storiesSave(storiesSave)
    {}

    /// Returns where the level lies. Its restart, revive and booster counters stay, for the reports still to come.
    contracts::LevelLocation Record(const std::string& levelId);
    void ClearCounters(const std::string& levelId);

private:
    void CompleteLevel(const std::string& levelId, contracts::LevelLocation location);
    void CompleteChapterLevel();
    void CompleteCaseLevel();
    void CompleteStoryLevel(int index);

    SessionServices& _services;
    platform::Lazy<contracts::ICasesParams> _cases;
    platform::Lazy<data::ICasesSaveData> _casesSave;
    platform::Lazy<contracts::IDetectiveStoriesProgress> _stories;
    platform::Lazy<data::IDetectiveSaveData> _storiesSave;
};

}
