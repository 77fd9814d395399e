/*
 * Turns a theme's phrase templates into finished English or Russian text. Fill scans a template
 * and hands the inside of each pair of braces to Resolve, which picks a form by gender or count,
 * takes a form of the entity's word, or calls back for a subject. CutPredicate works on a template
 * still unfilled and returns three smaller phrases for Fill. Polish expects text whose blanks are
 * already filled, and Unbroken only swaps ordinary spaces for no-break ones. A template that
 * cannot be resolved raises SourceError with the phrase's place.
 */
#include "Phrasing.h"

#include "Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

namespace levelmaker {

namespace {

// The first form in {#...|...} is for this many subjects, so a count of 4 picks index 4 - 3 = 1,
// the second form.
constexpr int FewestSubjects = 3;

/// Unlike Split, keeps empty forms: "{|а|и}".
std::string Choose(const std::string& forms, char separator, int index, const Phrase& phrase)
{
    // Steps over one separator per index. For "|а|и" and index 1 the separator is at 0, start
    // becomes 1 and the result is "а"; index 0 gives the empty form. For the last form the final
    // find returns npos, and substr cuts the overlong length at the end of the string.
    size_t start = 0;
    for (int i = 0; i < index; ++i) {
        start = forms.find(separator, start);
        if (start++ == std::string::npos)
            throw SourceError(phrase.place, fmt::format("{{{}}} needs a form number {}", forms, index + 1));
    }
    return forms.substr(start, forms.find(separator, start) - start);
}

std::optional<std::string> FormOf(const Word& word, const std::string& name)
{
    if (name == "T")
        return word.Title();
    if (name == "t")
        return Lowered(word.Title());
    // {1} reads forms[1], so it needs a word with at least two forms; {0} is refused.
    if (name.size() == 1 && name[0] >= '1' && name[0] - '0' < std::ssize(word.forms))
        return word.forms[name[0] - '0'];
    return std::nullopt;
}

// The order of the tests decides what a blank means: a bar is looked for before a slash, so a
// slash inside a barred form is plain text. Whatever matches no test, or matches one whose blank
// was left unset, falls through to the error at the end.
std::string Resolve(const std::string& name, const Phrase& phrase, const Blanks& blanks)
{
    if (name.starts_with('#') && blanks.count >= FewestSubjects)
        return Choose(name.substr(1), '|', blanks.count - FewestSubjects, phrase);
    if (Contains(name, "|") && !name.starts_with('#'))
        return Choose(name, '|', static_cast<int>(blanks.gender), phrase);
    // The bool serves as an index: 0 for the singular form, 1 for the plural.
    if (Contains(name, "/"))
        return Choose(name, '/', blanks.gender == Gender::Plural, phrase);
    if (name == "gap" && !blanks.gap.empty())
        return blanks.gap;
    if (blanks.subject && (name == "A" || name == "B" || name.starts_with("A.") || name.starts_with("B.")))
        return blanks.subject(name);
    if (const auto form = blanks.word ? FormOf(*blanks.word, name) : std::nullopt)
        return *form;
    throw SourceError(phrase.place, fmt::format("{{{}}} stands for nothing in \"{}\"", name, phrase.text));
}

// Looks for a blank of exactly one character, such as {t} or {1}. {gap} and lists of forms do not
// count.
bool NamesEntity(const std::string& word)
{
    for (size_t at = word.find('{'); at != std::string::npos; at = word.find('{', at + 1)) {
        if (at + 2 < word.size() && word[at + 2] == '}')
            return true;
    }
    return false;
}

/// Where the part that is said twice begins, given the word that names the entity.
size_t CoreStart(const std::vector<std::string>& words, size_t entity, const Word& sample, Language language)
{
    // A '^' in the template overrides the guesswork below; Fill drops the mark later.
    const auto marked = std::ranges::find_if(words, [](const auto& word) { return word.starts_with('^'); });
    if (marked != words.end())
        return marked - words.begin();

    // The verb, with «не» if it comes first, has to stay in the head. Each step back below
    // therefore requires start > verbEnd, which also keeps words[start - 2] within the list.
    const size_t verbEnd = words.front() == "не" ? 2 : 1;
    size_t start = entity;
    if (start > verbEnd && (words[start - 1] == "номер" || words[start - 1] == "№"))
        --start;
    // Decides whether the word before the entity is part of its name. With "rode in the carriage
    // {T}" and a sample titled "4", the name is short and ends the phrase, so "carriage" is taken
    // in; the loop below then adds "the", leaving "rode in" as the head.
    if (start > verbEnd && !Clings(words[start - 1], language)) {
        // "carriage 4" and "Mount Ida" are one name.
        const std::string name = Fill({words[entity], {}}, {.word = &sample});
        const bool label = name.size() <= 2 && words.back() == words[entity] && language == English;
        // start < entity means that «номер» or «№» has just been taken in, so the noun before it
        // belongs to the name too.
        const bool quoted = name.starts_with("«") || start < entity;
        const bool afterPreposition = language == Russian && Clings(words[start - 2], language) &&
                                      (name != Lowered(name) || std::isdigit(static_cast<unsigned char>(name[0])));
        if (label || quoted || afterPreposition || words[start - 1] != Lowered(words[start - 1]))
            --start;
    }
    while (start > verbEnd && Clings(words[start - 1], language))
        --start;
    return start;
}

bool TakesAn(const std::string& word)
{
    const std::string lower = Lowered(word);
    const auto startsWithAny = [&](std::initializer_list<std::string_view> starts) {
        return std::ranges::any_of(starts, [&](auto start) { return lower.starts_with(start); });
    };
    // These begin with a vowel letter but a consonant sound, as in "a unicorn" or "a one-off", so
    // they must be ruled out before the vowels are tried.
    if (startsWithAny({"uni", "use", "uku", "eu", "one", "ewe"}))
        return false;
    // Numbers go by how they are read: "8" also covers 80 and 800, while 11 and 18 count only
    // before a hyphen, as in "an 11-year-old".
    return startsWithAny({"a", "e", "i", "o", "u", "hour", "honest", "heir", "8", "11-", "18-"});
}

std::string WithArticles(const std::string& text)
{
    auto words = Split(text, ' ');
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        // Only a lower-case "a" standing as its own word is changed, and this works at the start
        // of a sentence because Polish capitalises last.
        if (words[i] == "a" && TakesAn(words[i + 1]))
            words[i] = "an";
    }
    return ReplaceAll(Join(words, " "), "'", "’");
}

/// "с стулом" and "в вторник" are not Russian.
std::string WithSoundPrepositions(std::string text)
{
    // The spaces on both sides confine the change to a separate preposition: «с столом» inside a
    // sentence becomes «со столом», while a word that merely ends in «с» is left alone.
    for (const std::string start :
         {"ст", "ск", "сп", "сл", "сн", "св", "см", "зв", "зм", "зн", "шк", "шл", "шп", "шт", "щ"})
        text = ReplaceAll(std::move(text), " с " + start, " со " + start);
    for (const std::string start : {"вт", "фл", "фр"})
        text = ReplaceAll(std::move(text), " в " + start, " во " + start);
    return text;
}

}

