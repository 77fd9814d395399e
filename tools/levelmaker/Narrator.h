#pragma once

#include "Phrasing.h"
#include "Random.h"

namespace levelmaker {

/// Words the story and the clues of one level in one language. It goes round every list of phrasings in turn, so that a
/// level repeats none before it has used them all. Entities and categories are the theme's.
class Narrator {
public:
    Narrator(const Theme& theme, Language language, Random random);

    /// The opening, then the notes and the task that belong to the categories in play.
    std::string Story(const Phrase& opening, const std::vector<int>& categories, int size);

    std::string Say(const Clue& clue);

private:
    struct Subject {
        std::string text;
        Gender gender;
    };

    /// One predicate said of two entities of a category: "wore", "the red", "the blue", "apron".
    struct SharedPredicate {
        std::string head;
        std::string first;
        std::string second;
        std::string tail;
    };

    using Frames = std::vector<std::string>;

    std::string Compose(const Clue& clue);
    std::string Simple(const std::string& key, Entity a, Entity b);
    std::string Comparison(const Clue& clue);
    Frames EitherInEnglish(Entity a, Entity b, Entity c);
    Frames EitherInRussian(Entity a, Entity b, Entity c);
    Frames NeitherInEnglish(Entity a, Entity b, Entity c);
    Frames NeitherInRussian(Entity a, Entity b, Entity c);
    Frames Pairs(Entity a, Entity b, Entity c, Entity d);
    Frames Different(std::vector<Entity> entities);
    Frames WithIdentity(const std::string& frame, const std::string& identity) const;

    Subject Who(Entity entity, const std::string& key = "who");
    std::string Plain(const std::string& key, Entity entity, Gender gender) const;
    std::optional<SharedPredicate> Shared(const std::string& key, Entity b, Entity c, Gender gender) const;
    std::string Sentence(const Phrase& phrase, Entity a, Entity b, Blanks blanks);
    const std::vector<Phrase>& Phrases(int category, const std::string& key) const;
    const Phrase& NextPhrase(int category, const std::string& key);
    size_t Turn(const std::string& list, size_t length);

    const Theme& _theme;
    Language _language;
    Random _random;
    std::map<std::string, size_t> _turns;
};

}
