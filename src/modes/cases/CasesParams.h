#pragma once

#include "contracts/ICasesParams.h"
#include "modes/cases/CasesContent.h"
#include "platform/Container.h"

namespace platform {
class Localization;
}

namespace data {
class ICasesSaveData;
class ILevelsSaveData;
struct ShopSaveData;
}

namespace economy {
class ShopParams;
}

namespace modes {

/// The case campaign: its content, its chapter graph, and the level that the player has chosen in it.
/// A `Get…By…` lookup answers null for what does not exist; the other queries throw.
class CasesParams final : public contracts::ICasesParams {
public:
    /// The only season that is stored and shown.
    static constexpr int ShownSeasonId = 1;

    CasesParams(platform::Lazy<data::ILevelsSaveData> levels, platform::Lazy<data::ICasesSaveData> cases,
                const platform::Localization& localization);

    /// Switches the mode on with the packaged files of these names. Throws, with the mode off, when one is unreadable.
    void Load(const std::string& idSeasons, const std::string& idDialogues);
    void Load(std::vector<CasesSeasonData> seasons, std::vector<CasesDialogueData> dialogues);
    /// Ends the loading, with or without content.
    void DoLoaded();
    void InitLanguages(std::vector<std::string> languages) { _languages = std::move(languages); }
    /// Stores the season, or whatever the content has gained since it was stored.
    void TryStartSeason(int seasonId);
    void UpdateChaptersStates() override;

    bool Loaded() const { return _loaded; }
    bool Enabled() const { return _enabled; }
    const std::vector<std::string>& Languages() const { return _languages; }
    bool IsAvailableByLanguage() const;

    const CasesSeasonData* GetSeasonById(int id) const;
    const std::vector<CasesChapterData>& GetSeasonChapters(int seasonId) const;
    std::vector<contracts::CasesChapterOutline> GetSeasonOutline(int seasonId) const override;
    const CasesChapterData* GetChapterById(int seasonId, int chapterId) const;
    const CasesChapterData& Chapter(int seasonId, int chapterId) const;
    const CasesChapterData* GetChapterByLevelId(int seasonId, const std::string& levelId) const;
    /// -1 when the level is not there, as for the next.
    int GetLevelIndexInChapter(int seasonId, int chapterId, const std::string& levelId) const;
    int GetLevelIndexInUnlocksByTasks(int seasonId, const std::string& levelId) const;
    bool IsFirstLevelInSeason(int seasonId, const std::string& levelId) const;
    bool IsLastLevelInChapter(int seasonId, int chapterId, const std::string& levelId) const;
    bool IsCluePhoto(int seasonId, int chapterId, int levelIndex) const;
    /// A level without a dialogue has no phrases.
    std::vector<CasesPhraseData> GetStartPhrases(const std::string& levelId) const;
    std::vector<CasesPhraseData> GetFinishPhrases(const std::string& levelId) const;
    /// Empty while the mode is off.
    std::string GetCurrentSeasonEventId() const override;

    /// The root of the chapter graph, or null.
    const CasesChapterData* GetFirstChapter(int seasonId) const;
    /// A child comes once for each of the parent's levels that it waits for.
    std::vector<const CasesChapterData*> GetChildrenChapter(int seasonId, int parentChapterId) const;
    bool IsCompletedLastLevelInSeason(int seasonId) const;

    /// Whether the player can afford the next level of some open chapter.
    bool IsExistsAvailableLevel(const economy::ShopParams& shop, const data::ShopSaveData& wallet) const;

    int CurrentSeasonId() const override { return _seasonId; }
    int CurrentChapterId() const override { return _chapterId; }
    int CurrentChapterLevel() const override { return _chapterLevel; }
    int CurrentChapterSide() const override { return _chapterSide; }
    std::string CurrentLevelId() const override { return _levelId; }
    void SetCurrentSeason(int seasonId) { _seasonId = seasonId; }
    void SetCurrentChapter(int chapterId, int chapterLevel, int chapterSide);
    void SetCurrentLevel(std::string levelId) { _levelId = std::move(levelId); }

    /// The mode is on whatever the remote switch says.
    bool Local = false;
    /// Raised when `Loaded` has been set.
    platform::Event<> LoadedEvent;

private:
    platform::Lazy<data::ILevelsSaveData> _levels;
    platform::Lazy<data::ICasesSaveData> _cases;
    const platform::Localization& _localization;
    std::vector<CasesSeasonData> _seasons;
    std::vector<CasesDialogueData> _dialogues;
    std::vector<std::string> _languages;
    bool _enabled = false;
    bool _loaded = false;
    int _seasonId = 0;
    int _chapterId = 0;
    int _chapterLevel = 0;
    int _chapterSide = 0;
    std::string _levelId;
};

}