bool Clings(const std::string& word, Language language)
{
    static const Translated<std::set<std::string>> words{
        {{"a", "an", "the", "some", "their", "its"},
         {"в",   "во",    "на",    "с",     "со",    "к",     "ко",     "у",    "о",   "об",
          "от",  "из",    "за",    "по",    "до",    "для",   "под",    "над",  "при", "про",
          "без", "через", "перед", "возле", "около", "из-за", "из-под", "среди"}}};
    // The match is exact and the lists are in lower case, so a capitalised article or preposition
    // does not cling.
    return words[language].contains(word);
}

std::string Unbroken(const std::string& text, const std::set<std::string>& units)
{
    std::string joined;
    for (size_t at = 0; at < text.size(); ++at) {
        const bool afterNumber = at > 0 && std::isdigit(static_cast<unsigned char>(text[at - 1]));
        const auto rest = std::string_view(text).substr(at + 1);
        // The unit has to end where the word does; otherwise a unit "l" would also bind "5
        // lemons". The end is tested on a single byte, so the first byte of a closing quote is
        // enough.
        const bool unit = afterNumber && std::ranges::any_of(units, [&](const std::string& word) {
                              return rest.starts_with(word) &&
                                     (rest.size() == word.size() ||
                                      std::string_view(" .,;:!?)»”").find(rest[word.size()]) != std::string_view::npos);
                          });
        joined += text[at] == ' ' && unit ? "\u00A0" : text.substr(at, 1);
    }
    // A dash that opens a line reads as the start of a reply, and a sign or a title is lost without what it names.
    joined = ReplaceAll(std::move(joined), " — ", "\u00A0— ");
    // A Russian word of one letter («в», «к», «и») left at a line's end reads as a slip of the typesetter.
    for (const std::string_view letter :
         {"в", "к", "с", "у", "о", "и", "а", "я", "В", "К", "С", "У", "О", "И", "А", "Я"}) {
        const std::string word = std::string(letter) + " ";
        for (size_t at = joined.find(word); at != std::string::npos; at = joined.find(word, at + 1)) {
            const bool alone = at == 0 || joined[at - 1] == ' ' || joined.compare(at - 2, 2, "\u00A0") == 0 ||
                               joined.compare(at - 2, 2, "«") == 0 || joined[at - 1] == '(';
            // The letter also ends longer words, as «а» ends «слова», and the space after those
            // must stay breakable.
            if (alone)
                joined.replace(at + letter.size(), 1, "\u00A0");
        }
    }
    // A digit must follow, so a sentence that ends in "No." keeps its ordinary space.
    for (const std::string_view before : {"№ ", "No. "}) {
        for (char digit = '0'; digit <= '9'; ++digit) {
            const std::string from = std::string(before) + digit;
            joined = ReplaceAll(std::move(joined), from,
                                std::string(before.substr(0, before.size() - 1)) + "\u00A0" + digit);
        }
    }
    for (const std::string_view title : {"Mr ", "Mrs ", "Ms ", "Dr "}) {
        for (size_t at = joined.find(title); at != std::string::npos; at = joined.find(title, at + 1)) {
            const size_t next = at + title.size();
            const bool word = at == 0 || !std::isalpha(static_cast<unsigned char>(joined[at - 1]));
            if (word && next < joined.size() && std::isupper(static_cast<unsigned char>(joined[next])))
                joined.replace(next - 1, 1, "\u00A0");
        }
    }
    return joined;
}

