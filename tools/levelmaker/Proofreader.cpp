/*
 * Tries out a theme's sources by using them: it checks counts, titles and placeholders, then has a
 * Narrator tell stories and clues made from the theme. The order in Check matters, because later
 * steps index into what earlier ones have shown to exist: the shape comes before the sample clues,
 * and a script's story is confirmed before Stories asks for it. A failed Require ends the run by
 * throwing. Samples draws on the same Stories and SampleClues, but returns the lines instead of
 * dropping them.
 */
#include "Proofreader.h"

#include "Level.h"
#include "Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace levelmaker {

namespace {

constexpr int LongestOpening = 220;
constexpr int LongestScriptedStory = 300;
constexpr int MostSubjects = 5;

/// Enough to bring every entity, gender and noun phrase into every sentence.
constexpr int TrialRounds = 60;

const std::vector<Phrase>& PhrasesOf(const Phrasebook& book, const std::string& key)
{
    // The result is a reference, so the empty list must outlive the call.
    static const std::vector<Phrase> none;
    const auto found = book.find(key);
    return found == book.end() ? none : found->second;
}

void Require(bool condition, const std::string& place, const std::string& message)
{
    if (!condition)
        throw SourceError(place, message);
}

void RequirePlaceholder(const Phrase& phrase, std::initializer_list<std::string_view> anyOf)
{
    Require(std::ranges::any_of(anyOf, [&](auto name) { return Contains(phrase.text, name); }), phrase.place,
            fmt::format("\"{}\" lacks {}", phrase.text, *anyOf.begin()));
}

}

void Proofreader::Check() const
{
    CheckShape();
    // A theme with scripts may do without openings of its own, since each script must bring a
    // story.
    if (_theme.scripts.empty())
        CheckOpenings(_theme.phrases, _theme.place, LongestOpening);
    for (const Script& script : _theme.scripts) {
        CheckOpenings(script.phrases, script.place, LongestScriptedStory);
        // One attempt at the level shows whether its pins can hold.
        const BoardSize size{static_cast<int>(script.categories.size()), script.size};
        Level::Make({.id = script.id, .theme = _theme.name, .size = size}, _theme);
    }
    for (const Language language : Languages)
        CheckTitles(language);
    // A tutorial theme may have as few as two categories, while SampleClues also asks for category
    // 2, so the check ends here.
    if (_theme.folder == "tutorial")
        return;
    for (const Language language : Languages) {
        // A third form names them in "three different people" where the plural would not: "guests" are people.
        const size_t forms = _theme.noun[language].forms.size();
        Require(forms == 2 || forms == 3, _theme.place,
                "expected \"noun: singular; plural\" or \"noun: singular; plural; different ones\" in each language");
        for (const Category& category : _theme.categories)
            CheckCategory(category, language);
        Narrator narrator(_theme, language, Random(_theme.name));
        Stories(narrator, language);
        // The round seeds the clues, and one narrator serves all rounds of a language. What it
        // says is dropped: only an exception on the way counts.
        for (int round = 0; round < TrialRounds; ++round) {
            for (const Clue& clue : SampleClues(language, round))
                narrator.Say(clue);
        }
    }
}

std::vector<std::string> Proofreader::Samples(Language language) const
{
    if (_theme.folder == "tutorial")
        return {};
    Narrator narrator(_theme, language, Random(_theme.name));
    auto lines = Stories(narrator, language);
    for (const Clue& clue : SampleClues(language, 0))
        lines.push_back(narrator.Say(clue).text);
    return lines;
}

void Proofreader::CheckShape() const
{
    const bool scripted = !_theme.scripts.empty();
    // The tutorial folder is tested first, so a scripted tutorial theme also gets by with two
    // categories.
    const size_t categories = _theme.folder == "tutorial" ? 2 : scripted ? 3 : 4;
    const size_t entities = scripted ? 3 : MostSubjects;
    Require(_theme.categories.size() >= categories, _theme.place,
            fmt::format("needs {} categories or more", categories));
    Require(!_theme.categories.front().ordered, _theme.categories.front().place,
            "the first category cannot be ordered");
    Require(scripted || std::ranges::any_of(_theme.categories, &Category::ordered), _theme.place,
            "needs an ordered category");
    for (const Category& category : _theme.categories)
        Require(category.entities.size() >= entities, category.place,
                fmt::format("needs {} entities or more", entities));
}

void Proofreader::CheckTitles(Language language) const
{
    std::set<std::string> titles;
    for (const Category& category : _theme.categories) {
        for (const auto& entity : category.entities) {
            const std::string& title = entity[language].Title();
            // The set spans all categories but one language, so a title may recur in the other
            // language but not in another category.
            Require(titles.insert(title).second, category.place,
                    fmt::format("\"{}\" is the title of two entities", title));
        }
    }
}

