#pragma once

#include "contracts/Enums.h"
#include "platform/Container.h"
#include "services/analytics/AnalyticsEvent.h"

namespace contracts {
class IBlockPuzzleParams;
class IBlockPuzzleUserData;
class ICasesParams;
class IDetectiveStoriesParams;
class IInterstitialsParams;
class ILevelUpRewardPacks;
class IShopParams;
struct LevelData;
}

namespace data {
class CommonGameConfig;
class ICasesSaveData;
class ICommonSaveData;
class IDetectiveSaveData;
class ILevelMapWrapper;
class ILevelsSimplifier;
class IProgressSaveData;
}

namespace framework {
class ScreenNavigationService;
}

namespace platform {
class Clock;
class Localization;
struct Product;
}

namespace services {

/// Joins groups of parameters, keeping their order.
EventParameters operator+(EventParameters first, const EventParameters& second);

/// What the catalogue looks up for itself: the values and groups of parameters that several events share.
/// Events are sent from every layer and at any time, so each source is reached only when it is needed.
class GameFacts {
public:
    explicit GameFacts(platform::Container& container) : _container(container) {}

    data::CommonGameConfig& Config() const;
    data::ILevelMapWrapper& Map() const;
    data::ICommonSaveData& Common() const;
    data::IDetectiveSaveData& Detective() const;
    contracts::IBlockPuzzleUserData& MiniGame() const;

    int TotalProgress() const;
    int DaysSinceFirstSession() const;
    std::string Placement(contracts::AdPlacementName placement) const;

    // Levels
    std::string GetLevelNumber(bool nextLevel = false) const;
    /// The beginning of the level's English story.
    std::string GetSubLevelId(bool nextLevel = false) const;
    std::string GetLevelType(const std::string& levelId) const;
    int GetCluesCount(const contracts::LevelData& level) const;
    int GetExtraCluesCount(const std::string& levelId) const;
    /// Each is 0 when the stored count belongs to another level.
    int GetRestarts(const std::string& levelId) const;
    int GetReviveCount(const std::string& levelId) const;
    int GetBoostersUsed(const std::string& levelId) const;
    std::string GetAttempts(const std::string& levelId) const;
    EventParameters Position() const;
    EventParameters Sequence() const;
    EventParameters NextOpenLevel(const std::string& levelId) const;
    EventParameters LevelCounts() const;
    EventParameters RewardPack(const std::string& levelId, int packId) const;

    // Modes
    EventParameters StoryEvent(int id) const;
    EventParameters Season() const;
    EventParameters SeasonStartPopup() const;
    EventParameters CompletedChapter() const;
    int CompletedCaseLevels(std::optional<int> seasonId = {}) const;
    EventParameters CaseStory(const std::string& levelId) const;
    /// Empty for a level of another mode.
    EventParameters CaseLevel(const std::string& levelId) const;
    bool InChapterMode() const;
    EventParameters OpenChapter() const;

    // The shop and the prompts
    /// Empty while there is no shop.
    EventParameters Coins() const;
    EventParameters FinishedLevels(std::optional<int> seasonId = {}) const;
    EventParameters Purchase(const platform::Product* product) const;
    EventParameters UpdatePopup() const;

private:
    template <class T>
    T& The() const
    {
        return _container.Resolve<T>();
    }

    std::optional<int> ChapterLevelIndex() const;
    std::string CaseChapterId(const std::string& levelId) const;
    std::string CaseChapterNumber() const;
    std::string CaseLevelNumber(const std::string& levelId) const;

    platform::Container& _container;
};

}
