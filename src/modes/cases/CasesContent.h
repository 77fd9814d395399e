/*
 * Holds the content of the case mode as plain records: seasons own chapters, and dialogues own two
 * lists of phrases. Each record's Describe passes its fields, with their names, to whatever
 * visitor it is given, so a new field stays unseen by visitors until it is added there.
 */
#pragma once

#include <string>
#include <vector>

namespace modes {

struct CasesChapterData {
    // Folders of equal depth are sorted by these values, so centre comes before left and left
    // before right.
    static constexpr int Centre = 0;
    static constexpr int Left = 1;
    static constexpr int Right = 2;

    void Describe(auto& field)
    {
        field("chapter_id", chapter_id);
        field("is_unlocked", is_unlocked);
        field("is_enabled", is_enabled);
        field("chapter_side", chapter_side);
        field("unlocks_by_task", unlocks_by_task);
        field("task_sequence", task_sequence);
        field("photos", photos);
    }

    int chapter_id = 0;
    bool is_unlocked = false;  ///< Mirrors the stored flag once the season has started.
    bool is_enabled = false;
    int chapter_side = Centre;
    std::vector<std::string> unlocks_by_task;  ///< Empty for the root.
    // In board order: a level's place here sets its clue's number, pin and picture name, so moving
    // one changes all three.
    std::vector<std::string> task_sequence;
    std::vector<int> photos;  ///< The positions, from 0, of the clues that are photographs.
};

struct CasesSeasonData {
    void Describe(auto& field)
    {
        field("season_id", season_id);
        field("event_id", event_id);
        field("chapters", chapters);
    }

    int season_id = 0;
    std::string event_id;
    std::vector<CasesChapterData> chapters;
};

struct CasesPhraseData {
    void Describe(auto& field)
    {
        field("actor", actor);
        field("dependentTask", dependentTask);
        field("phraseId", phraseId);
        field("position", position);
        field("state", state);
    }

    // May hold a prefix ending in a slash, which the figure's art name drops and the actor's term
    // keeps.
    std::string actor;
    std::string dependentTask;  ///< The levels, comma-separated, that must be solved for it to be spoken.
    std::string phraseId;
    // "none" means narrated, without a speaker, and "left" puts the speaker on the left.
    std::string position;
    std::string state;
};

struct CasesEntriesData {
    void Describe(auto& field) { field("phrases", phrases); }

    std::vector<CasesPhraseData> phrases;
};

struct CasesDialogueData {
    void Describe(auto& field)
    {
        field("id", id);
        field("entriesBefore", entriesBefore);
        field("entriesAfter", entriesAfter);
    }

    std::string id;
    CasesEntriesData entriesBefore;
    CasesEntriesData entriesAfter;
};

}
