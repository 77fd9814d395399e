#pragma once

#include <string>
#include <vector>

namespace contracts {

/// What a chapter of a season holds and what opens it.
struct CasesChapterOutline {
    int chapter_id = 0;
    bool is_unlocked = false;
    std::vector<std::string> task_sequence;
    std::vector<std::string> unlocks_by_task;
};

/// The case campaign's content, and the case level in play.
class ICasesParams {
public:
    virtual ~ICasesParams() = default;

    virtual int CurrentSeasonId() const = 0;
    virtual int CurrentChapterId() const = 0;
    virtual int CurrentChapterLevel() const = 0;
    virtual int CurrentChapterSide() const = 0;
    virtual std::string CurrentLevelId() const = 0;
    virtual std::string GetCurrentSeasonEventId() const = 0;
    /// In content order.
    virtual std::vector<CasesChapterOutline> GetSeasonOutline(int seasonId) const = 0;
    /// Copies the stored unlocked flags into the content.
    virtual void UpdateChaptersStates() = 0;
};

}
