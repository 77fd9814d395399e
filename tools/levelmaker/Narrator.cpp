#include "Narrator.h"

#include "Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace levelmaker {

namespace {

/// The first category has no predicates: a name is always a subject.
bool IsName(Entity entity)
{
    return entity.category == 0;
}

std::string Listed(const std::vector<std::string>& items, Language language)
{
    if (items.size() == 1)
        return items.front();
    return Join(std::span(items).first(items.size() - 1), ", ") + (language == English ? " and " : " и ") +
           items.back();
}

/// "A.loaf" is the key "who.loaf".
std::string KeyOf(const std::string& placeholder)
{
    return "who" + placeholder.substr(1);
}

}

Narrator::Narrator(const Theme& theme, Language language, Random random)
    : _theme(theme), _language(language), _random(random)
{}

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
    sentences.push_back(
        Polish((_language == English ? "Work out " : "Выясните, ") + Listed(questions, _language), _language));
    return Join(sentences, " ");
}

std::string Narrator::Say(const Clue& clue)
{
    return Polish(Compose(clue), _language);
}

std::string Narrator::Compose(const Clue& clue)
{
    const auto& e = clue.entities;
    const auto next = [&](const Frames& frames) {
        return frames[Turn(fmt::format("frame {}", static_cast<int>(clue.kind)), frames.size())];
    };
    switch (clue.kind) {
    case ClueKind::Is:
        return Simple("is", e[0], e[1]);
    case ClueKind::Not:
        return Simple("not", e[0], e[1]);
    case ClueKind::Either:
        return next(_language == English ? EitherInEnglish(e[0], e[1], e[2]) : EitherInRussian(e[0], e[1], e[2]));
    case ClueKind::Neither:
        return next(_language == English ? NeitherInEnglish(e[0], e[1], e[2]) : NeitherInRussian(e[0], e[1], e[2]));
    case ClueKind::Pairs:
        return next(Pairs(e[0], e[1], e[2], e[3]));
    case ClueKind::Different:
        return next(Different(e));
    case ClueKind::Less:
    case ClueKind::Gap:
        break;
    }
    return Comparison(clue);
}

std::string Narrator::Simple(const std::string& key, Entity a, Entity b)
{
    if (IsName(b))
        std::swap(a, b);
    Phrase phrase = NextPhrase(b.category, key);
    if (!Contains(phrase.text, "{A"))
        phrase.text.insert(0, "{A} ");
    return Sentence(phrase, a, b, {.word = &_theme.WordOf(b, _language)});
}

std::string Narrator::Comparison(const Clue& clue)
{
    const bool exact = clue.kind == ClueKind::Gap;
    Blanks blanks;
    if (exact)
        blanks.gap = Split(Phrases(clue.scale, "gaps").front().text, ';').at(clue.gap - 1);
    const Entity low = clue.entities[0];
    const Entity high = clue.entities[1];
    if (Turn("direction", 2) == 0)
        return Sentence(NextPhrase(clue.scale, exact ? "less by" : "less"), low, high, blanks);
    return Sentence(NextPhrase(clue.scale, exact ? "more by" : "more"), high, low, blanks);
}

// Where both halves of an either-or could hold at once, every frame says that they do not.
Narrator::Frames Narrator::EitherInEnglish(Entity a, Entity b, Entity c)
{
    const auto [subject, gender] = Who(a);
    const char* is = gender == Gender::Plural ? "are" : "is";
    if (b.category == c.category) {
        if (const auto parts = Shared("is", b, c, gender)) {
            const auto& [head, first, second, tail] = *parts;
            return {fmt::format("{} {} either {} or {} {}", subject, head, first, second, tail)};
        }
        const auto [first, second] = std::array{Who(b), Who(c)};
        const auto identity = fmt::format("{} {} either {} or {}", subject, is, first.text, second.text);
        if (IsName(a))
            return {identity};
        return WithIdentity(fmt::format("either {} or {} {}", first.text, second.text, Plain("is", a, second.gender)),
                            identity);
    }
    if (IsName(b) || IsName(c)) {
        const auto [first, second] = std::array{Who(b), Who(c)};
        return WithIdentity(
            fmt::format("either {} or {} {}, but not both", first.text, second.text, Plain("is", a, second.gender)),
            fmt::format("{} {} either {} or {}, but not both", subject, is, first.text, second.text));
    }
    const auto [first, second] = std::array{Plain("is", b, gender), Plain("is", c, gender)};
    return {fmt::format("{} either {} or {}, but not both", subject, first, second),
            fmt::format("{} {} or else {}, but not both", subject, first, second)};
}

