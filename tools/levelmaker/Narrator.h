#pragma once

#include "Phrasing.h"
#include "Random.h"

#include <array>
#include <initializer_list>
#include <set>
#include <string_view>

namespace levelmaker {

/// A clue in words. The form names the frame it was said in, and the roles say which of the clue's entities the frame
/// names, in its order, so that a check can read the sentence's own meaning without the maker's logic.
struct Said {
    std::string text;
    std::string form;
    std::vector<int> roles;
};

/// Words the story and the clues of one level in one language. It goes round every list of phrasings in turn, so that a
/// level repeats none before it has used them all. Entities and categories are the theme's.
class Narrator {
public:
    Narrator(const Theme& theme, Language language, Random random);

    /// The opening, then the notes and the task that belong to the categories in play.
    std::string Story(const Phrase& opening, const std::vector<int>& categories, int size);

    Said Say(const Clue& clue);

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

    using Frames = std::vector<Said>;

    Said Compose(const Clue& clue);
    Said Simple(const std::string& key, Entity a, Entity b);
    Said Comparison(const Clue& clue);
    Frames EitherInEnglish(Entity a, Entity b, Entity c, bool apart);
    Frames EitherInRussian(Entity a, Entity b, Entity c, bool apart);
    Frames NeitherInEnglish(Entity a, Entity b, Entity c, bool apart);
    Frames NeitherInRussian(Entity a, Entity b, Entity c, bool apart);
    Frames Pairs(Entity a, Entity b, Entity c, Entity d);
    Frames Different(const std::vector<Entity>& entities);
    Frames NoneOfThree(const std::vector<Entity>& entities);
    Frames WithIdentity(Said frame, Said identity) const;
    /// "he" or "she" for a name whose gender is marked, "it" in English for a character named by its kind ("the
    /// herring"); nothing for a description or a thing.
    std::optional<std::string> Pronoun(Entity entity) const;
    /// "is" or "was", "are" or "were", as the described subject's category tells its facts in English.
    std::string Copula(Entity described, Gender gender) const;
    /// How a pointed-back clue goes on after its parting: "…, and neither he nor …", "…. Neither he nor …", "…, and
    /// the guest in seat 1 is neither Ada nor …", or with the parting said in passing: "Ada, who did not bring an
    /// apple, did not take seat 1, and neither did the guest with the apple".
    enum class Pointing { Joined, Stop, Identity, Relative };
    /// "Knut did not ski 8 km, and neither he nor the 8 km skier looks after Smoky": that `named` is not `apart` said
    /// as a plain fact, and then what both did not do, or, for `either`, what one of them did. Nothing where the
    /// theme's words do not allow it.
    std::optional<std::string> PointedBack(const Subject& named, Entity namedEntity, Entity apart, Entity shared,
                                           bool either, Pointing pointing);
    static std::string PointedForm(bool either, Pointing pointing);
    /// `PointedBack` of a name, its parting said in passing; nothing where the denial has no auxiliary to repeat.
    std::optional<std::string> SaidInPassing(const Subject& named, const std::string& denial, Entity apart,
                                             Entity shared, bool either);
    /// `PointedBack`, in each way of going on, of the name `a` that neither b nor c is.
    Frames PointedBackAtName(const Subject& named, Entity a, Entity b, Entity c);
    /// The three of a "neither" that tells its two apart, as a roll of three different subjects.
    std::optional<Said> ThreeApart(const std::array<Subject, 3>& subjects, const std::array<Entity, 3>& entities) const;
    Frames WithRoll(Frames frames, const std::array<Subject, 3>& subjects, const std::array<Entity, 3>& entities) const;
    /// "A, B and C are three different people", of three or four subjects already in the order to say them; nothing
    /// in Russian where a description's own commas would run the list together.
    std::optional<Said> Roll(const std::vector<std::string>& texts, std::vector<int> roles) const;
    /// `PointedBack`, in each way of going on, of b and c, of which a name, having no predicates of its own, is
    /// the one named.
    Frames PointedBack(const Subject& first, const Subject& second, Entity a, Entity b, Entity c, bool either);
    /// What neither of two subjects did: «ни тот, ни другой не ...» when pointing back at two of one gender, «ни один
    /// из них не ...» otherwise, and «оба ...» where nothing can be denied with «не» before its verb.
    std::string NeitherOfThem(const Subject& first, const Subject& second, Gender gender, Entity denied,
                              bool pointing) const;
    /// The phrase that denies a category's entity after "Ни A, ни B": its first denial where that starts with «не»,
    /// else its first claim, to be denied by «не» before its verb; nothing where neither can be said so.
    const Phrase* DenyingPhrase(int category) const;
    /// `DenyingPhrase` said of the entity.
    std::optional<std::string> Denial(Entity entity, Gender gender) const;
    /// Whether `Denial` can be said of several: it agrees with the plural.
    bool DeniesInPlural(int category) const;
    /// Whether a subject's phrase names it by what it did alone, "whoever …" or «тот, кто …», which reads as a form
    /// when clue after clue opens on it.
    bool Loose(const std::string& phrase) const;
    /// Whether a comparison says again a half, before or after its "than", that the level's comparisons have said.
    bool SaysAHalfAgain(const std::string& text) const;
    /// Whether a subject is not to be said in the phrase while a clue is said again: a "whoever" where it would read
    /// loose, or words that open on the three the clue is to avoid.
    bool Barred(const Phrase& phrase, Entity entity) const;
    /// One gender for "one of them" said of two subjects.
    /// How often this level has said a frame of the build.
    int TimesSaid(const Said& frame) const;
    Gender PairGender(const Subject& first, const Subject& second) const;

