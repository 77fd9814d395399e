#include "Narrator.h"

#include "Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <numeric>
#include <set>
#include <utility>

namespace levelmaker {

namespace {

/// The first category has no predicates: a name is always a subject.
bool IsName(Entity entity)
{
    return entity.category == 0;
}

/// "Neither Alfie nor Martin left anything at the cinema": what no one did, no one did with "something".
std::string Denied(const std::string& predicate)
{
    auto words = Split(predicate, ' ');
    for (std::string& word : words) {
        for (const std::string_view rest : {"thing", "one", "where"}) {
            if (word.starts_with("some") && std::string_view(word).substr(4).starts_with(rest))
                word.replace(0, 4, "any");
        }
    }
    return Join(words, " ");
}

std::string Listed(const std::vector<std::string>& items, Language language)
{
    if (items.size() == 1)
        return items.front();
    return Join(std::span(items).first(items.size() - 1), ", ") + (language == English ? " and " : " и ") +
           items.back();
}

/// The build a form shares with forms of other kinds: "Olaf did not sail the Gull, but either he or …" reads as
/// "… and neither he nor …" does, whether in one sentence or two, so a level that has said one takes another build
/// for the other.
std::string Skeleton(const std::string& form)
{
    static const std::map<std::string, std::string> alike{{"either/he-or", "neither/he-nor"},
                                                          {"either/he-or-apart", "neither/he-nor"},
                                                          {"neither/he-nor-apart", "neither/he-nor"},
                                                          {"either/he-identity", "neither/he-identity"},
                                                          {"either/he-who", "neither/he-who"},
                                                          {"either/not-and-one", "neither/not-and-neither"},
                                                          {"either/predicates-not-both", "either/or-not-both"},
                                                          {"either/or-not-together", "either/or-not-both"},
                                                          {"either/apart", "neither/apart"},
                                                          {"neither/as-well", "neither/he-who"}};
    const auto found = alike.find(form);
    return found == alike.end() ? form : found->second;
}

/// The record of a clue's subjects of one category: «who.gen» gives the phrases of «who» in the genitive, in the same
/// order, so the two share one.
std::string DescribedKind(const std::string& key, int category)
{
    return key == "who" || key == "who.gen" ? fmt::format("who* {}", category) : fmt::format("{} {}", key, category);
}

/// "A.loaf" is the key "who.loaf".
std::string KeyOf(const std::string& placeholder)
{
    return "who" + placeholder.substr(1);
}

/// "до 25 км/ч" as the words before its number, the number, and the rest, where a number has a unit after it.
struct Amount {
    std::string before;
    std::string number;
    std::string rest;
};

std::optional<Amount> AmountOf(const std::string& text)
{
    const auto words = Split(text, ' ');
    const auto number = std::ranges::find_if(words, [](const std::string& word) {
        return std::isdigit(static_cast<unsigned char>(word.front())) &&
               word.find_first_not_of("0123456789.,:") == std::string::npos;
    });
    if (number == words.end() || number + 1 == words.end())
        return std::nullopt;
    return Amount{Join(std::span(words.begin(), number), " "), *number, Join(std::span(number + 1, words.end()), " ")};
}

/// "Hour" and "hours", «часа» and «часов»: one unit, whatever number it follows.
bool OneUnit(const std::string& a, const std::string& b)
{
    const auto first = Split(a, ' ');
    const auto second = Split(b, ' ');
    if (first.size() != second.size() || !std::equal(first.begin() + 1, first.end(), second.begin() + 1, second.end()))
        return false;
    const std::string& x = first.front();
    const std::string& y = second.front();
    const size_t common = std::mismatch(x.begin(), x.end(), y.begin(), y.end()).first - x.begin();
    // Endings only: up to three Cyrillic letters, after a stem of two.
    return x == y || (common >= 4 && x.size() - common <= 6 && y.size() - common <= 6);
}

/// The words of a phrase that a reader would hear again, letter by letter: three letters or more, no numbers, any
/// case.
std::vector<std::vector<std::string>> Heard(const std::string& text)
{
    // Words every phrase has say nothing twice.
    static const std::set<std::string> common{"the",  "and", "who", "with", "that", "whose", "тот",
                                              "того", "кто", "что", "чей",  "чья",  "чьи"};
    std::vector<std::vector<std::string>> words;
    for (std::string word : Split(Lowered(text), ' ')) {
        // A phrase's own forms: "{поймал|поймала|поймали}" is "поймал", "{t}" is nothing.
        if (word.starts_with('{'))
            word = word.substr(1, word.find_first_of("|}") - 1);
        std::erase_if(word, [](char c) { return std::string_view(",.;:!?()«»~{}").find(c) != std::string_view::npos; });
        if (LetterCount(word) < 3 || common.contains(word) ||
            std::ranges::any_of(word, [](char c) { return std::isdigit(c) != 0; }))
            continue;
        std::vector<std::string> letters;
        for (const char c : word) {
            if ((static_cast<unsigned char>(c) & 0xC0) == 0x80 && !letters.empty())
                letters.back() += c;
            else
                letters.emplace_back(1, c);
        }
        words.push_back(std::move(letters));
    }
    return words;
}

/// One word in two forms: «читал» and «читала», «вырастил» and «вырастивший» are heard as one.
bool HeardAlike(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    const size_t shorter = std::min(a.size(), b.size());
    const size_t common = std::mismatch(a.begin(), a.begin() + shorter, b.begin()).first - a.begin();
    return common == std::max(a.size(), b.size()) || (shorter >= 5 && common >= std::max<size_t>(4, shorter - 2));
}

/// Whether a comparison's B, said first in the nominative, is its subject: «{B} встал~ позже, чем {A}», not «позже, чем
/// {B}, встал~ {A}».
bool OtherHalfLeads(const std::string& text)
{
    const size_t early = text.find("{B}");
    return early < text.find("{A") && !std::string_view(text).substr(0, early).ends_with("чем ");
}

const std::set<std::string>& EnglishPrepositions()
{
    static const std::set<std::string> prepositions{"to",     "in",     "on",    "at",    "with",  "from",
                                                    "for",    "by",     "into",  "under", "of",    "near",
                                                    "behind", "beside", "about", "after", "before"};
    return prepositions;
}

/// The second of two predicates of one category without the verb they share: "to the foxtrot", "at 2:30" (of "raised
/// the alarm at 2:30"), "in the barn" (of "found their swarm in the barn"), "10 hives", "a scarf". A phrasal verb
/// ("took up chess") keeps its words.
std::string GappedVerb(const std::string& first, const std::string& second)
{
    const auto& prepositions = EnglishPrepositions();
    static const std::set<std::string> articles{"the", "a", "an"};
    static const std::set<std::string> particles{"up", "down", "out", "off", "over", "away", "back"};
    const auto a = Split(first, ' ');
    const auto b = Split(second, ' ');
    size_t common = 0;
    while (common + 1 < a.size() && common + 1 < b.size() && a[common] == b[common])
        ++common;
    if (common == 0)
        return second;
    const auto from = [&](size_t at) { return Join(std::span(b).subspan(at), " "); };
    // The last preposition before the two part, or the one each of them starts with.
    for (size_t at = common; at >= 1; --at) {
        if (prepositions.contains(b[at]) && (at < common || prepositions.contains(a[at])))
            return from(at);
    }
    const std::string& before = b[common - 1];
    // "took seat 1 and the other seat 3": a number alone would not say what it counts.
    if (common >= 2 && std::isdigit(static_cast<unsigned char>(b[common].front())) && !prepositions.contains(before) &&
        !articles.contains(before))
        return from(common - 1);
    if (!prepositions.contains(before) && !articles.contains(before) && !particles.contains(before))
        return from(common);
    for (size_t at = common - 1; at >= 1; --at) {
        if (articles.contains(b[at]))
            return from(at);
    }
    return second;
}

/// "Whoever" leads a sentence, where `mayLead`, or follows a comparison ("later than whoever …"); elsewhere, or a
/// second time, it reads as "no matter who": "Neither Kate nor the keeper who …", "… got back before the one who drank
/// cocoa".
std::string WithoutLooseWhoever(const std::string& text, const std::string& noun, bool mayLead)
{
    static const std::set<std::string> comparing{"than", "before", "after"};
    auto words = Split(text, ' ');
    // Nor does a clue open on "the one", which points back at nothing.
    if (words.size() > 1 && Lowered(words[0]) == "the" && words[1] == "one" && !noun.empty())
        words[1] = noun;
    bool said = false;
    for (size_t i = 0; i < words.size(); ++i) {
        if (Lowered(words[i]) != "whoever")
            continue;
        if (said)
            words[i] = "the one who";
        else if (i == 0 ? !mayLead : !comparing.contains(words[i - 1]))
            words[i] = noun.empty() ? "the one who" : fmt::format("the {} who", noun);
        said = true;
    }
    return Join(words, " ");
}

/// "… longer than the musician who came by tractor", after "the musician who came by bicycle": a person says "the one".
std::string TheOneAgain(const std::string& text, const std::set<std::string>& heads, const std::string& noun,
                        bool mayLead)
{
    static const std::set<std::string> following{"who", "whose", "that",   "with",   "in",      "on",     "at",
                                                 "by",  "from",  "aboard", "asking", "dressed", "wearing"};
    auto words = Split(WithoutLooseWhoever(text, noun, mayLead), ' ');
    // Only the theme's noun may be of several words ("the way in with the hook"), and "the one" stands for all of it.
    const auto nounWords = Split(noun, ' ');
    const auto headAt = [&](size_t at) {
        const bool whole =
            nounWords.size() > 1 && at + nounWords.size() < words.size() &&
            std::equal(nounWords.begin(), nounWords.end(), words.begin() + static_cast<std::ptrdiff_t>(at));
        return whole ? nounWords.size() : size_t{1};
    };
    // Each noun said after "the", with the word that followed it first: "the presenter interrupted by the kettle" and
    // "the one interrupted by the drill".
    std::map<std::string, std::string> seen;
    for (size_t i = 0; i + 2 < words.size(); ++i) {
        if (Lowered(words[i]) != "the" || words[i + 1].empty() ||
            !std::isalpha(static_cast<unsigned char>(words[i + 1].front())))
            continue;
        const size_t length = headAt(i + 1);
        const auto headStart = words.begin() + static_cast<std::ptrdiff_t>(i) + 1;
        const std::string head = Join(std::span(words).subspan(i + 1, length), " ");
        const std::string& next = words[i + 1 + length];
        const auto [first, fresh] = seen.emplace(head, next);
        // "The one of the tapestry" is not said; "the one interrupted by" is.
        const bool alike = first->second == next && next != "of";
        // Only a subject's description: "raised the alarm at 2:00" after "the alarm at 1:30" is no "one".
        if (!fresh && heads.contains(head) && (following.contains(next) || alike)) {
            *headStart = "one";
            words.erase(headStart + 1, headStart + static_cast<std::ptrdiff_t>(length));
        }
    }
    // "Mabel’s entry was lighter than Stan’s": an owner's thing said again keeps only the owner.
    static const std::set<std::string> contractions{"it’s", "that’s", "there’s", "what’s", "who’s", "he’s", "she’s"};
    std::set<std::string> owned;
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        const std::string& owner = words[i];
        const bool possessive = owner.ends_with("’s") || owner.ends_with("'s");
        if (!possessive || contractions.contains(Lowered(owner)))
            continue;
        const size_t end = words[i + 1].find_first_of(",;");
        const std::string thing = words[i + 1].substr(0, end);
        // "than the sandal’s" would leave a reader asking the sandal's what: only a name's thing goes unsaid, though
        // the thing was said: "The bandit’s treasure cost more than Olive’s".
        if (i > 0 && Lowered(words[i - 1]) == "the") {
            owned.insert(thing);
            continue;
        }
        if (!owned.insert(thing).second) {
            words[i] += end == std::string::npos ? "" : words[i + 1].substr(end);
            words.erase(words.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        }
    }
    return Join(words, " ");
}

/// «Изобретатель, извинявшийся за запах» and then the same noun's participle: «…, чем извинявшийся за пену».
bool IsParticiple(const std::string& word, bool genitive = false)
{
    static const std::array<std::string_view, 12> endings{"вший", "вшая", "вшее", "вшие", "щий",  "щая",
                                                          "щее",  "щие",  "ший",  "шая",  "нный", "нная"};
    // «…, чем у пчеловода, поймавшего рой в автобусе».
    static const std::array<std::string_view, 9> genitives{"вшего", "вшей", "вших",  "щего", "щей",
                                                           "щих",   "шего", "нного", "нной"};
    // «Извинявшийся» is «извинявший» with its reflexive ending.
    const std::string_view stem = word.ends_with("ся") ? std::string_view(word).substr(0, word.size() - 4) : word;
    const auto ends = [&](std::string_view ending) { return stem.ends_with(ending); };
    return std::ranges::any_of(endings, ends) || (genitive && std::ranges::any_of(genitives, ends));
}

std::string WithoutNounAgain(std::string text, const std::string& form)
{
    if (!form.starts_with("less") && !form.starts_with("more"))
        return text;
    const size_t comma = text.find(", ");
    if (comma == std::string::npos || Contains(text.substr(0, comma), " "))
        return text;
    const std::string noun = Lowered(text.substr(0, comma));
    const std::string than = ", чем ";
    const size_t again = text.find(than + noun + ", ");
    if (again == std::string::npos)
        return text;
    const size_t after = again + than.size() + noun.size() + 2;
    const auto first = Split(text.substr(comma + 2), ' ');
    const auto second = Split(text.substr(after), ' ');
    if (first.empty() || second.empty())
        return text;
    // «Полярник, который ухаживает за Кнопкой, прошёл меньше, чем тот, что ухаживает за Бураном».
    static const std::map<std::string, std::string> which{
        {"который", "тот, что"}, {"которая", "та, что"}, {"которое", "то, что"}, {"которые", "те, что"}};
    if (const auto that = which.find(second.front()); that != which.end() && first.front() == second.front())
        return text.replace(again + than.size(), noun.size() + 2 + that->first.size(), that->second);
    if (!IsParticiple(first.front()) || !IsParticiple(second.front()))
        return text;
    return text.erase(again + than.size(), noun.size() + 2);
}

/// «Разные люди» leaves a reader to count a roll whose commas may read as one person described twice; «три разных
/// человека» counts it for them. Other subjects keep their own noun.
std::string RussianApart(const std::string& nouns, size_t count)
{
    if (nouns != "люди" || count < 2 || count > 4)
        return "разные " + nouns;
    static const std::array<const char*, 3> counted{"два разных человека", "три разных человека",
                                                    "четыре разных человека"};
    return counted[count - 2];
}

/// The first three words, as a reader hears a clue open: "the astronaut who".
std::string Head(const std::string& text)
{
    auto words = Split(Lowered(text), ' ');
    words.resize(std::min<size_t>(words.size(), 3));
    for (std::string& word : words) {
        while (!word.empty() && (word.back() == ',' || word.back() == '.'))
            word.pop_back();
    }
    return Join(words, " ");
}

/// A comparison cut at its "than": "Cy sat further back" and "than the one who hid the toffees", «…, чем Матвей».
std::optional<std::pair<std::string, std::string>> Halves(const std::string& text)
{
    size_t at = std::string::npos;
    for (const std::string_view word : {" than ", " before ", " after ", "чем "}) {
        const size_t found = text.rfind(word);
        if (found != std::string::npos && (at == std::string::npos || found > at))
            at = found;
    }
    if (at == std::string::npos)
        return std::nullopt;
    return std::pair{Lowered(text.substr(0, at)), Lowered(text.substr(at))};
}
}

Narrator::Narrator(const Theme& theme, Language language, Random random)
    : _theme(theme), _language(language), _random(random)
{
    // The nouns that lead the theme's descriptions of a subject: "the kite that …", "the guest with …".
    // A lesson's theme names no noun.
    const std::string noun = Noun();
    if (!noun.empty())
        _heads.insert(noun);
    for (const Category& category : _theme.categories) {
        for (const auto& [key, phrases] : category.phrases[English]) {
            if (!key.starts_with("who"))
                continue;
            for (const Phrase& phrase : phrases) {
                const auto words = Split(phrase.text, ' ');
                // "the one-time sailor of …" leads with its adjective, which "the one" would not stand for.
                if (words.size() < 2 || words[0] != "the" || words[1].empty() ||
                    !std::isalpha(static_cast<unsigned char>(words[1].front())) || Contains(words[1], "-"))
                    continue;
                // The theme's own noun may be of several words: "the way in with the bolt".
                _heads.insert(!noun.empty() && phrase.text.starts_with("the " + noun + " ") ? noun : words[1]);
            }
        }
    }
}

std::string Narrator::Noun() const
{
    return _theme.noun[English].forms.empty() ? "" : _theme.noun[English].forms[0];
}

std::string Narrator::Story(const Phrase& opening, const std::vector<int>& categories, int size)
{
    std::vector<std::string> sentences{Polish(Fill(opening, {.count = size}), _language)};
    std::vector<std::string> questions;
    for (const int category : categories) {
        if (_theme.categories[category].phrases[_language].contains("note"))
            sentences.push_back(Polish(Fill(NextPhrase(category, "note"), {.count = size}), _language));
        if (category != 0)
            questions.push_back(Fill(NextPhrase(category, "ask"), {}));
    }
    // The task is the same in every level, so its lead varies a little, lest it read as a form to fill in; and a
    // story that has just said "must piece together" is not told "Piece together" again.
    struct Lead {
        const char* text;
        std::vector<std::string> stems;
    };
    static const Translated<std::vector<Lead>> leads{{
        {{"Work out ", {"work"}},
         {"Find out ", {"find", "found"}},
         {"Piece together ", {"piece", "piecing"}},
         {"Sort out ", {"sort"}}},
        {{"Выясните, ", {"выясн"}},
         {"Установите, ", {"установ"}},
         {"Разберитесь, ", {"разбер", "разбир", "разобра"}},
         {"Узнайте, ", {"узна"}}},
    }};
    const std::vector<Lead>& ours = leads[_language];
    const std::vector<std::string> told = Split(Lowered(Join(sentences, " ")), ' ');
    const auto heard = [&](size_t lead) {
        return std::ranges::any_of(told, [&](const std::string& word) {
            return std::ranges::any_of(ours[lead].stems,
                                       [&](const std::string& stem) { return word.starts_with(stem); });
        });
    };
    const size_t turn = Turn("task", ours.size());
    size_t pick = turn;
    for (size_t i = 1; i < ours.size() && heard(pick); ++i)
        pick = (turn + i) % ours.size();
    sentences.push_back(Polish(ours[pick].text + Listed(questions, _language), _language));
    return Join(sentences, " ");
}

Said Narrator::Say(const Clue& clue)
{
    // What saying a clue moves on; a clue said again starts from where it stood, and a build given up for an earlier
    // one takes that one's state back with it.
    struct State {
        std::map<std::string, size_t> turns;
        std::map<std::string, int> said;
        std::map<int, std::string> lastFrame;
        Random random;
    };
    const auto state = [&] { return State{_turns, _said, _lastFrame, _random}; };
    const auto restore = [&](const State& to) {
        _turns = to.turns;
        _said = to.said;
        _lastFrame = to.lastFrame;
        _random = to.random;
    };
    const State start = state();
    const auto again = [&] {
        restore(start);
        _clueTurns.clear();
        return Compose(clue);
    };
    _clueTurns.clear();
    Said spoken = Compose(clue);
    // «…, чем тот, кто припрятал ириски», or «Сай сидел правее, …», a second time in a level reads as one sentence
    // said twice: the comparison turns round.
    const bool compared = clue.kind == ClueKind::Less || clue.kind == ClueKind::Gap;
    const auto saidBefore = [&](const std::string& text) { return compared && SaysAHalfAgain(text); };
    // Said again in the theme's other words for its subjects where `plain`, and turned round where `_turnedRound`.
    bool plain = false;
    const auto sayAgain = [&] {
        _plainWho = plain;
        spoken = again();
        _plainWho = false;
    };
    if (saidBefore(spoken.text)) {
        _turnedRound = true;
        sayAgain();
    }
    // Two clues of a level may open on "Whoever"; a third reads as a form, and opens otherwise: "The keeper who …".
    const bool mayLead = _ledByWhoever < 2;
    if (_language == English) {
        _ledByWhoever += Lowered(spoken.text).starts_with("whoever ");
        // A "whoever" that would read loose is said again in the theme's other words for its subject, where it has
        // them: "Neither Flora nor the digger 3 metres down", not "… nor the digger who dug 3 metres down".
        plain = WithoutLooseWhoever(spoken.text, Noun(), mayLead) != spoken.text;
    } else if (Loose(Lowered(spoken.text))) {
        // «Тот, кто …» at the head of clue after clue reads as a form just as "Whoever" does: from the third, the
        // clue opens on the theme's other words for its subject where it has them («Полярник, изучающий криль, …»).
        plain = !mayLead;
    }
    if (plain)
        sayAgain();
    _ledByWhoever += _language == Russian && Loose(Lowered(spoken.text));
    // The other words may say again a half that the first did not: "The digger who found the amphora dug …" after
    // "Whoever found the amphora dug …" became it.
    if (!_turnedRound && saidBefore(spoken.text)) {
        _turnedRound = true;
        sayAgain();
    }
    // "The astronaut who …" at the head of clue after clue reads as a form: from the third, the clue opens on the
    // theme's other words for its subjects where they have them, unless those would say a half of a comparison again.
    // "The volunteer who …", "The volunteer in …" and "The volunteer whose …" open alike.
    const std::string noun = Noun().empty() ? "" : "the " + Noun();
    const auto heard = [&](const Said& said) {
        if (_language == English) {
            std::string head = Head(TheOneAgain(said.text, _heads, Noun(), mayLead));
            return !noun.empty() && head.starts_with(noun + " ") ? noun : head;
        }
        return Head(WithoutNounAgain(said.text, said.form));
    };
    std::string head = heard(spoken);
    if (_openings[head] >= 2) {
        const Said first = spoken;
        const State firstState = state();
        // A "whoever" that may no longer lead would only turn back into "the astronaut who".
        const bool wasPlain = std::exchange(plain, plain || !mayLead);
        _avoided = head;
        sayAgain();
        _avoided.clear();
        plain = wasPlain;
        if (saidBefore(spoken.text) || _openings[heard(spoken)] >= _openings[head]) {
            spoken = first;
            restore(firstState);
        }
        // Where the theme has no other words for it, a comparison opens on its other subject instead, where that is
        // a name: "Irma made more trips than the volunteer in charge of the winch".
        if (compared && !_turnedRound && _openings[heard(spoken)] >= 2) {
            const Said before = spoken;
            const State beforeState = state();
            _turnedRound = true;
            sayAgain();
            // Only a name is worth it: "The fish of the angler who …" for "The angler who …" is the same form.
            const bool named = !spoken.roles.empty() && IsName(clue.entities[spoken.roles[0]]);
            if (!named || saidBefore(spoken.text) || _openings[heard(spoken)] >= _openings[heard(before)]) {
                spoken = before;
                restore(beforeState);
            }
        }
        _ledByWhoever += _language == English && Lowered(spoken.text).starts_with("whoever ") &&
                         !Lowered(first.text).starts_with("whoever ");
        head = heard(spoken);
    }
    ++_openings[head];
    _turnedRound = false;
    if (const auto halves = Halves(spoken.text); compared && halves) {
        _comparedFrom.insert(halves->first);
        _comparedTo.insert(halves->second);
    }
    spoken.text = _language == English ? TheOneAgain(spoken.text, _heads, Noun(), mayLead)
                                       : WithoutNounAgain(spoken.text, spoken.form);
    spoken.text = Polish(std::move(spoken.text), _language);
    return spoken;
}

Said Narrator::Compose(const Clue& clue)
{
    const auto& e = clue.entities;
    // "Neither Yuna nor Gleb fixed the fan" is how a denial of two is said; "Yuna did not fix the fan, and Gleb did not
    // either" only as a change from it. Of an either or a neither, the builds the level has said least are taken in
    // the order they are listed, the plainest first.
    const auto next = [&](const Frames& frames, bool plainestFirst = false) {
        // Sets of different lengths share one turn, which alone could repeat a frame: from the turn on (or from the
        // first, where the plainest goes first), take the frame that the level has said least.
        const size_t turn = Turn(fmt::format("frame {}", static_cast<int>(clue.kind)), frames.size());
        const size_t start = plainestFirst ? 0 : turn;
        size_t best = start;
        for (size_t i = 1; i < frames.size(); ++i) {
            const size_t at = (start + i) % frames.size();
            if (TimesSaid(frames[at]) < TimesSaid(frames[best]))
                best = at;
        }
        // Builds counted as one («либо …, либо …» and «или …, или …»; "… and neither he nor …" in one sentence and in
        // two) take turns, by how often the level has said them.
        if (plainestFirst) {
            std::vector<size_t> alike;
            for (size_t at = 0; at < frames.size(); ++at) {
                if (Skeleton(frames[at].form) == Skeleton(frames[best].form))
                    alike.push_back(at);
            }
            best = alike[static_cast<size_t>(TimesSaid(frames[best])) % alike.size()];
        }
        ++_said[Skeleton(frames[best].form)];
        return frames[best];
    };
    // A Neither or Either of e[0] and the other two, said with the two the other way round unless rising.
    const auto choice = [&](bool either, bool rising, bool apart) {
        const Entity b = rising ? e[1] : e[2];
        const Entity c = rising ? e[2] : e[1];
        Said said =
            either
                ? next(_language == English ? EitherInEnglish(e[0], b, c, apart) : EitherInRussian(e[0], b, c, apart),
                       true)
                : next(_language == English ? NeitherInEnglish(e[0], b, c, apart) : NeitherInRussian(e[0], b, c, apart),
                       true);
        for (int& role : said.roles)
            role = rising || role == 0 ? role : 3 - role;
        return said;
    };
    switch (clue.kind) {
    case ClueKind::Is:
        return Simple("is", e[0], e[1]);
    case ClueKind::Not:
        return Simple("not", e[0], e[1]);
    case ClueKind::Either:
    case ClueKind::Neither: {
        // Amounts go from low to high: "neither 2 nor 7 kg".
        // Where nothing is said of the two, "neither Isaac nor the student who …": a name leads.
        const bool rising = e[1].category != e[2].category
                                ? !clue.loose || IsName(e[1]) || !IsName(e[2])
                                : !_theme.categories[e[1].category].ordered || e[1].element < e[2].element;
        return choice(clue.kind == ClueKind::Either, rising, !clue.loose);
    }
    case ClueKind::Pairs:
        return next(Pairs(e[0], e[1], e[2], e[3]));
    case ClueKind::Different:
        if (!clue.loose)
            return next(Different(e), true);
        // Of three, a loose roll is a loose "neither", where a name leads.
        if (e.size() == 3)
            return choice(false, IsName(e[1]) || !IsName(e[2]), false);
        return next(NoneOfThree(e));
    case ClueKind::Less:
    case ClueKind::Gap:
        break;
    }
    return Comparison(clue);
}

Said Narrator::Simple(const std::string& key, Entity a, Entity b)
{
    std::vector roles{0, 1};
    if (IsName(b)) {
        std::swap(a, b);
        std::swap(roles[0], roles[1]);
    }
    // A fact that links two things of one subject is said of the thing itself, where the theme can: "The atlas is
    // bound in leather", not "The customer who bought the atlas bought a book bound in leather".
    std::vector<Phrase> ofThing;
    if (!IsName(a)) {
        std::ranges::copy_if(Phrases(b.category, key), std::back_inserter(ofThing), [](const Phrase& phrase) {
            return Contains(phrase.text, "{A.") && !Contains(phrase.text, "{A.gen}");
        });
    }
    Phrase phrase = ofThing.empty() ? NextPhrase(b.category, key)
                                    : ofThing[Turn(fmt::format("thing {} {}", key, b.category), ofThing.size())];
    if (!Contains(phrase.text, "{A"))
        phrase.text.insert(0, "{A} ");
    return {Sentence(phrase, a, b, {.word = &_theme.WordOf(b, _language)}), key, roles};
}

Said Narrator::Comparison(const Clue& clue)
{
    const bool exact = clue.kind == ClueKind::Gap;
    Blanks blanks;
    if (exact)
        blanks.gap = Split(Phrases(clue.scale, "gaps").front().text, ';').at(clue.gap - 1);
    const Entity low = clue.entities[0];
    const Entity high = clue.entities[1];
    const std::string suffix = exact ? " by" : "";
    const bool less = (Turn("direction", 2) == 0) != _turnedRound;
    const auto say = [&](bool lower, const Phrase& phrase) -> Said {
        if (lower)
            return {Sentence(phrase, low, high, blanks), "less" + suffix, {0, 1}};
        return {Sentence(phrase, high, low, blanks), "more" + suffix, {1, 0}};
    };
    // «За два часа до того, кто перекрикивал осу, в эфир вышел …», «… за десять минут до того, кому почудилась
    // медуза» lead the ear to expect «до того, как»: a sentence is not said so where another phrase of the list will
    // do.
    const auto misleads = [&](const std::string& text) {
        if (_language != Russian)
            return false;
        const auto words = Split(Lowered(text), ' ');
        for (size_t i = 0; i + 1 < words.size(); ++i) {
            if ((words[i] == "до" || words[i] == "после") &&
                (words[i + 1] == "того," || words[i + 1] == "той," || words[i + 1] == "тех,"))
                return true;
        }
        return false;
    };
    // «Раньше того, кто изображал садовника, на явку пришёл тот, кто изображал художника» makes a reader hold one
    // description while waiting for another: a build that says the other half first is kept for where one of the two
    // is a name.
    const auto heavy = [&](const Phrase& phrase) {
        const size_t subject = phrase.text.find("{A");
        const size_t other = phrase.text.find("{B");
        return _language == Russian && subject != std::string::npos && other < subject &&
               !OtherHalfLeads(phrase.text) && !IsName(low) && !IsName(high);
    };
    // Turned round, it takes the first phrase, either way up, that says neither half again: "{B} dug deeper than {A}"
    // is a "less" that would say the same as the "more" it turns.
    // "The mole was picked up earlier than the hen. The squirrel was picked up earlier than …": two comparisons of one
    // scale in a row take two builds where the list has them, whichever way up each is said.
    const auto frameOf = [](const Phrase& phrase) {
        std::string words;
        for (const std::string& word : Split(phrase.text, ' ')) {
            if (!Contains(word, "{"))
                words += word + " ";
        }
        return words;
    };
    std::string& last = _lastFrame[clue.scale];
    if (_turnedRound) {
        // A build that says the other half first is taken only where no other says neither half again.
        std::optional<std::pair<Said, std::string>> fronted;
        for (const bool lower : {less, !less}) {
            for (const Phrase& phrase : Phrases(clue.scale, (lower ? "less" : "more") + suffix)) {
                if (Said said = say(lower, phrase); !SaysAHalfAgain(said.text) && !misleads(said.text)) {
                    if (heavy(phrase)) {
                        if (!fronted)
                            fronted.emplace(std::move(said), frameOf(phrase));
                        continue;
                    }
                    last = frameOf(phrase);
                    return said;
                }
            }
        }
        if (fronted) {
            last = std::move(fronted->second);
            return std::move(fronted->first);
        }
    }
    const std::string key = (less ? "less" : "more") + suffix;
    const Phrase& next = NextPhrase(clue.scale, key);
    const auto& phrases = Phrases(clue.scale, key);
    const auto at = static_cast<size_t>(&next - phrases.data());
    // Failing that, the first that does not mislead, and failing that, the next.
    std::optional<Said> best;
    std::string bestFrame;
    int bestRank = 5;
    for (size_t i = 0; i < phrases.size() && bestRank > 0; ++i) {
        const Phrase& phrase = phrases[(at + i) % phrases.size()];
        Said said = say(less, phrase);
        std::string frame = frameOf(phrase);
        // Said again so as not to open on «тот, кто …», it takes a build that opens on the other subject.
        const bool loose = _plainWho && Loose(Lowered(said.text));
        // A third clue of a level opening on «тот, кто …» is worse than a build that says the other half first.
        if (const int rank = misleads(said.text) ? 4
                             : loose             ? 3
                             : heavy(phrase)     ? 2
                             : frame == last     ? 1
                                                 : 0;
            rank < bestRank) {
            best = std::move(said);
            bestFrame = std::move(frame);
            bestRank = rank;
        }
    }
    last = std::move(bestFrame);
    return *best;
}

// An either-or is exclusive: where both halves could hold at once, every frame says that they do not.
Narrator::Frames Narrator::EitherInEnglish(Entity a, Entity b, Entity c, bool apart)
{
    const Subject subject = Who(a);
    const std::string is = Copula(IsName(a) ? b : a, subject.gender);
    // Where the other clues tell the two apart, a name and a description take the words of two names.
    if (b.category == c.category || (!apart && (IsName(b) || IsName(c)))) {
        if (const auto parts = SharedAmounts(b, c, subject.gender)) {
            const auto& [head, first, second, tail] = *parts;
            Frames frames{{fmt::format("{} {} either {} or {} {}", subject.text, head, first, second, tail),
                           "either/shared",
                           {0, 1, 2}}};
            // One subject has one of a category, so a bare "or" is as exclusive as "either ... or"; but "6 or 7
            // miles" is a guess at an amount.
            if (!_theme.categories[b.category].ordered) {
                frames.push_back({fmt::format("{} {} {} or {} {}", subject.text, head, first, second, tail),
                                  "either/shared-or",
                                  {0, 1, 2}});
            }
            return frames;
        }
        const auto [first, second] = std::array{Who(b), Who(c)};
        Said identity{fmt::format("{} {} either {} or {}", subject.text, is, first.text, second.text),
                      "either/identity",
                      {0, 1, 2}};
        if (IsName(a))
            return {identity};
        const std::string deed = Plain("is", a, second.gender);
        Frames frames = WithIdentity(
            {fmt::format("either {} or {} {}", first.text, second.text, deed), "either/subjects", {0, 1, 2}}, identity);
        // "Alfie or Pip did the crossword": one deed has one doer, so a bare "or" says what "either … or" does.
        frames.push_back({fmt::format("{} or {} {}", first.text, second.text, deed), "either/subjects-or", {0, 1, 2}});
        return frames;
    }
    if (IsName(b) || IsName(c)) {
        // "But not both" would be idle here, as only one subject has a; what needs saying is that b and c are two.
        const auto [first, second] = std::array{Who(b), Who(c)};
        const std::string predicate = Plain("is", a, Gender::Masculine);
        // "X is not the Y, and one of the two …" makes a reader stop to ask which two, and "two different guests,
        // and one of them" is the ledger's way of saying what a plain fact can: both are said only where no plain
        // fact can be.
        Frames frames = PointedBack(first, second, a, b, c, true);
        if (frames.empty()) {
            frames.push_back({fmt::format("{} {} not {}, and one of the two {}", first.text,
                                          Copula(IsName(b) ? c : b, first.gender), second.text, predicate),
                              "either/not-and-one",
                              {0, 1, 2}});
            frames.push_back({fmt::format("{} and {} are two different {}, and one of them {}", first.text, second.text,
                                          _theme.noun[English].forms.back(), predicate),
                              "either/apart",
                              {0, 1, 2}});
        }
        return frames;
    }
    const auto [first, second] = std::array{Plain("is", b, subject.gender), Plain("is", c, subject.gender)};
    // One operator, one marker: readers took "— only one of the two" beside "but not both" for a second kind of clue.
    Frames frames{
        {fmt::format("{} {} or {}, but not both", subject.text, first, second), "either/or-not-both", {0, 1, 2}}};
    // "Irma either is the florist" puts "either" before a verb that wants it after.
    const std::string verb = Split(first, ' ').front();
    if (std::ranges::count(std::array<std::string_view, 4>{"is", "was", "are", "were"}, verb) == 0) {
        frames.push_back({fmt::format("{} either {} or {}, but not both", subject.text, first, second),
                          "either/predicates-not-both",
                          {0, 1, 2}});
    }
    return frames;
}

Narrator::Frames Narrator::EitherInRussian(Entity a, Entity b, Entity c, bool apart)
{
    const Subject subject = Who(a);
    // Where the other clues tell the two apart, a name and a description take the words of two names.
    if (b.category == c.category || (!apart && (IsName(b) || IsName(c)))) {
        if (const auto parts = SharedAmounts(b, c, subject.gender)) {
            const auto& [head, first, second, tail] = *parts;
            return {{fmt::format("{} {} либо {}, либо {} {}", subject.text, head, first, second, tail),
                     "either/shared",
                     {0, 1, 2}},
                    {fmt::format("{} {} или {}, или {} {}", subject.text, head, first, second, tail),
                     "either/shared",
                     {0, 1, 2}}};
        }
        const auto [first, second] = std::array{Who(b), Who(c)};
        Said identity{fmt::format("{} — это либо {}, либо {}", subject.text, first.text, second.text),
                      "either/identity",
                      {0, 1, 2}};
        if (IsName(a))
            return {identity};
        // Of a man and a woman, a past verb agrees with one of them and leans a reader that way: «Сделал 5 попыток
        // либо Касьян, либо Людмила»; «Играет на балалайке либо Миша, либо Юля» leans nowhere. Said of «тот, кто …» and
        // a woman, the masculine clashes with her name: «Сидел либо тот, кто был в феске, либо Грета». «Кто» takes a
        // masculine verb whoever it stands for, and said next to it the verb agrees with neither: «В 19:00 позвонил
        // кто-то из двоих: Глеб или Амара».
        if (first.gender != second.gender && (IsName(b) || IsName(c)) &&
            Deed(a, first.gender) != Deed(a, second.gender)) {
            const auto deed = Deed(a, Gender::Masculine);
            if (!_theme.people || !deed)
                return {identity};
            return {{fmt::format("{} кто-то из двоих: {} или {}", *deed, first.text, second.text),
                     "either/one-of-two",
                     {0, 1, 2}},
                    identity};
        }
        // «Играет на балалайке либо тот, кто опоздал на 20 минут, либо Юля»: where one verb cannot agree with both,
        // what was done leads and its verb agrees with the nearer of the two; a woman after a feminine verb and then
        // a man reads to Russian readers as a slip, so a masculine subject goes first.
        if (first.gender != second.gender) {
            const bool turn = first.gender == Gender::Feminine;
            const Subject& nearer = turn ? second : first;
            const Subject& farther = turn ? first : second;
            if (const auto deed = Deed(a, nearer.gender)) {
                return {{fmt::format("{} либо {}, либо {}", *deed, nearer.text, farther.text), "either/fronted",
                         turn ? std::vector<int>{0, 2, 1} : std::vector<int>{0, 1, 2}}};
            }
            return {identity};
        }
        Frames frames =
            WithIdentity({fmt::format("либо {}, либо {} {}", first.text, second.text, Plain("is", a, first.gender)),
                          "either/subjects",
                          {0, 1, 2}},
                         identity);
        // «Фару потерял либо Берти, либо Энцо»: the two who may have done it go last, where Russian puts what is new;
        // «Либо Берти, либо Энцо потерял фару» lays the stress on the deed. Two descriptions would hang off the verb.
        if (const auto deed = Deed(a, first.gender); deed && (IsName(b) || IsName(c))) {
            frames.insert(
                frames.begin(),
                {fmt::format("{} либо {}, либо {}", *deed, first.text, second.text), "either/fronted", {0, 1, 2}});
        }
        return frames;
    }
    if (IsName(b) || IsName(c)) {
        const auto [first, second] = std::array{Who(b), Who(c)};
        const Gender gender = PairGender(first, second);
        const std::string one = Fill({"{один|одна|одни|одно}", {}}, {.gender = gender});
        Frames frames = PointedBack(first, second, a, b, c, true);
        const bool pointed = !frames.empty();
        // The verb agrees with the nearer of the two; that they differ is said last, where no plain fact says it.
        if (!pointed) {
            frames.push_back({fmt::format("либо {}, либо {} {}, и это разные {}", first.text, second.text,
                                          Plain("is", a, second.gender), _theme.noun[Russian].forms.back()),
                              "either/subjects-apart",
                              {0, 1, 2}});
        }
        // «Кто» takes a masculine verb whoever it stands for; it is said of people only. «X — не Y, но кто-то из них
        // двоих …» sends a reader to look for the second and sets «но» against nothing: said only where nothing
        // plainer can be.
        if (!Turned(first, second, c) && !pointed) {
            frames.push_back({_theme.people ? fmt::format("{} — не {}, но кто-то из них двоих {}", first.text,
                                                          second.text, Plain("is", a, Gender::Masculine))
                                            : fmt::format("{} — не {}, но {} из них {}", first.text, second.text, one,
                                                          Plain("is", a, gender)),
                              "either/not-and-one",
                              {0, 1, 2}});
        }
        return frames;
    }
    const auto [first, second] = std::array{Plain("is", b, subject.gender), Plain("is", c, subject.gender)};
    // Each wording says outright that only one of the two holds.
    return {{fmt::format("{} либо {}, либо {}, но не то и другое сразу", subject.text, first, second),
             "either/predicates-not-both",
             {0, 1, 2}},
            {fmt::format("{} или {}, или {}, но не то и другое сразу", subject.text, first, second),
             "either/or-not-together",
             {0, 1, 2}}};
}

// Of b and c from different categories, the sentence must also say that they are two subjects, or it leaves open
// that one subject is both; unless the clue does not hold it.
Narrator::Frames Narrator::NeitherInEnglish(Entity a, Entity b, Entity c, bool apart)
{
    const Subject subject = Who(a);
    if (const auto parts = SharedAmounts(b, c, subject.gender)) {
        const auto& [head, first, second, tail] = *parts;
        Frames frames{{fmt::format("{} {} neither {} nor {} {}", subject.text, head, first, second, tail),
                       "neither/shared",
                       {0, 1, 2}}};
        // "Did not bake either the rye or the baguette": a bare "or" after a denial is read by some as "not both";
        // "did not ski 6 or 7 km" reads as a guess, "did not ski 6 km or 7 km" does not. "Is not either the vet or
        // the cashier" is said "is neither the vet nor the cashier".
        const auto denial = Shared("not", b, c, subject.gender);
        const auto bare = [](const std::string& amount) {
            return std::ranges::all_of(amount, [](unsigned char ch) { return std::isdigit(ch) || ch == '.'; });
        };
        const auto copula = [](const std::string& words) {
            static const std::set<std::string> heads{"is not", "was not", "are not", "were not"};
            return heads.contains(words);
        };
        // "Did not come either by taxi or by cart" may be heard as "came by one of them, or neither".
        const auto opensOnPreposition = [](const std::string& words) {
            const auto split = Split(words, ' ');
            return !split.empty() && EnglishPrepositions().contains(split.front());
        };
        if (denial && std::ranges::count(Split(denial->head, ' '), std::string("not")) > 0 &&
            !(_theme.categories[b.category].ordered && (bare(denial->first) || bare(denial->second))) &&
            !(copula(denial->head) && Denied(head) == head)) {
            // "Rosa lost something on neither Wednesday nor Thursday" denies with the wrong word.
            const bool wrongWord = Denied(head) != head;
            if (!opensOnPreposition(denial->first) && !opensOnPreposition(denial->second)) {
                frames.push_back({fmt::format("{} {} either {} or {} {}", subject.text, denial->head, denial->first,
                                              denial->second, denial->tail),
                                  "neither/shared-or",
                                  {0, 1, 2}});
                if (wrongWord)
                    frames.erase(frames.begin());
            } else if (wrongWord) {
                return {{fmt::format("{} {} and {}", subject.text, Plain("not", b, subject.gender),
                                     Plain("not", c, subject.gender)),
                         "neither/denials",
                         {0, 1, 2}}};
            }
        }
        return frames;
    }
    const auto [first, second] = std::array{Who(b), Who(c)};
    const std::string is = Copula(IsName(a) ? b : a, subject.gender);
    const std::string& nouns = _theme.noun[English].forms.back();
    if (b.category != c.category && apart) {
        if (IsName(a)) {
            // The three differ pairwise, so the name may lead: "Grace did not take up origami, and neither she nor
            // the origami folder hides gold in the flower bed".
            // "X was not the Y, and neither of them …" sends a reader to ask who "them" are, one having just been said
            // not to be the other: it is said only where no pointed build can be.
            Frames frames = PointedBackAtName(subject, a, b, c);
            if (!frames.empty())
                return WithRoll(std::move(frames), {subject, first, second}, {a, b, c});
            const std::string was = Copula(IsName(b) ? c : b, first.gender);
            frames.push_back({fmt::format("{} {} not {}, and neither of them {} {}", first.text, was, second.text,
                                          was == "were" ? "was" : was, subject.text),
                              "neither/not-and-neither-is",
                              {0, 1, 2}});
            frames.push_back({fmt::format("{} and {} are two different {}, and neither is {}", first.text, second.text,
                                          nouns, subject.text),
                              "neither/apart-identity",
                              {0, 1, 2}});
            frames.push_back({fmt::format("{} {} neither {} nor {}, and those are two different {}", subject.text, is,
                                          first.text, second.text, nouns),
                              "neither/identity-apart",
                              {0, 1, 2}});
            return frames;
        }
        const std::string predicate = Denied(Plain("is", a, Gender::Masculine));
        Frames frames = PointedBack(first, second, a, b, c, false);
        if (!frames.empty())
            return WithRoll(std::move(frames), {subject, first, second}, {a, b, c});
        // With nothing plainer to say, "two different skippers" is a ledger's aside beside it.
        frames.push_back({fmt::format("{} {} not {}, and neither of them {}", first.text,
                                      Copula(IsName(b) ? c : b, first.gender), second.text, predicate),
                          "neither/not-and-neither",
                          {0, 1, 2}});
        frames.push_back(
            {fmt::format("{} and {} are two different {}, and neither {}", first.text, second.text, nouns, predicate),
             "neither/apart",
             {0, 1, 2}});
        // Said between the two, that they differ is part of what is denied, not a second thought.
        frames.push_back(
            {fmt::format("neither {} nor {} — two different {} — {}", first.text, second.text, nouns, predicate),
             "neither/subjects-apart",
             {0, 1, 2}});
        return frames;
    }
    // "Morgan did not take up chess and is not 80": a name is denied two facts, not set against two descriptions.
    if (IsName(a) && b.category != c.category) {
        return {{fmt::format("{} {} and {}", subject.text, Plain("not", b, subject.gender),
                             Plain("not", c, subject.gender)),
                 "neither/denials",
                 {0, 1, 2}}};
    }
    Said identity{fmt::format("{} {} neither {} nor {}", subject.text, is, first.text, second.text),
                  "neither/identity",
                  {0, 1, 2}};
    if (IsName(a))
        return {identity};
    Frames frames = WithIdentity(
        {fmt::format("neither {} nor {} {}", first.text, second.text, Denied(Plain("is", a, second.gender))),
         "neither/subjects",
         {0, 1, 2}},
        identity);
    // "Sam did not find the diary, and nor did Lena": "Neither … nor" three times in a level reads as a form. The
    // second takes the auxiliary of its own denial.
    const std::string denial = Plain("not", a, first.gender);
    const auto firstDenial = Split(denial, ' ');
    const auto secondDenial = Split(Plain("not", a, second.gender), ' ');
    if (firstDenial.size() > 2 && firstDenial[1] == "not" && secondDenial.size() > 2 && secondDenial[1] == "not") {
        frames.push_back({fmt::format("{} {}, and nor {} {}", first.text, denial, secondDenial[0], second.text),
                          "neither/and-nor",
                          {0, 1, 2}});
        // A third build, lest two such clues of a level share one: "…, and Lena did not either".
        frames.push_back({fmt::format("{} {}, and {} {} not either", first.text, denial, second.text, secondDenial[0]),
                          "neither/and-not-either",
                          {0, 1, 2}});
    }
    return frames;
}

Narrator::Frames Narrator::NeitherInRussian(Entity a, Entity b, Entity c, bool apart)
{
    const Subject subject = Who(a);
    // Of an amount Russian says what it was not: "упала не 10 раз и не 12 раз".
    if (const auto parts = _theme.categories[b.category].ordered ? SharedAmounts(b, c, subject.gender) : std::nullopt) {
        const auto& [head, first, second, tail] = *parts;
        return {{fmt::format("{} {} не {} и не {} {}", subject.text, head, first, second, tail),
                 "neither/shared",
                 {0, 1, 2}}};
    }
    // «Не покупала ни клетки, ни аккордеона»: after «ни …, ни …» a theme may want another case than after «не».
    const bool nor = _theme.categories[b.category].phrases[Russian].contains("nor");
    if (const auto parts = Shared(nor ? "nor" : "not", b, c, subject.gender)) {
        const auto& [head, first, second, tail] = *parts;
        // «Ни с яблоком, ни со сливой Ада не приходила»: what was not done may come first, before a name; before a
        // description it would run into it.
        if (head.starts_with("не ") && IsName(a))
            return {{fmt::format("{} {} ни {}, ни {} {}", subject.text, head, first, second, tail),
                     "neither/shared",
                     {0, 1, 2}},
                    {fmt::format("ни {}, ни {} {} {} {}", first, second, tail, subject.text, head),
                     "neither/shared-fronted",
                     {0, 1, 2}}};
        if (head.starts_with("не "))
            return {{fmt::format("{} {} ни {}, ни {} {}", subject.text, head, first, second, tail),
                     "neither/shared",
                     {0, 1, 2}}};
        if (head.ends_with(" не"))
            return {{fmt::format("{} {} {} и не {} {}", subject.text, head, first, second, tail),
                     "neither/shared",
                     {0, 1, 2}}};
    }
    const auto [first, second] = std::array{Who(b), Who(c)};
    const std::string& nouns = _theme.noun[Russian].forms.back();
    const bool plural = !IsName(a) && DeniesInPlural(a.category);
    if (b.category != c.category && apart) {
        const Gender gender = PairGender(first, second);
        if (IsName(a)) {
            // «И Нур — ни тот, ни другой» is not how it is said: «и ни тот, ни другой не Нур».
            const std::string neither =
                Fill({"ни {тот|та|те|то}, ни {другой|другая|другие|другое}", {}}, {.gender = gender});
            Frames frames = PointedBackAtName(subject, a, b, c);
            if (!frames.empty())
                return WithRoll(std::move(frames), {subject, first, second}, {a, b, c});
            frames.push_back(
                {fmt::format("{} и {} — разные {}, и {} не {}", first.text, second.text, nouns, neither, subject.text),
                 "neither/apart-identity",
                 {0, 1, 2}});
            if (!Turned(first, second, c)) {
                frames.push_back({fmt::format("{} — не {}, и {} не {}", first.text, second.text, neither, subject.text),
                                  "neither/not-and-neither-is",
                                  {0, 1, 2}});
            }
            return frames;
        }
        Frames frames = PointedBack(first, second, a, b, c, false);
        const bool pointed = !frames.empty();
        // Nothing is set against the first half, so «и», not «но»; and «X — не Y» is a logician's sentence, and «ни
        // тот, ни другой» after «тот, кто …» reads as "neither that one nor another": said only where nothing plainer
        // can be.
        if (!Turned(first, second, c) && !pointed) {
            frames.push_back({fmt::format("{} — не {}, и {}", first.text, second.text,
                                          NeitherOfThem(first, second, gender, a, true)),
                              "neither/not-and-neither",
                              {0, 1, 2}});
        }
        // «Разные лыжники» is a ledger's word; where the words allow, that the two differ is a plain fact.
        if (pointed)
            return WithRoll(std::move(frames), {subject, first, second}, {a, b, c});
        frames.push_back({fmt::format("{} и {} — разные {}, и {}", first.text, second.text, nouns,
                                      NeitherOfThem(first, second, gender, a, false)),
                          "neither/apart",
                          {0, 1, 2}});
        // That the two differ is said last, not tucked between dashes where a reader may skip it.
        if (plural) {
            frames.push_back({fmt::format("ни {}, ни {} {}, и это разные {}", first.text, second.text,
                                          *Denial(a, Gender::Plural), nouns),
                              "neither/subjects-apart",
                              {0, 1, 2}});
        }
        return frames;
    }
    if (IsName(a) && b.category != c.category) {
        return {
            {fmt::format("{} {} и {}", subject.text, Plain("not", b, subject.gender), Plain("not", c, subject.gender)),
             "neither/denials",
             {0, 1, 2}}};
    }
    Said identity{
        fmt::format("{} — не {} и не {}", subject.text, first.text, second.text), "neither/identity", {0, 1, 2}};
    Frames frames;
    if (plural) {
        frames = WithIdentity({fmt::format("ни {}, ни {} {}", first.text, second.text, *Denial(a, Gender::Plural)),
                               "neither/subjects",
                               {0, 1, 2}},
                              identity);
        // «Канат не приносил ни тот, кто отвечал за дверь, ни …»: what was not done may lead, as a change from «Ни …,
        // ни … не …».
        const auto deed = Deed(a, first.gender == second.gender ? first.gender : Gender::Plural, true);
        if (deed && !deed->starts_with("не ")) {
            frames.push_back(
                {fmt::format("{} ни {}, ни {}", *deed, first.text, second.text), "neither/fronted", {0, 1, 2}});
        }
    } else {
        frames = {identity};
    }
    // «Катя не находила дневник, как и Лена»: a denial said once, and the second who shares it after it. After an
    // amount denied («сидела не на месте 1, как и Боб») «как и» may be heard as where Bob did sit.
    // Of things, «не любит кофе, как и чай» may join the second to the object.
    const std::string denial = IsName(a) || !_theme.people ? "" : Plain("not", a, first.gender);
    if (denial.starts_with("не "))
        frames.push_back(
            {fmt::format("{} {}, как и {}", first.text, denial, second.text), "neither/as-well", {0, 1, 2}});
    return frames;
}

Narrator::Frames Narrator::Pairs(Entity a, Entity b, Entity c, Entity d)
{
    const auto [first, second] = std::array{Who(a), Who(b)};
    const Gender gender = PairGender(first, second);
    const auto [one, other] = std::array{Plain("is", c, gender), Plain("is", d, gender)};
    if (_language == English) {
        // English gaps only a bare verb well ("one performed to the polka and the other to the foxtrot"); a cut
        // elsewhere may lose a preposition or split a phrasal verb ("took up chess"): then it is said whole.
        Frames frames{
            {fmt::format("of {} and {}, one {} and the other {}", first.text, second.text, one, GappedVerb(one, other)),
             "pairs/of",
             {0, 1, 2, 3}}};
        // "Gustav drove the cabriolet or the taxi, and the driver of the 1925 car drove the other": one subject cannot
        // have both, so the two are two. "Gustav or the driver of the 1925 car drove the cabriolet" may be heard as
        // one man by two names. The thing's noun after it is said with each ("the knight costume or the cowboy
        // costume"), lest the first be heard alone.
        if (const auto both = c.category == d.category ? Shared("is", c, d, first.gender) : std::nullopt;
            both && both->first.starts_with("the ") && both->second.starts_with("the ")) {
            // The tail is filled with the second thing; said after the first too, it takes the first's.
            const auto firstTail = Shared("is", d, c, first.gender);
            const auto latter = Shared("is", c, d, second.gender);
            if (firstTail && latter) {
                frames.push_back({fmt::format("{}, and {} {} the other",
                                              Trim(fmt::format("{} {} {} {} or {} {}", first.text, both->head,
                                                               both->first, firstTail->tail, both->second, both->tail)),
                                              second.text, latter->head),
                                  "pairs/or-and-the-other",
                                  {0, 1, 2, 3}});
            }
        }
        // As in Russian, only what is of one category swaps plainly: a tool for a depth leaves a reader to work out
        // what "the other way round" is. One subject cannot have both of one category, so the two are two. Two
        // descriptions each said in full before the swap are too long to hold: "of" says the second as "the one".
        if (c.category == d.category && (IsName(a) || IsName(b))) {
            frames.push_back(
                {fmt::format("either {} {} and {} {}, or the other way round", first.text, Plain("is", c, first.gender),
                             second.text,
                             // After a description a gap reads as part of it.
                             IsName(b) ? GappedVerb(Plain("is", c, first.gender), Plain("is", d, second.gender))
                                       : Plain("is", d, second.gender)),
                 "pairs/or-the-other-way",
                 {0, 1, 2, 3}});
        }
        // "The tenants on pegs 1 and 3 smell of mothballs and violets, in some order": of one category, c and d
        // cannot both be one subject's, so the two are two. The verb must take the plural, and nothing single may
        // stand around the pair: "bought a book bound in leather and wood" reads as one book.
        // "In some order" reads to players as a setter's formula: it is said only where nothing but "of" is free.
        const bool alone = c.category != d.category;
        if (const auto shared = alone ? Shared("is", c, d, Gender::Plural) : std::nullopt) {
            const auto single = Shared("is", c, d, Gender::Masculine);
            const auto words = Split(shared->head, ' ');
            const bool plural = shared->head != single->head || !words.front().ends_with('s');
            const bool bare =
                std::ranges::none_of(words, [](const std::string& word) { return word == "a" || word == "an"; });
            if (plural && bare && (shared->tail.empty() || AmountOf(Trim(shared->second + " " + shared->tail)))) {
                frames.push_back({fmt::format("{} and {} {} {} and {}", first.text, second.text, shared->head,
                                              shared->first, Trim(shared->second + " " + shared->tail)) +
                                      ", in some order",
                                  "pairs/shared-in-some-order",
                                  {0, 1, 2, 3}});
            }
        }
        return frames;
    }
    // "Один испёк ржаной, а другой — багет."
    const auto shared = Shared("is", c, d, gender);
    const std::string rest = shared ? Trim(fmt::format("— {} {}", shared->second, shared->tail)) : other;
    const auto agreeing = [&](const char* forms, Gender with) { return Fill({forms, {}}, {.gender = with}); };
    // A noun said twice in a breath: the second of two described people is «тот, кто …».
    const auto that = [&](Entity entity) {
        return Subject{fmt::format("тот, кто {},", Plain("is", entity, Gender::Masculine)), Gender::Masculine};
    };
    const std::string another = agreeing("{другой|другая|другие|другое}", gender);
    Frames frames;
    const auto hasGenitive = [&](Entity entity) {
        return _theme.categories[entity.category].phrases[Russian].contains("who.gen");
    };
    // Only two of one category swap plainly («под польку … — под фокстрот, либо наоборот»); «работал совком, а …
    // копал на глубине 5 м, либо наоборот» leaves a reader to work out the swap. Their owners are two subjects, so
    // «либо наоборот» leaves nothing open but the order. Two descriptions said in full before it are too long to
    // hold: «из того, кто …, и того, кто …» says the pair first.
    const bool described = !IsName(a) && !IsName(b) && hasGenitive(a) && hasGenitive(b);
    if (c.category == d.category && !described) {
        // The verb the halves share is said once, as in «Полина собрала будильник, а Кирилл — яйцерезку», whatever
        // the second subject's gender: a left-out verb agrees with nothing.
        const auto halves = Shared("is", c, d, first.gender);
        frames.push_back(
            // «Либо …, либо наоборот» shows how far the swap reaches; a bare «или наоборот» after a long pair may seem
            // to swap its second half alone.
            {fmt::format("либо {} {}, а {} {}, либо наоборот", first.text, Plain("is", c, first.gender), second.text,
                         halves ? Trim(fmt::format("— {} {}", halves->second, halves->tail))
                                : Plain("is", d, second.gender)),
             "pairs/or-the-other-way",
             {0, 1, 2, 3}});
    }
    // Two descriptions of one category's pair share the verb, which then takes the plural: «Тот, кто пил какао, и тот,
    // кто пил бульон, насчитали один 15, а другой 25 метеоров». «Один … другой» says they are two. A noun said twice
    // in a breath: the second is «тот, кто …».
    // Of names too: «Денис и Олег выступали один в берете, а другой в шарфе».
    const auto each = [&](Entity x, Entity y, Entity p, Entity q) -> std::optional<std::string> {
        if (p.category != q.category)
            return std::nullopt;
        const auto plural = SharedAmounts(p, q, Gender::Plural);
        if (!plural)
            return std::nullopt;
        // «Чинили один шлюз, а другой тренажёр» reads as one airlock mended together, and «один из мишуры» as one of
        // the tinsel: «один» goes before an amount or a preposition other than «из», not before a thing it may count.
        const auto words = Split(plural->first, ' ');
        if (!_theme.categories[p.category].ordered &&
            (words.empty() || words.front() == "из" || !Clings(words.front(), Russian)))
            return std::nullopt;
        const Subject lead = x == a ? first : Who(x);
        const Subject latter = _theme.people && !IsName(y) ? that(y) : y == b ? second : Who(y);
        const Gender pair = PairGender(lead, latter);
        return fmt::format("{} и {} {} {} {}, а {} {} {}", lead.text, latter.text, plural->head,
                           agreeing("{один|одна|одни|одно}", pair), plural->first,
                           agreeing("{другой|другая|другие|другое}", pair), plural->second, plural->tail);
    };
    const auto oneVerb = each(a, b, c, d);
    if (oneVerb) {
        frames.push_back({*oneVerb, "pairs/each", {0, 1, 2, 3}});
    } else if (a.category == b.category && !IsName(a) && !IsName(b)) {
        // «Тот, кто разбил супницу, и тот, кто нашёл дневник, приехали один в 9:00, а другой в 9:30»: where only the
        // other pair can share a verb, it is said of that pair.
        if (const auto turned = each(c, d, a, b))
            frames.push_back({*turned, "pairs/each", {2, 3, 0, 1}});
    }
    // «Из Глеба и Амары один потерял карандаш, а другой …» takes the genitive, which a theme gives only where its own
    // sentences need it; «Из Олега и того, кто вооружился тапком, один …» reads as well. Of two descriptions it is a
    // calque, and «из двоих — того, кто …, и того, кто …, —» a form.
    const bool of = (IsName(a) || IsName(b)) && hasGenitive(a) && hasGenitive(b);
    if (of) {
        frames.push_back({fmt::format("из {} и {} {} {}, а {} {}", Who(a, "who.gen").text, Who(b, "who.gen").text,
                                      agreeing("{один|одна|одни|одно}", gender), one, another, rest),
                          "pairs/of",
                          {0, 1, 2, 3}});
    }
    // «Вера и Марина — одна из них нашла рецепт, а другая купила книгу 1880 года», as said aloud, where neither «из»
    // nor a shared verb can be said. «Один из них» of a man and a woman takes a masculine verb, as of anyone unknown.
    if ((IsName(a) || IsName(b) || frames.empty()) && !of && !oneVerb) {
        const bool oneGender = first.gender == second.gender && first.gender != Gender::Plural;
        const Gender agreed = oneGender ? first.gender : _theme.people ? Gender::Masculine : gender;
        const bool twoDescribed = _theme.people && !IsName(a) && !IsName(b) && first.gender == Gender::Masculine;
        const std::string latter = twoDescribed ? that(b).text : second.text;
        const auto halves = Shared("is", c, d, agreed);
        frames.push_back(
            {fmt::format("{} и {} — {} из них {}, а {} {}", first.text, latter,
                         agreeing("{один|одна|одни|одно}", agreed), Plain("is", c, agreed),
                         agreeing("{другой|другая|другие|другое}", agreed),
                         halves ? Trim(fmt::format("— {} {}", halves->second, halves->tail)) : Plain("is", d, agreed)),
             "pairs/one-of-them",
             {0, 1, 2, 3}});
    }
    return frames;
}

/// The first of four is none of the other three, which other clues tell apart.
Narrator::Frames Narrator::NoneOfThree(const std::vector<Entity>& e)
{
    const Subject subject = Who(e[0]);
    // A name after a description would read as that description's owner.
    std::vector<int> roles{1, 2, 3};
    std::ranges::stable_partition(roles, [&](int role) { return !IsName(e[role]); });
    std::vector<std::string> others;
    for (const int role : roles)
        others.push_back(Who(e[role]).text);
    roles.insert(roles.begin(), 0);
    // "Boris is not in carriage No. 5, is not going to Lisbon and did not bring the samovar": a name is denied its
    // facts; three descriptions in a row would each say "the passenger".
    if (IsName(e[0])) {
        std::vector<std::string> denials;
        for (size_t i = 1; i < roles.size(); ++i)
            denials.push_back(Plain("not", e[roles[i]], subject.gender));
        return {{subject.text + " " + Listed(denials, _language), "neither/three-denials", roles}};
    }
    if (_language == English) {
        Said identity{fmt::format("{} {} neither {}, nor {}, nor {}", subject.text, Copula(e[0], subject.gender),
                                  others[0], others[1], others[2]),
                      "neither/three-identity", roles};
        return WithIdentity({fmt::format("neither {}, nor {}, nor {} {}", others[0], others[1], others[2],
                                         Denied(Plain("is", e[0], Gender::Masculine))),
                             "neither/three", roles},
                            identity);
    }
    Said identity{fmt::format("{} — не {}, не {} и не {}", subject.text, others[0], others[1], others[2]),
                  "neither/three-identity", roles};
    if (!DeniesInPlural(e[0].category))
        return {identity};
    return WithIdentity(
        {fmt::format("ни {}, ни {}, ни {} {}", others[0], others[1], others[2], *Denial(e[0], Gender::Plural)),
         "neither/three", roles},
        identity);
}

Narrator::Frames Narrator::Different(const std::vector<Entity>& entities)
{
    // A name after a description would read as that description's owner.
    std::vector<int> roles(entities.size());
    std::iota(roles.begin(), roles.end(), 0);
    std::ranges::stable_partition(roles, [&](int role) { return IsName(entities[role]); });
    // «Тот, кто потерял фару, водитель, ехавший …, и Дафна» reads the second as the first's apposition: in a Russian
    // roll of people, the descriptions all say «тот, кто …» or none does, as far as the theme's words allow. The first
    // says it where it may; the rest follow it.
    std::optional<bool> that;
    const auto listed = [&](Entity entity) {
        if (_language != Russian || !_theme.people || IsName(entity))
            return Who(entity);
        const auto& phrases = Phrases(entity.category, "who");
        if (!that) {
            for (const Phrase& phrase : phrases) {
                if (Loose(phrase.text) && !Barred(phrase, entity)) {
                    that = true;
                    return SubjectOf(phrase, entity);
                }
            }
            Subject subject = Who(entity);
            that = Loose(Lowered(subject.text));
            return subject;
        }
        for (const Phrase& phrase : phrases) {
            if (Loose(phrase.text) == *that)
                return SubjectOf(phrase, entity);
        }
        return Who(entity);
    };
    std::vector<Subject> subjects;
    std::vector<std::string> texts;
    for (const int role : roles) {
        subjects.push_back(listed(entities[role]));
        texts.push_back(subjects.back().text);
    }
    const bool three = subjects.size() == 3;
    const auto& noun = _theme.noun[_language].forms;
    // In a list, "Olaf, the skipper of the Walrus, …" reads as Olaf being that skipper: a lone name goes last, after
    // "and".
    const auto ordered = [&](std::vector<std::string> items, bool named) {
        if (named && std::ranges::count_if(entities, IsName) == 1)
            std::rotate(items.begin(), items.begin() + 1, items.end());
        return items;
    };
    const auto roll = [&](std::vector<std::string> items, bool named) {
        return Listed(ordered(std::move(items), named), _language);
    };
    // Otherwise, or for a change, one description becomes what none of the others is. "Ни A, ни B не ..." needs a
    // denial that agrees with the plural.
    const auto at = std::find_if(roles.rbegin(), roles.rend(), [&](int role) {
        return !IsName(entities[role]) && (_language == English || DeniesInPlural(entities[role].category));
    });
    Frames frames;
    // Four in a row before the verb are hard to take in: of four, the roll is said only where nothing else can be.
    if (three || at == roles.rend()) {
        if (auto said = Roll(ordered(texts, true), roles))
            frames.push_back(std::move(*said));
    }
    if (at == roles.rend()) {
        if (frames.empty())
            throw SourceError(_theme.place, "a roll of different subjects has no way to be said in Russian: give a "
                                            "first \"ru not\" that starts with \"не\" and agrees");
        return frames;
    }
    const size_t deniedAt = static_cast<size_t>(roles.rend() - at - 1);
    const Entity denied = entities[roles[deniedAt]];
    std::vector<int> order{roles[deniedAt]};
    std::vector<std::string> others;
    std::vector<Subject> otherSubjects;
    for (size_t i = 0; i < roles.size(); ++i) {
        if (i != deniedAt) {
            order.push_back(roles[i]);
            others.push_back(texts[i]);
            otherSubjects.push_back(subjects[i]);
        }
    }
    // Of three, one that none of the other two is may be said as a plain fact, as a "neither" across categories is.
    if (three) {
        Frames pointed =
            PointedBack(otherSubjects[0], otherSubjects[1], denied, entities[order[1]], entities[order[2]], false);
        for (Said& frame : pointed) {
            for (int& role : frame.roles)
                role = order[role];
            frames.push_back(std::move(frame));
        }
        if (!pointed.empty())
            return frames;
    }
    if (_language == English) {
        // The roll first, then what none of it did: a long list before the verb is hard to take in.
        frames.push_back({fmt::format("{} are {} different {}, and {} {}", roll(others, IsName(entities[order[1]])),
                                      three ? "two" : "three", noun.back(), three ? "neither" : "none of them",
                                      Denied(Plain("is", denied, Gender::Masculine))),
                          "different/none-of", order});
        if (three) {
            frames.push_back({fmt::format("neither {} nor {} — two different {} — {}", others[0], others[1],
                                          noun.back(), Denied(Plain("is", denied, Gender::Masculine))),
                              "different/none-of", order});
        } else {
            // A second build, so that a level saying it twice does not say it alike; said first, readers took the
            // tail for an afterthought.
            frames.push_back(
                {fmt::format("neither {}, nor {}, nor {} {}, and they are three different {}", others[0], others[1],
                             others[2], Denied(Plain("is", denied, Gender::Masculine)), noun.back()),
                 "different/neither-nor", order});
        }
        return frames;
    }
    if (three) {
        const Gender gender = PairGender(otherSubjects[0], otherSubjects[1]);
        frames.push_back({fmt::format("{} и {} — разные {}, и {}", others[0], others[1], noun.back(),
                                      NeitherOfThem(otherSubjects[0], otherSubjects[1], gender, denied, true)),
                          "different/none-of", order});
    }
    // «Ни A, ни B, ни C не …, и все трое — разные …» tacks the tally on as an afterthought: of people, the roll comes
    // first, as in English.
    if (others.size() == 3 && _theme.people) {
        frames.push_back({fmt::format("{} — {}, и никто из них {}", roll(others, IsName(entities[order[1]])),
                                      RussianApart(noun.back(), others.size()), *Denial(denied, Gender::Masculine)),
                          "different/none-of-them", order});
        return frames;
    }
    // That they differ is said last, plainly, not tucked between dashes where a reader may skip it.
    std::vector<std::string> nots;
    for (const std::string& text : others)
        nots.push_back("ни " + text);
    const char* all = others.size() == 2 ? "это" : _theme.people ? "все трое —" : "все три —";
    frames.push_back(
        {fmt::format("{} {}, и {} разные {}", Join(nots, ", "), *Denial(denied, Gender::Plural), all, noun.back()),
         "different/none-of", order});
    return frames;
}

std::string Narrator::Copula(Entity described, Gender gender) const
{
    // "The skipper with the horn was either Freya or Anton" in a level told in the past, "is" where its facts still
    // hold ("does not hide gold in the teapot").
    const std::string& denial = Phrases(described.category, "not").front().text;
    const bool past = std::ranges::any_of(std::array{"did ", "was ", "were ", "had "},
                                          [&](const char* verb) { return denial.starts_with(verb); });
    const bool plural = gender == Gender::Plural;
    return past ? (plural ? "were" : "was") : (plural ? "are" : "is");
}

std::optional<std::string> Narrator::Pronoun(Entity entity) const
{
    // Only a name's owner is known, and the Russian title carries its gender for both languages.
    if (!_theme.people || !IsName(entity))
        return std::nullopt;
    const Gender gender = _theme.WordOf(entity, Russian).gender;
    if (gender != Gender::Masculine && gender != Gender::Feminine)
        return std::nullopt;
    // "The herring" is a kind, not a name: English calls it "it" whatever Russian calls «сельдь».
    if (_language == English && Phrases(entity.category, "who").front().text.starts_with("the "))
        return "it";
    static const Translated<std::array<const char*, 2>> pronouns{{{"he", "she"}, {"он", "она"}}};
    return pronouns[_language][gender == Gender::Feminine];
}

std::string Narrator::NeitherOfThem(const Subject& first, const Subject& second, Gender gender, Entity denied,
                                    bool pointing) const
{
    // «Ни один из них родилась не в мае» breaks: a denial that does not lead with «не» is said of both, where the
    // claim cannot be denied by «не» before its verb.
    const auto denial = Denial(denied, gender);
    if (!denial)
        return Fill({"{оба|обе|оба|оба} ", {}}, {.gender = gender}) + Plain("not", denied, Gender::Plural);
    // «Ни тот, ни другой» of Rita and a man would call her «тот». After «тот, кто …» it is still the clearer: «ни один
    // из них» reads to some as the first of the two alone.
    const bool one = !pointing || first.gender != second.gender;
    return Fill({one ? "ни {один|одна|одни|одно} из них" : "ни {тот|та|те|то}, ни {другой|другая|другие|другое}", {}},
                {.gender = gender}) +
           " " + *denial;
}

// «Варвара — не тот, кто …» or «Зоя — не хозяин ежа» jars, as a woman is «не та», «не хозяйка»; and turned round,
// «Тот, кто …, — не Варвара, и ни один из них …» leaves Varvara out of «них». Such a pair is said in another frame.
bool Narrator::Turned(const Subject& first, const Subject& second, Entity secondEntity)
{
    return first.gender == Gender::Feminine && second.gender != Gender::Feminine && !IsName(secondEntity);
}

std::optional<std::string> Narrator::PointedBack(const Subject& named, Entity namedEntity, Entity apart, Entity shared,
                                                 bool either, Pointing pointing)
{
    const std::string denial = Plain("not", apart, named.gender);
    const bool identity = pointing == Pointing::Identity;
    if (pointing == Pointing::Relative)
        return IsName(namedEntity) ? SaidInPassing(named, denial, apart, shared, either) : std::nullopt;
    if (_language == English) {
        // "Neither he nor whoever did" makes a reader stop to ask "did what?": the other is named. "It" would point
        // as well at the thing just denied ("the mouse did not cook the pie, and neither it nor …"), so a thing, or a
        // character named by its kind, is named again; and "is neither she nor …" is said of the name.
        auto pointer = Pronoun(namedEntity);
        if ((!pointer && !_theme.people) || pointer == "it" || (pointer && identity))
            pointer = named.text;
        else if (!pointer && !IsName(namedEntity))
            pointer = "that " + Noun();
        if (!pointer)
            return std::nullopt;
        if (identity) {
            const Subject subject = Who(shared);
            return fmt::format("{} {}, and {} {} {} {} {} {}", named.text, denial, subject.text,
                               Copula(shared, subject.gender), either ? "either" : "neither", *pointer,
                               either ? "or" : "nor", WhoUnlike(apart, denial).text);
        }
        const bool stop = pointing == Pointing::Stop;
        const char* joint = stop ? (either ? ". Either" : ". Neither") : (either ? ", and either" : ", and neither");
        const std::string predicate = Plain("is", shared, Gender::Masculine);
        return fmt::format("{} {}{} {} {} {} {}", named.text, denial, joint, *pointer, either ? "or" : "nor",
                           WhoUnlike(apart, denial).text, either ? predicate : Denied(predicate));
    }
    auto pointer = Pronoun(namedEntity);
    // A person described is pointed at as English does, by the theme's noun: «он» after «тот, кто …» would seem to
    // tell a woman from a man. A thing is named again: «он» would point as well at the thing just denied («бюджет не
    // лежит в шлеме, и ни он, ни …»).
    // Where the description itself is a woman's («та, что говорила о шляпах»), so is «она», and «этот абонент»
    // would turn her into a man.
    const Word& noun = _theme.noun[Russian];
    if (!pointer && _theme.people && !IsName(namedEntity) && named.gender == Gender::Feminine &&
        noun.gender != Gender::Feminine) {
        pointer = "она";
    } else if (!pointer && _theme.people && !IsName(namedEntity)) {
        pointer = Fill({"{этот|эта|эти|это} ", {}}, {.gender = noun.gender}) + noun.forms[0];
    } else if (!pointer && !_theme.people) {
        pointer = named.text;
    }
    if (!pointer)
        return std::nullopt;
    if (identity) {
        // «Кирилл не занимал стенд 2. За дым извинялся не он и не тот, кто занял стенд 2»: what the third did leads,
        // and then who did not do it. Joined by «а», the two facts would seem set against each other.
        // «Не этот рыцарь» would point back across the full stop at a description: only a name or a thing is said so.
        const auto deed = Deed(shared, named.gender);
        if (!deed || (_theme.people && !IsName(namedEntity)))
            return std::nullopt;
        // «В 23:00 уснула не она и не пассажир …»: the verb agrees with one of the two, so they must share a gender.
        const Subject other = WhoUnlike(apart, denial);
        if (other.gender != named.gender)
            return std::nullopt;
        return fmt::format("{} {}. {} {} {}{} {}", named.text, denial, Capitalised(*deed), either ? "либо" : "не",
                           *pointer, either ? ", либо" : " и не", other.text);
    }
    // «Ни он, ни тот, кто …» needs a denial that agrees with the plural.
    if (!either && !DeniesInPlural(shared.category))
        return std::nullopt;
    const bool stop = pointing == Pointing::Stop;
    const Subject other = WhoUnlike(apart, denial);
    if (either) {
        // The verb agrees with the nearer of the two.
        return fmt::format("{} {}{} {}, либо {} {}", named.text, denial, stop ? ". Либо" : ", и либо", *pointer,
                           other.text, Plain("is", shared, other.gender));
    }
    return fmt::format("{} {}{} {}, ни {} {}", named.text, denial, stop ? ". Ни" : ", и ни", *pointer, other.text,
                       *Denial(shared, Gender::Plural));
}

std::optional<std::string> Narrator::SaidInPassing(const Subject& named, const std::string& denial, Entity apart,
                                                   Entity shared, bool either)
{
    // "Marco, who did not drink broth, did not run into the signpost, and neither did the broth drinker": the parting
    // is told on the way, not as a rider before the "neither" or the "either".
    if (either) {
        // «Либо Марат, который не въезжал в сугроб, либо тот, кто въехал в сугроб, вернулся в 16:30»: the verb agrees
        // with the nearer of the two.
        const Subject other = WhoUnlike(apart, denial);
        if (_language == English) {
            return fmt::format("either {}, {} {}, or {} {}", named.text, _theme.people ? "who" : "which", denial,
                               other.text, Plain("is", shared, Gender::Masculine));
        }
        return fmt::format("либо {}, {} {}, либо {} {}", named.text,
                           Fill({"{который|которая|которые|которое}", {}}, {.gender = named.gender}), denial,
                           other.text, Plain("is", shared, other.gender));
    }
    const std::string negation = Plain("not", shared, named.gender);
    const auto words = Split(negation, ' ');
    if (_language == English) {
        static const std::set<std::string> auxiliaries{"did", "does", "is", "was", "has"};
        if (words.size() < 3 || words[1] != "not" || !auxiliaries.contains(words[0]))
            return std::nullopt;
        return fmt::format("{}, {} {}, {}, and neither {} {}", named.text, _theme.people ? "who" : "which", denial,
                           negation, words[0], WhoUnlike(apart, denial).text);
    }
    // «Марат, который не пил бульон, не въезжал в указатель, как и тот, кто пил бульон.»
    if (words.empty() || words[0] != "не")
        return std::nullopt;
    return fmt::format("{}, {} {}, {}, как и {}", named.text,
                       Fill({"{который|которая|которые|которое}", {}}, {.gender = named.gender}), denial, negation,
                       WhoUnlike(apart, denial).text);
}

std::string Narrator::PointedForm(bool either, Pointing pointing)
{
    switch (pointing) {
    case Pointing::Relative:
        return either ? "either/he-who" : "neither/he-who";
    case Pointing::Joined:
        return either ? "either/he-or" : "neither/he-nor";
    case Pointing::Stop:
        return either ? "either/he-or-apart" : "neither/he-nor-apart";
    case Pointing::Identity:
        break;
    }
    return either ? "either/he-identity" : "neither/he-identity";
}

Narrator::Frames Narrator::PointedBackAtName(const Subject& named, Entity a, Entity b, Entity c)
{
    Frames frames;
    for (const Pointing pointing : {Pointing::Joined, Pointing::Stop, Pointing::Identity, Pointing::Relative}) {
        if (const auto text = PointedBack(named, a, b, c, false, pointing))
            frames.push_back({*text, PointedForm(false, pointing), {2, 0, 1}});
    }
    return frames;
}

std::optional<Said> Narrator::ThreeApart(const std::array<Subject, 3>& subjects,
                                         const std::array<Entity, 3>& entities) const
{
    // The one that the others are not comes last; a name goes after the descriptions, as "Olaf, the skipper of the
    // Walrus, …" would read as Olaf being that skipper.
    std::vector<int> roles{1, 2, 0};
    std::ranges::stable_partition(roles, [&](int role) { return !IsName(entities[role]); });
    std::vector<std::string> texts;
    for (const int role : roles)
        texts.push_back(subjects[role].text);
    return Roll(texts, std::move(roles));
}

std::optional<Said> Narrator::Roll(const std::vector<std::string>& texts, std::vector<int> roles) const
{
    const std::string& nouns = _theme.noun[_language].forms.back();
    if (_language == English) {
        return Said{
            fmt::format("{} are {} different {}", Listed(texts, English), texts.size() == 3 ? "three" : "four", nouns),
            "different/count", std::move(roles)};
    }
    // Russian descriptions have commas of their own, and a list of them would run together.
    if (std::ranges::any_of(texts, [](const std::string& text) { return Contains(text, ","); }))
        return std::nullopt;
    return Said{fmt::format("{} — {}", Listed(texts, Russian), RussianApart(nouns, texts.size())), "different/list",
                std::move(roles)};
}

Narrator::Frames Narrator::WithRoll(Frames frames, const std::array<Subject, 3>& subjects,
                                    const std::array<Entity, 3>& entities) const
{
    // Readers took "X did not …, and neither X nor …" said twice in a level, in any of its builds, for one template;
    // and a roll in every other level reads as one too. It is the third choice, once the level has said the others.
    const bool said = std::ranges::all_of(frames, [&](const Said& frame) { return TimesSaid(frame) > 0; });
    if (auto roll = said ? ThreeApart(subjects, entities) : std::nullopt)
        frames.push_back(std::move(*roll));
    return frames;
}

Narrator::Frames Narrator::PointedBack(const Subject& first, const Subject& second, Entity a, Entity b, Entity c,
                                       bool either)
{
    if (IsName(b) && IsName(c))
        return {};
    const bool turned = IsName(c);
    const std::vector roles = turned ? std::vector{0, 2, 1} : std::vector{0, 1, 2};
    Frames frames;
    for (const Pointing pointing : {Pointing::Joined, Pointing::Stop, Pointing::Identity, Pointing::Relative}) {
        if (const auto text =
                turned ? PointedBack(second, c, b, a, either, pointing) : PointedBack(first, b, c, a, either, pointing))
            frames.push_back({*text, PointedForm(either, pointing), roles});
    }
    return frames;
}

const Phrase* Narrator::DenyingPhrase(int category) const
{
    const Phrase& denial = Phrases(category, "not").front();
    if (denial.text.starts_with("не "))
        return &denial;
    // Where the theme denies an amount and not its verb («сделала не 9 попыток»), it has judged «не сделала 9 попыток»
    // to read as falling short of it: «ни …, ни … не сделали 9 попыток» and «ни один из них не сделал 9 попыток» would
    // too, so such clues say whom the amount was not, or that both did other than it.
    if (_theme.categories[category].ordered)
        return nullptr;
    // «Живёт не в башне» denies the place; after «ни …, ни …» the verb is denied: «не живут в башне».
    const Phrase& claim = Phrases(category, "is").front();
    return claim.text.starts_with("не ") || Contains(claim.text, "{A") ? nullptr : &claim;
}

std::optional<std::string> Narrator::Denial(Entity entity, Gender gender) const
{
    const Phrase* phrase = DenyingPhrase(entity.category);
    if (!phrase)
        return std::nullopt;
    return phrase == &Phrases(entity.category, "not").front() ? Plain("not", entity, gender)
                                                              : "не " + Plain("is", entity, gender);
}

bool Narrator::DeniesInPlural(int category) const
{
    const Phrase* phrase = DenyingPhrase(category);
    return phrase && Agrees(*phrase);
}

/// "The winner is Mira" is a pleasant change among people; said of things it sounds like a ledger.
Narrator::Frames Narrator::WithIdentity(Said frame, Said identity) const
{
    // "The skier in the green hat was neither Liam nor Max" reads as a form beside "Neither Liam nor Max wore the green
    // hat": it is said only for a change, where a level has said the other twice more.
    const bool worn = TimesSaid(frame) >= TimesSaid(identity) + 2;
    return _theme.people && worn ? Frames{std::move(frame), std::move(identity)} : Frames{std::move(frame)};
}

int Narrator::TimesSaid(const Said& frame) const
{
    const auto found = _said.find(Skeleton(frame.form));
    return found == _said.end() ? 0 : found->second;
}

bool Narrator::SaysAHalfAgain(const std::string& text) const
{
    const auto halves = Halves(text);
    return halves && (_comparedFrom.contains(halves->first) || _comparedTo.contains(halves->second));
}

bool Narrator::Barred(const Phrase& phrase, Entity entity) const
{
    return (_plainWho && Loose(phrase.text)) ||
           (!_avoided.empty() && Lowered(SubjectOf(phrase, entity).text).starts_with(_avoided));
}

bool Narrator::Loose(const std::string& phrase) const
{
    if (_language == English)
        return phrase.starts_with("whoever ");
    return std::ranges::any_of(std::array{"тот, ", "та, ", "те, ", "то, "},
                               [&](const char* head) { return phrase.starts_with(head); });
}

Gender Narrator::PairGender(const Subject& first, const Subject& second) const
{
    const bool alike = first.gender == second.gender && first.gender != Gender::Plural;
    return alike ? first.gender : _theme.noun[_language].gender;
}

Narrator::Subject Narrator::Who(Entity entity, const std::string& key, bool fresh)
{
    // Two subjects of one kind in a clue are described alike: "the rumba performer … than the polka performer", not
    // "the artist who performed to the rumba … than the polka performer".
    const auto& phrases = Phrases(entity.category, key);
    const std::string list = fmt::format("{} {}", key, entity.category);
    const std::string kind = DescribedKind(key, entity.category);
    const auto said = _clueTurns.find(kind);
    const bool again = said != _clueTurns.end() && said->second.second == phrases.size() && !fresh;
    size_t at = again ? said->second.first : Turn(list, phrases.size());
    for (size_t i = 0; !again && i < phrases.size() && Barred(phrases[at], entity); ++i)
        at = (at + 1) % phrases.size();
    _clueTurns[kind] = {at, phrases.size()};
    return SubjectOf(phrases[at], entity);
}

Narrator::Subject Narrator::WhoUnlike(Entity entity, const std::string& said)
{
    const auto& phrases = Phrases(entity.category, "who");
    const size_t start = Turn(fmt::format("who {}", entity.category), phrases.size());
    const auto heard = Heard(said);
    // Where a clue is said again without "whoever", any other words count for less than any echo.
    const auto again = [&](size_t at, const Subject& subject) {
        const bool barred = Barred(phrases[at], entity);
        return std::ranges::count_if(Heard(subject.text),
                                     [&](const std::vector<std::string>& word) {
                                         return std::ranges::any_of(
                                             heard, [&](const auto& before) { return HeardAlike(word, before); });
                                     }) +
               (barred ? 1000 : 0);
    };
    size_t chosen = start;
    Subject best = SubjectOf(phrases[start], entity);
    auto fewest = again(start, best);
    for (size_t i = 1; i < phrases.size(); ++i) {
        const size_t at = (start + i) % phrases.size();
        Subject subject = SubjectOf(phrases[at], entity);
        if (const auto repeated = again(at, subject); repeated < fewest) {
            best = std::move(subject);
            chosen = at;
            fewest = repeated;
        }
    }
    _clueTurns[DescribedKind("who", entity.category)] = {chosen, phrases.size()};
    return best;
}

Narrator::Subject Narrator::SubjectOf(Phrase phrase, Entity entity) const
{
    const Word& word = _theme.WordOf(entity, _language);
    const bool named = phrase.text.starts_with('{') || phrase.text.starts_with("«{") || phrase.text == "the {T}" ||
                       phrase.text == "the {t}";
    const Gender gender = TakeGenderMark(phrase.text).value_or(named ? word.gender : Gender::Masculine);
    return {Fill(phrase, {.word = &word, .gender = gender}), gender};
}

std::string Narrator::Plain(const std::string& key, Entity entity, Gender gender) const
{
    return Fill(Phrases(entity.category, key).front(), {.word = &_theme.WordOf(entity, _language), .gender = gender});
}

std::optional<std::string> Narrator::Deed(Entity entity, Gender gender, bool denied) const
{
    const Phrase& claim = Phrases(entity.category, "is").front();
    if (Contains(claim.text, "{A") || claim.text.starts_with("не "))
        return std::nullopt;
    const auto said = denied ? Denial(entity, gender) : Plain("is", entity, gender);
    if (!said)
        return std::nullopt;
    // What was done leads and its verb comes last, as a person puts it: «Через дымоход заплыла не она»; a sentence does
    // not open on a number, so «Заплатила 20 франков не она».
    const auto words = Split(*said, ' ');
    const size_t verb = denied && words.front() == "не" ? 2 : 1;
    // Nor on «четыре года назад», which would set when the deed was not done: «Четыре года назад не родилась ни …».
    const bool fronted = words.size() > verb && !std::isdigit(static_cast<unsigned char>(words[verb].front())) &&
                         words.back() != "назад";
    if (!fronted)
        return *said;
    // A clause within the deed («новинку, которая работает на пару,») is closed before the verb that follows it.
    const std::string rest = Join(std::span(words).subspan(verb), " ");
    return rest + (Contains(rest, ", ") ? ", " : " ") + Join(std::span(words).first(verb), " ");
}

std::optional<Narrator::SharedPredicate> Narrator::Shared(const std::string& key, Entity b, Entity c,
                                                          Gender gender) const
{
    if (b.category != c.category || IsName(b))
        return std::nullopt;
    const auto parts = CutPredicate(Phrases(b.category, key).front(), _theme.WordOf(b, _language), _language);
    if (!parts)
        return std::nullopt;
    const auto fill = [&](const Phrase& part, Entity entity) {
        return Fill(part, {.word = &_theme.WordOf(entity, _language), .gender = gender});
    };
    return SharedPredicate{fill(parts->head, b), fill(parts->core, b), fill(parts->core, c), fill(parts->tail, c)};
}

std::optional<Narrator::SharedPredicate> Narrator::SharedAmounts(Entity b, Entity c, Gender gender) const
{
    auto parts = Shared("is", b, c, gender);
    // A person says the unit once, after the last amount, in the form that number takes: «не 6 и не 21 минуту».
    if (parts) {
        const auto low = AmountOf(parts->first);
        const auto high = AmountOf(parts->second);
        if (low && high && low->before == high->before && OneUnit(low->rest, high->rest))
            parts->first = low->before.empty() ? low->number : low->before + " " + low->number;
    }
    return parts;
}

std::string Narrator::Sentence(const Phrase& phrase, Entity a, Entity b, Blanks blanks)
{
    const size_t open = phrase.text.find("{A");
    if (open == std::string::npos)
        throw SourceError(phrase.place, fmt::format("\"{}\" does not name {{A}}", phrase.text));
    // A is chosen first, since a verb that agrees with it may stand before it.
    const std::string lead = phrase.text.substr(open + 1, phrase.text.find('}', open) - open - 1);
    // "The angler who caught the pike caught the 25 cm fish": the subject is told in the words its predicate does not
    // use.
    const Subject subject = KeyOf(lead) == "who" && !_clueTurns.contains(DescribedKind("who", a.category))
                                ? WhoUnlike(a, phrase.text)
                                : Who(a, KeyOf(lead));
    blanks.gender = subject.gender;
    // «{B} встал~ позже, чем {A}»: the verb agrees with its subject, which is B where B comes first in the nominative
    // («за 5 минут до {B.gen} огонёк заметил~ {A}» and «позже, чем {B}, встал~ {A}» are still A's).
    std::optional<Subject> before;
    if (OtherHalfLeads(phrase.text)) {
        before = Who(b);
        blanks.gender = before->gender;
    }
    // «Пират, ходивший на «Фортуне», старше, чем ходивший на «Барракуде»»: the noun said again after «чем» is left out,
    // and a bare participle reads as a clerk's; «тот, кто ходил на «Барракуде»» reads as a person says it. So after
    // «чем у»: «У пчеловода, поймавшего рой в амбаре, больше ульев, чем у того, кто поймал рой в автобусе».
    const auto afterThan = [&](std::string text, const std::string& name, Entity entity, const std::string& other) {
        const bool genitive = Contains(phrase.text, "чем у {" + name + "}");
        if (_language != Russian || (!genitive && !Contains(phrase.text, "чем {" + name + "}")))
            return text;
        const size_t comma = text.find(", ");
        if (comma == std::string::npos || Contains(text.substr(0, comma), " "))
            return text;
        const auto words = Split(text.substr(comma + 2), ' ');
        if (words.empty() || !IsParticiple(words.front(), genitive) ||
            !Lowered(other).starts_with(Lowered(text.substr(0, comma + 2))))
            return text;
        const Phrase* that =
            OpeningOn(entity.category, KeyOf(name), {"тот, ", "та, ", "то, ", "те, ", "того, ", "той, ", "тех, "});
        return that ? SubjectOf(*that, entity).text : text;
    };
    blanks.subject = [&](const std::string& name) {
        if (name == lead)
            return before ? afterThan(subject.text, lead, a, before->text) : subject.text;
        if (before && name == "B")
            return before->text;
        const Entity entity = name.starts_with('A') ? a : b;
        // «После того, кто …» reads at first as «после того, как»: after «до» and «после» a noun leads, where the
        // theme gives one.
        const bool afterPreposition =
            Contains(phrase.text, "до {" + name + "}") || Contains(phrase.text, "после {" + name + "}");
        std::string text = Who(entity, KeyOf(name)).text;
        for (size_t tries = 1;
             afterPreposition && text.starts_with("того, ") && tries < Phrases(entity.category, KeyOf(name)).size();
             ++tries)
            text = Who(entity, KeyOf(name), true).text;
        return afterThan(std::move(text), name, entity, subject.text);
    };
    return Fill(phrase, blanks);
}

const std::vector<Phrase>& Narrator::Phrases(int category, const std::string& key) const
{
    const Category& owner = _theme.categories[category];
    const auto found = owner.phrases[_language].find(key);
    if (found == owner.phrases[_language].end())
        throw SourceError(owner.place,
                          fmt::format("{} lacks \"{} {}\"", owner.title[English], LanguageCodes[_language], key));
    return found->second;
}

const Phrase* Narrator::OpeningOn(int category, const std::string& key,
                                  std::initializer_list<std::string_view> heads) const
{
    const auto& phrases = Phrases(category, key);
    const auto that = std::ranges::find_if(phrases, [&](const Phrase& phrase) {
        return std::ranges::any_of(heads, [&](std::string_view head) { return phrase.text.starts_with(head); });
    });
    return that == phrases.end() ? nullptr : &*that;
}

const Phrase& Narrator::NextPhrase(int category, const std::string& key)
{
    const auto& phrases = Phrases(category, key);
    return phrases[Turn(fmt::format("{} {}", key, category), phrases.size())];
}

size_t Narrator::Turn(const std::string& list, size_t length)
{
    const auto [turn, isNew] = _turns.try_emplace(list);
    turn->second = isNew ? _random.Below(length) : turn->second + 1;
    return turn->second % length;
}

}