Narrator::Frames Narrator::EitherInRussian(Entity a, Entity b, Entity c)
{
    const auto [subject, gender] = Who(a);
    if (b.category == c.category) {
        if (const auto parts = Shared("is", b, c, gender)) {
            const auto& [head, first, second, tail] = *parts;
            return {fmt::format("{} {} либо {}, либо {} {}", subject, head, first, second, tail),
                    fmt::format("{} {} или {}, или {} {}", subject, head, first, second, tail)};
        }
        const auto [first, second] = std::array{Who(b), Who(c)};
        const auto identity = fmt::format("{} — это либо {}, либо {}", subject, first.text, second.text);
        // One verb cannot agree with two genders.
        if (IsName(a) || first.gender != second.gender)
            return {identity};
        return WithIdentity(fmt::format("либо {}, либо {} {}", first.text, second.text, Plain("is", a, first.gender)),
                            identity);
    }
    if (IsName(b) || IsName(c)) {
        const auto [first, second] = std::array{Who(b).text, Who(c).text};
        return {fmt::format("{} — либо {}, либо {} (это разные {})", subject, first, second,
                            _theme.noun[Russian].forms[1])};
    }
    const auto [first, second] = std::array{Plain("is", b, gender), Plain("is", c, gender)};
    return {fmt::format("{} либо {}, либо {}, но не то и другое сразу", subject, first, second),
            fmt::format("верно только одно из двух: {} или {}, или {}", subject, first, second)};
}

// Across categories b and c are named as subjects: "neither baked rye nor won" would not say that they differ.
Narrator::Frames Narrator::NeitherInEnglish(Entity a, Entity b, Entity c)
{
    const auto [subject, gender] = Who(a);
    if (const auto parts = Shared("is", b, c, gender)) {
        const auto& [head, first, second, tail] = *parts;
        return {fmt::format("{} {} neither {} nor {} {}", subject, head, first, second, tail)};
    }
    const auto [first, second] = std::array{Who(b), Who(c)};
    const auto identity = fmt::format("{} {} neither {} nor {}", subject, gender == Gender::Plural ? "are" : "is",
                                      first.text, second.text);
    if (IsName(a))
        return {identity};
    return WithIdentity(fmt::format("neither {} nor {} {}", first.text, second.text, Plain("is", a, second.gender)),
                        identity);
}

Narrator::Frames Narrator::NeitherInRussian(Entity a, Entity b, Entity c)
{
    const auto [subject, gender] = Who(a);
    // Of an amount Russian says what it was not: "упала не 10 раз и не 12 раз".
    if (const auto parts = _theme.categories[b.category].ordered ? Shared("is", b, c, gender) : std::nullopt) {
        const auto& [head, first, second, tail] = *parts;
        return {fmt::format("{} {} не {} и не {} {}", subject, head, first, second, tail)};
    }
    if (const auto parts = Shared("not", b, c, gender)) {
        const auto& [head, first, second, tail] = *parts;
        if (head.starts_with("не "))
            return {fmt::format("{} {} ни {}, ни {} {}", subject, head, first, second, tail)};
        if (head.ends_with(" не"))
            return {fmt::format("{} {} {} и не {} {}", subject, head, first, second, tail)};
    }
    const auto [first, second] = std::array{Who(b).text, Who(c).text};
    const auto identity = fmt::format("{} — не {} и не {}", subject, first, second);
    if (!IsName(a)) {
        if (const Phrase& denial = Phrases(a.category, "not").front(); denial.text.starts_with("не ") && Agrees(denial))
            return WithIdentity(fmt::format("ни {}, ни {} {}", first, second, Plain("not", a, Gender::Plural)),
                                identity);
    }
    return {identity};
}