    /// The subject that has `entity`, in the next of the theme's phrases for it, or with `fresh` unset, in the phrase
    /// this clue has already used for its kind.
    Subject Who(Entity entity, const std::string& key = "who", bool fresh = false);
    /// `Who`, in the theme's phrase that says least of `said` again: «Прохор не продаёт клеверный мёд, и ни он, ни
    /// пасечник с клеверным мёдом …», not «… ни тот, кто продаёт клеверный мёд».
    Subject WhoUnlike(Entity entity, const std::string& said);
    Subject SubjectOf(Phrase phrase, Entity entity) const;
    std::string Plain(const std::string& key, Entity entity, Gender gender) const;
    /// The plain claim of `entity` with what was done first and its verb last, to lead a Russian sentence: «лопатой
    /// работала», or `denied`, «канат не приносил»; nothing where the claim cannot lead.
    std::optional<std::string> Deed(Entity entity, Gender gender, bool denied = false) const;
    std::optional<SharedPredicate> Shared(const std::string& key, Entity b, Entity c, Gender gender) const;
    /// As `Shared`, for two amounts side by side: "neither 10 nor 12 kg".
    std::optional<SharedPredicate> SharedAmounts(Entity b, Entity c, Gender gender) const;
    /// Whether "X — не Y" would set a woman against a description in the masculine.
    static bool Turned(const Subject& first, const Subject& second, Entity secondEntity);
    /// What one subject is in English ("way in"); empty in a lesson, whose theme names none.
    std::string Noun() const;
    std::string Sentence(const Phrase& phrase, Entity a, Entity b, Blanks blanks);
    const std::vector<Phrase>& Phrases(int category, const std::string& key) const;
    /// The first of a category's phrases that opens on one of `heads`, as «тот, кто …» does; null if none.
    const Phrase* OpeningOn(int category, const std::string& key, std::initializer_list<std::string_view> heads) const;
    const Phrase& NextPhrase(int category, const std::string& key);
    size_t Turn(const std::string& list, size_t length);

    const Theme& _theme;
    Language _language;
    Random _random;
    std::map<std::string, size_t> _turns;
    /// The place and length of the phrase list each kind of subject was described from in the clue being said.
    std::map<std::string, std::pair<size_t, size_t>> _clueTurns;
    /// How often the level has used each build of compound clue (see `Compose`).
    std::map<std::string, int> _said;
    std::set<std::string> _heads;
    /// How many clues of the level would have opened on "Whoever".
    int _ledByWhoever = 0;
    /// Set while a clue is said again without the "whoever" phrases of its subjects.
    bool _plainWho = false;
    /// How many clues of the level have opened on each three words (in English, on "the" and the theme's noun, whatever
    /// follows), and while a clue is said again, the words that its subjects' phrases are not to open on.
    std::map<std::string, int> _openings;
    std::string _avoided;
    /// What the level's comparisons have said before and after their "than", and whether the one being said is turned
    /// round so as not to say either again (see `Say`).
    std::set<std::string> _comparedFrom;
    std::set<std::string> _comparedTo;
    bool _turnedRound = false;
    /// The words, blanks aside, of the phrase each scale's last comparison was said with.
    std::map<int, std::string> _lastFrame;
};

}