void Proofreader::CheckCategory(const Category& category, Language language) const
{
    for (const auto& [key, phrases] : category.phrases[language]) {
        for (const Phrase& phrase : phrases) {
            if (key == "is" || key == "not" || key == "nor" || key.starts_with("who"))
                RequirePlaceholder(phrase, {"{T}", "{t}", "{1}", "{2}", "{3}", "{4}", "{5}"});
            // The rules add up: a phrase under "less by" needs a {B} placeholder here and {gap}
            // below.
            if (key.starts_with("less") || key.starts_with("more"))
                RequirePlaceholder(phrase, {"{B}", "{B."});
            if (key.ends_with(" by"))
                RequirePlaceholder(phrase, {"{gap}"});
        }
        if (key == "is" || key == "not" || key == "nor")
            Require(!Contains(phrases[0].text, "{A"), phrases[0].place, "the first phrasing must be a plain predicate");
        if (key == "gaps") {
            // Among n subjects a gap runs from 1 to n - 1, and n is capped at five: 7 entities
            // need 4 gaps, 3 need 2. Split drops empty pieces, so "a;;b" counts as two.
            const size_t needed = std::min<size_t>(category.entities.size(), MostSubjects) - 1;
            Require(Split(phrases[0].text, ';').size() >= needed, phrases[0].place,
                    fmt::format("needs {} gaps", needed));
        }
    }
}

void Proofreader::CheckOpenings(const Translated<Phrasebook>& phrases, const std::string& place, int longest) const
{
    // A missing key counts as zero stories and fails below, so at("story") can rely on finding its
    // key afterwards.
    const size_t count = PhrasesOf(phrases[English], "story").size();
    Require(count > 0 && count == PhrasesOf(phrases[Russian], "story").size(), place,
            "needs a story, and as many in Russian as in English");
    for (const Phrasebook& book : phrases) {
        for (const Phrase& opening : book.at("story")) {
            // Measured with the highest count filled in, and in code points, so a Cyrillic letter
            // counts once although it takes two bytes.
            const int length = LetterCount(Fill(opening, {.count = MostSubjects}));
            Require(length <= longest, opening.place, fmt::format("the story has {} letters; {} fit", length, longest));
        }
    }
}

std::vector<std::string> Proofreader::Stories(Narrator& narrator, Language language) const
{
    std::vector<std::string> stories;
    stories.reserve(_theme.scripts.size());
    for (const Script& script : _theme.scripts)
        stories.push_back(narrator.Story(script.phrases[language].at("story").front(), script.categories, script.size));
    if (const auto& openings = PhrasesOf(_theme.phrases[language], "story"); !openings.empty()) {
        std::vector<int> all(_theme.categories.size());
        std::iota(all.begin(), all.end(), 0);
        stories.push_back(narrator.Story(openings.front(), all, 4));
    }
    return stories;
}

std::vector<Clue> Proofreader::SampleClues(Language language, int round) const
{
    Random random(_theme.name, round);
    const int count = static_cast<int>(_theme.categories.size());
    // Each category starts at an offset of its own, and from() goes round its entities in a
    // circle, so two calls in a row for one category give different entities.
    std::vector<int> used = random.Permutation(count);
    int turn = round;
    const auto from = [&](int category) {
        return Entity{category, used[category]++ % static_cast<int>(_theme.categories[category].entities.size())};
    };
    // Picks a category other than the given one and moves on at each call. With 4 categories,
    // category 2 and turns 0, 1, 2 the result is 3, 0, 1; the remainder by count - 1 keeps it from
    // reaching 2 again.
    const auto outside = [&](int category) { return from((category + 1 + turn++ % (count - 1)) % count); };

    std::vector<Clue> clues;
    for (int c = 1; c < count; ++c) {
        const Category& category = _theme.categories[c];
        const auto length = [&](const std::string& key) {
            // At least one, so a category without phrasings for the key still yields a clue.
            return std::max<size_t>(1, PhrasesOf(category.phrases[language], key).size());
        };
        // Braced lists are evaluated from left to right, so the counters behind outside() and
        // from() advance in the same order with any compiler.
        for (size_t i = 0; i < length("is"); ++i)
            clues.push_back({ClueKind::Is, {outside(c), from(c)}});
        for (size_t i = 0; i < length("not"); ++i)
            clues.push_back({ClueKind::Not, {outside(c), from(c)}});
        clues.push_back({ClueKind::Either, {from(0), from(c), from(c)}});
        clues.push_back({ClueKind::Neither, {outside(c), from(c), from(c)}});
        clues.push_back({ClueKind::Neither, {from(c), from(0), from(0)}});
        if (!category.ordered)
            continue;
        // Neither side comes from c, the category they are compared by. With 3 phrasings of "less"
        // and 1 of "more" this makes 6 clues, enough for both directions.
        for (size_t i = 0; i < 2 * std::max(length("less"), length("more")); ++i)
            clues.push_back({ClueKind::Less, {outside(c), outside(c)}, c});
        for (size_t i = 0; i < 2 * std::max(length("less by"), length("more by")); ++i)
            clues.push_back({ClueKind::Gap, {outside(c), outside(c)}, c, 1 + static_cast<int>(i % 2)});
    }
    const int last = count - 1;
    clues.push_back({ClueKind::Either, {from(0), from(1), from(last)}});
    clues.push_back({ClueKind::Either, {from(1), from(0), from(last)}});
    // With three categories last is 2, and the final two calls then give two different entities of
    // that category.
    clues.push_back({ClueKind::Pairs, {from(0), from(1), from(2), from(last)}});
    clues.push_back({ClueKind::Different, {from(0), from(1), from(last)}});
    return clues;
}

}
