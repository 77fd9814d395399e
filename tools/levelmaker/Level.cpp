/*
 * Makes a puzzle from a recipe and puts it into words. Make sets up the cast, draws a full
 * solution that respects the script's pins, takes the script's clues or chooses its own, and last
 * measures the grade. Word only reads the finished level and gathers its story, titles and clues
 * under their terms. Clues and solution speak of the board's entities, and the cast translates
 * them to the theme's where words are needed. Faults in a theme throw SourceError, while a seed
 * that yields no clues gives an empty result.
 */
#include "Level.h"

#include "ClueChooser.h"
#include "Narrator.h"
#include "Text.h"

#include <fmt/format.h>

#include <cctype>
#include <numeric>

namespace levelmaker {

namespace {

using Pairing = ClueChooser::Pairing;

constexpr int MostShuffles = 100'000;

// Entities of one pin belong to one subject, so each two of them make a pairing, the earlier one
// first: a pin of a, b, c gives (a,b), (a,c) and (b,c).
std::vector<Pairing> PinnedPairings(const Script& script, const Cast& cast)
{
    std::vector<Pairing> pairings;
    for (const auto& pin : script.pins) {
        for (size_t i = 0; i < pin.size(); ++i) {
            for (size_t j = 0; j < i; ++j)
                pairings.emplace_back(cast.ToBoard(pin[j]), cast.ToBoard(pin[i]));
        }
    }
    return pairings;
}

/// Categories are shuffled one after another, each until it agrees with the pins on those before it.
std::optional<Solution> DrawSolution(BoardSize size, const std::vector<Pairing>& pins, Random& random)
{
    Solution solution;
    // A pin on a category that is not drawn yet cannot fail, so it counts as held until both of
    // its categories are there.
    const auto holds = [&](const Pairing& pin) {
        return std::max(pin.first.category, pin.second.category) >= std::ssize(solution.elements) ||
               solution.Together(pin.first, pin.second);
    };
    for (int shuffle = 0; shuffle < MostShuffles; ++shuffle) {
        solution.elements.push_back(random.Permutation(size.entities));
        // A permutation that breaks a pin is dropped and drawn anew. The ones before it may leave
        // no way to satisfy the pins, so a failure on shuffle 999, 1999 and so on throws away
        // every category and starts over.
        if (!std::ranges::all_of(pins, holds))
            solution.elements.resize(shuffle % 1000 == 999 ? 0 : solution.elements.size() - 1);
        if (std::ssize(solution.elements) == size.categories)
            return solution;
    }
    return std::nullopt;
}

void TakeWrittenClues(Level& level, const Script& script)
{
    for (const Clue& clue : script.clues)
        level.clues.push_back(level.cast.ToBoard(clue));
    // Word reads text i for clue i, so the counts must match in every language.
    for (const Phrasebook& book : script.phrases) {
        if (!book.contains("clue") || book.at("clue").size() != script.clues.size())
            throw SourceError(script.place, "every clue needs one text in each language");
    }
    Solver solver(level.recipe.size, level.clues, Skill::Novice);
    bool solved = solver.Solve().has_value();
    // The top band is what decides a level, so only pairings that start in category 0 are looked
    // up on the marks.
    for (const auto& [a, b] : PinnedPairings(script, level.cast))
        solved &= a.category != 0 || solver.Marks().Checked(a, b);
    if (!solved)
        throw SourceError(script.place, "the clues do not lead a novice to the pinned solution");
}

bool ChooseClues(Level& level, const std::vector<Pairing>& secrets, Random& random)
{
    ClueChooser chooser(level.solution, level.cast.Scales(), secrets, *level.recipe.style, random);
    auto clues = chooser.Choose();
    if (!clues)
        return false;
    // The level keeps the clues as chosen. The local list goes on growing, so that each extra clue
    // is chosen with the earlier extras in view.
    level.clues = *clues;
    for (int i = 0; i < level.recipe.extraClues; ++i) {
        const auto extra = chooser.ChooseExtra(*clues);
        if (!extra)
            return false;
        clues->push_back(*extra);
        level.extraClues.push_back(*extra);
    }
    // Reworking waits until the extras are chosen, since ChooseExtra is given the clues as Choose
    // returned them.
    chooser.Loosen(level.clues);
    chooser.Plain(level.clues, level.extraClues);
    chooser.Spread(level.clues);
    return true;
}

bool EndsInDigit(const std::string& text)
{
    return !text.empty() && std::isdigit(static_cast<unsigned char>(text.back()));
}

/// "Is 11 and knows everything": what joins a clause to a number is not its unit.
const std::set<std::string> Conjunctions{"and", "or", "nor", "but", "и", "или", "либо", "а", "но", "ни"};

/// The forms of a category that end in a number for every entity, the title (form 0) among them: the 6 of «в 6 милях»,
/// the 1870 of «в 1870 году».
std::vector<size_t> NumberForms(const Category& category, Language language)
{
    std::vector<size_t> numbers;
    // Stops at the first form that some entity lacks. Without entities nothing would ever be
    // lacking, so the loop must not start then.
    for (size_t form = 0; !category.entities.empty(); ++form) {
        bool present = true;
        bool number = true;
        for (const auto& entity : category.entities) {
            const auto& forms = entity[language].forms;
            present = present && form < forms.size();
            number = number && present && EndsInDigit(forms[form]);
        }
        if (!present)
            break;
        if (number)
            numbers.push_back(form);
    }
    return numbers;
}

/// The words that follow a number in the theme's titles and gaps, such as "kg" in "5 kg", and those that follow a
/// form that is a number in its phrases, which may be another case of the unit or a count of something else.
std::set<std::string> UnitsOf(const Theme& theme, Language language)
{
    std::set<std::string> units;
    const auto gather = [&](const std::string& text) {
        const auto words = Split(text, ' ');
        for (size_t i = 1; i < words.size(); ++i) {
            if (EndsInDigit(words[i - 1]))
                units.insert(words[i]);
        }
    };
    for (const Category& category : theme.categories) {
        for (const auto& entity : category.entities) {
            for (const std::string& form : entity[language].forms)
                gather(form);
        }
        // Spaces round the semicolons keep the gaps apart: "1 kg;2 kg" yields "kg", not "kg;2".
        if (const auto gaps = category.phrases[language].find("gaps"); gaps != category.phrases[language].end())
            gather(ReplaceAll(gaps->second.front().text, ";", " ; "));
        for (const size_t form : NumberForms(category, language)) {
            // The title is written {T} or {t}, and any other form by its number. The space is part
            // of the placeholder, so the next word starts right after it: in "weighs {1} kg." the
            // search stops at the full stop and finds "kg".
            const auto placeholders =
                form == 0 ? std::vector<std::string>{"{T} ", "{t} "} : std::vector{fmt::format("{{{}}} ", form)};
            for (const auto& [key, phrases] : category.phrases[language]) {
                for (const Phrase& phrase : phrases) {
                    for (const std::string& placeholder : placeholders) {
                        for (size_t at = phrase.text.find(placeholder); at != std::string::npos;
                             at = phrase.text.find(placeholder, at + 1)) {
                            const size_t start = at + placeholder.size();
                            const size_t end = phrase.text.find_first_of(" .,;:!?)\"{|~^", start);
                            if (const auto word = phrase.text.substr(start, end - start);
                                !word.empty() && !Conjunctions.contains(word))
                                units.insert(word);
                        }
                    }
                }
            }
        }
    }
    return units;
}

const Phrase& OpeningOf(const Level& level, Language language)
{
    if (const Script* script = ScriptOf(*level.theme, level.recipe.id))
        return script->phrases[language].at("story").front();
    const auto& book = level.theme->phrases[language];
    if (!book.contains("story") || level.recipe.opening >= std::ssize(book.at("story")))
        throw SourceError(level.theme->place, fmt::format("the story of level {} is gone", level.recipe.id));
    return book.at("story")[level.recipe.opening];
}

}

const Script* ScriptOf(const Theme& theme, const std::string& id)
{
    const auto found = std::ranges::find(theme.scripts, id, &Script::id);
    return found == theme.scripts.end() ? nullptr : &*found;
}

std::optional<Level> Level::Make(const Recipe& recipe, const Theme& theme)
{
    // DrawSolution and ChooseClues draw from this one random in turn, so one more draw in the
    // first changes the clues that the second chooses.
    Random random(recipe.id, recipe.seed);
    const Script* script = ScriptOf(theme, recipe.id);
    const Cast cast = script ? Cast(theme, *script, random) : Cast(theme, recipe.size, random);
    const auto pins = script ? PinnedPairings(*script, cast) : std::vector<Pairing>();
    const auto solution = DrawSolution(recipe.size, pins, random);
    // Without a script there are no pins, so every shuffle is accepted and a solution is always
    // found; script is therefore not null when this throws.
    if (!solution)
        throw SourceError(script->place, "the pins contradict each other");

    Level level{recipe, &theme, cast, *solution};
    if (script && !script->clues.empty())
        TakeWrittenClues(level, *script);
    else if (!ChooseClues(level, pins, random))
        return std::nullopt;
    // Graded on the final main clues, without the extras, at the skill of the level's style. Only
    // the level's own copy of the recipe changes.
    level.recipe.grade = *Solver(recipe.size, level.clues, recipe.style->skill).Solve();
    return level;
}

Level::Wording Level::Word(Language language) const
{
    Wording wording;
    const auto add = [&](const std::string& name, std::string text) {
        wording.terms.emplace_back(fmt::format("levels/{}_{}", recipe.id, name), std::move(text));
    };
    // The wording has chance of its own, so that mending a sentence never disturbs a puzzle.
    Narrator narrator(*theme, language, Random(recipe.id + LanguageCodes[language]));
    const Script* script = ScriptOf(*theme, recipe.id);
    const bool written = script && !script->clues.empty();

    const Phrase& opening = OpeningOf(*this, language);
    add("STORY",
        written ? Polish(opening.text, language) : narrator.Story(opening, cast.Categories(), recipe.size.entities));
    for (int c = 0; c < recipe.size.categories; ++c) {
        add(fmt::format("CATEGORY_{}_NAME", c + 1), theme->categories[cast.Categories()[c]].title[language]);
        for (int e = 0; e < recipe.size.entities; ++e)
            add(fmt::format("CATEGORY_{}_ELEMENT_{}", c + 1, e + 1),
                theme->WordOf(cast.ToTheme(Entity{c, e}), language).Title());
    }
    // The narrator remembers what it has said and varies the next clue by it, so the order of
    // story, clues and extra clues shapes the texts.
    for (size_t i = 0; i < clues.size(); ++i) {
        Said said;
        if (written) {
            // A lesson's sentence is written for its meaning, so its form is the meaning's kind.
            std::vector<int> roles(clues[i].entities.size());
            std::iota(roles.begin(), roles.end(), 0);
            said = {Polish(script->phrases[language].at("clue")[i].text, language),
                    fmt::format("lesson/{}", KindName(clues[i].kind)), roles};
        } else {
            said = narrator.Say(cast.ToTheme(clues[i]));
        }
        add(fmt::format("CLUE_{}", i + 1), said.text);
        wording.clues.push_back(std::move(said));
    }
    for (size_t i = 0; i < extraClues.size(); ++i) {
        Said said = narrator.Say(cast.ToTheme(extraClues[i]));
        add(fmt::format("EXTRA_CLUE_{}", i + 1), said.text);
        wording.extraClues.push_back(std::move(said));
    }
    const auto units = UnitsOf(*theme, language);
    for (auto& term : wording.terms)
        term.second = Unbroken(term.second, units);
    // A clue's text is held twice, in the terms and in its Said, so both copies go through
    // Unbroken and stay equal.
    for (auto* list : {&wording.clues, &wording.extraClues}) {
        for (Said& said : *list)
            said.text = Unbroken(said.text, units);
    }
    return wording;
}

}