Narrator::Frames Narrator::Pairs(Entity a, Entity b, Entity c, Entity d)
{
    const auto [first, second] = std::array{Who(a), Who(b)};
    const bool alike = first.gender == second.gender && first.gender != Gender::Plural;
    const Gender gender = alike ? first.gender : _theme.noun[_language].gender;
    const auto [one, other] = std::array{Plain("is", c, gender), Plain("is", d, gender)};
    if (_language == English) {
        return {fmt::format("of {} and {}, one {} and the other {}", first.text, second.text, one, other),
                fmt::format("take {} and {}: one of them {}, while the other {}", first.text, second.text, one, other)};
    }
    const auto shared = Shared("is", c, d, gender);
    const std::string rest = shared ? fmt::format("— {} {}", shared->second, shared->tail) : other;
    const auto agreeing = [&](const char* forms) { return Fill({forms, {}}, {.gender = gender}); };
    const std::string halves = fmt::format("{} из них {}, а {} {}", agreeing("{Один|Одна|Одни|Одно}"), one,
                                           agreeing("{другой|другая|другие|другое}"), rest);
    return {
        fmt::format("{}: {} и {}. {}", _theme.people ? "речь о двоих" : "вот пара", first.text, second.text, halves),
        fmt::format("{} и {} — разные {}. {}", first.text, second.text, _theme.noun[Russian].forms[1], halves)};
}

Narrator::Frames Narrator::Different(std::vector<Entity> entities)
{
    // A name after a description would read as that description's owner.
    std::ranges::stable_partition(entities, IsName);
    std::vector<std::string> subjects;
    subjects.reserve(entities.size());
    for (const Entity entity : entities)
        subjects.push_back(Who(entity).text);
    const bool three = subjects.size() == 3;
    const auto& noun = _theme.noun[_language].forms;
    if (_language == English) {
        return {fmt::format("{} are {} different {}", Listed(subjects, English), three ? "three" : "four", noun[1]),
                fmt::format("no two of these are the same {}: {}", noun[0], Join(subjects, "; "))};
    }
    // Russian descriptions have commas of their own, so only semicolons show where each one ends.
    const char* count = _theme.people ? (three ? "трое" : "четверо") : (three ? "три" : "четыре");
    return {
        fmt::format("все {} — разные {}: {}", count, noun[1], Join(subjects, "; ")),
        fmt::format("в этом списке {} не повторяется: {}", _theme.people ? "никто" : "ничто", Join(subjects, "; "))};
}

/// "The winner is Mira" is a pleasant change among people; said of things it sounds like a ledger.
Narrator::Frames Narrator::WithIdentity(const std::string& frame, const std::string& identity) const
{
    return _theme.people ? Frames{frame, identity} : Frames{frame};
}

Narrator::Subject Narrator::Who(Entity entity, const std::string& key)
{
    Phrase phrase = NextPhrase(entity.category, key);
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

std::string Narrator::Sentence(const Phrase& phrase, Entity a, Entity b, Blanks blanks)
{
    const size_t open = phrase.text.find("{A");
    if (open == std::string::npos)
        throw SourceError(phrase.place, fmt::format("\"{}\" does not name {{A}}", phrase.text));
    // A is chosen first, since a verb that agrees with it may stand before it.
    const std::string lead = phrase.text.substr(open + 1, phrase.text.find('}', open) - open - 1);
    const Subject subject = Who(a, KeyOf(lead));
    blanks.gender = subject.gender;
    blanks.subject = [&](const std::string& name) {
        return name == lead ? subject.text : Who(name.starts_with('A') ? a : b, KeyOf(name)).text;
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