// The position of a mark in the array is cast to Gender, so it must follow that enum's order, as
// must the four endings that "~" stands for in Fill. "Anna (f)" becomes "Anna" and yields index 1.
// Text without a mark is left untouched.
std::optional<Gender> TakeGenderMark(std::string& text)
{
    constexpr std::array<std::string_view, 4> marks{"(m)", "(f)", "(p)", "(n)"};
    for (size_t i = 0; i < marks.size(); ++i) {
        if (text.ends_with(marks[i])) {
            text = Trim(text.substr(0, text.size() - marks[i].size()));
            return static_cast<Gender>(i);
        }
    }
    return std::nullopt;
}

std::string Fill(const Phrase& phrase, const Blanks& blanks)
{
    // "~" is expanded before the scan, so «работал~» with index 1 gives «работала». For the same
    // reason a "~" inside braces counts as nesting and throws.
    const std::string source = ReplaceAll(ReplaceAll(phrase.text, "~", "{|а|и|о}"), "^", "");
    std::string text;
    for (size_t at = 0; at < source.size(); ++at) {
        if (source[at] != '{' && source[at] != '}') {
            text += source[at];
            continue;
        }
        // Finds the next brace of either kind: an opening one before the closing one means
        // nesting. A closing brace reached by the scan itself has no partner.
        const size_t close = source.find_first_of("{}", at + 1);
        if (source[at] == '}' || close == std::string::npos || source[close] == '{')
            throw SourceError(phrase.place, fmt::format("unbalanced or nested braces in \"{}\"", phrase.text));
        // The result is appended and the scan resumes after the closing brace, so braces inside a
        // filled value are not resolved again.
        text += Resolve(source.substr(at + 1, close - at - 1), phrase, blanks);
        at = close;
    }
    return text;
}

bool Agrees(const Phrase& phrase)
{
    return phrase.text.find_first_of("~|/") != std::string::npos;
}

std::optional<PredicateParts> CutPredicate(const Phrase& predicate, const Word& sample, Language language)
{
    const auto words = Split(predicate.text, ' ');
    // The entity must be named in exactly one word, and not in the first, which is the verb that
    // both entities will share.
    if (std::ranges::count_if(words, NamesEntity) != 1 || NamesEntity(words.front()))
        return std::nullopt;
    const size_t entity = std::ranges::find_if(words, NamesEntity) - words.begin();
    // A '^' may stand on a word after the entity; the minimum keeps the entity in the core even
    // then.
    const size_t start = std::min(CoreStart(words, entity, sample, language), entity);
    const auto part = [&](size_t from, size_t to) {
        // Each part keeps the predicate's place, so an error while filling it still points to the
        // theme.
        return Phrase{Join(std::span(words).subspan(from, to - from), " "), predicate.place};
    };
    return PredicateParts{part(0, start), part(start, entity + 1), part(entity + 1, words.size())};
}

std::string Polish(std::string text, Language language)
{
    text = language == English ? WithArticles(text) : WithSoundPrepositions(Join(Split(text, ' '), " "));
    const auto ended = [&](std::string_view end) { return text.ends_with(end); };
    // Endings with straight quotes are listed because the quotes are curled only further down.
    if (!std::ranges::any_of(std::array{".", "!", "?", "…", ".”", "!”", "?”", ".\"", "!\"", "?\"", "!»", "?»"}, ended))
        text += '.';
    // Runs after the full stop is added, so a clause that ends in a comma closes with "." and not
    // ",.".
    for (const std::string mark : {",", ".", ":", ";", ")", " ("})
        text = ReplaceAll(std::move(text), "," + mark, mark);
    // Straight quotes open and close in turn.
    static const Translated<std::array<std::string, 2>> quotes{{{"“", "”"}, {"«", "»"}}};
    std::string quoted;
    bool open = true;
    for (const char c : text) {
        // exchange returns the old value: the first quote finds open true, takes index 0, the
        // opening mark, and leaves it false for the next.
        if (c == '"')
            quoted += quotes[language][!std::exchange(open, !open)];
        else
            quoted += c;
    }
    return Capitalised(std::move(quoted));
}

}
