#include "Wording.h"

#include "Deduction.h"
#include "Level.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <variant>

namespace content {

namespace {

using nlohmann::json;
using Words = std::vector<Word>;

Formula Is(const Word& a, const Word& b)
{
    return Formula::Is(a.is, b.is);
}

Formula Apart(const Word& a, const Word& b)
{
    return Formula::Not(Is(a, b));
}

Formula Less(const Word& scale, const Word& low, const Word& high)
{
    return {.op = Formula::Operator::Less, .a = low.is, .b = high.is, .scale = scale.number};
}

Formula Gap(const Word& scale, const Word& low, const Word& high, const Word& steps)
{
    return {.op = Formula::Operator::Gap, .a = low.is, .b = high.is, .scale = scale.number, .gap = steps.number};
}

Formula Xor(Formula first, Formula second)
{
    return {Formula::Operator::Xor, {std::move(first), std::move(second)}};
}

/// Each pair of the titles from `first` on is two people.
Formulas AllApart(const Words& words, size_t first = 0)
{
    Formulas parts;
    for (size_t a = first; a < words.size(); ++a) {
        for (size_t b = a + 1; b < words.size(); ++b)
            parts.push_back(Apart(words[a], words[b]));
    }
    return parts;
}

Formula Or(Formulas parts)
{
    return {Formula::Operator::Or, std::move(parts)};
}

Formula NeitherIs(const Word& subject, const Word& first, const Word& second)
{
    return Formula::All({Apart(subject, first), Apart(subject, second)});
}

// Read off sentences of each frame in both languages. Where a sentence names two people side by side ("neither X
// nor Y", «ни X, ни Y») and does not say that they differ, its meaning does not say so either.
const std::vector<Form>& Forms()
{
    const auto is = [](const Words& w) { return Is(w[0], w[1]); };
    const auto isNot = [](const Words& w) { return Apart(w[0], w[1]); };
    const auto less = [](const Words& w) { return Less(w[0], w[1], w[2]); };
    // "Dr Moss packed a crowbar or brought the 10 kg suitcase, but not both"; "Either Olga or Milena met the
    // squirrel": the first word is the one they are about. An "either ... or" is always exclusive.
    const auto either = [](const Words& w) { return Xor(Is(w[0], w[1]), Is(w[0], w[2])); };
    // "Mr Grey and the guest with the 14 kg suitcase are two different guests, and one of them packed a teddy bear."
    const auto eitherApart = [](const Words& w) {
        return Formula::All({Apart(w[1], w[2]), Or({Is(w[0], w[1]), Is(w[0], w[2])})});
    };
    // "Pablo went on at neither 19:15 nor 19:30", "Neither Nur nor Dalia sat on the rock": nothing about the two.
    const auto neither = [](const Words& w) { return NeitherIs(w[0], w[1], w[2]); };
    // "Neither Olaf nor the skipper 8 miles out — two different skippers — signalled with the horn."
    const auto neitherApart = [](const Words& w) {
        return Formula::All({NeitherIs(w[0], w[1], w[2]), Apart(w[1], w[2])});
    };
    const auto neitherOfThree = [](const Words& w) {
        return Formula::All({Apart(w[0], w[1]), Apart(w[0], w[2]), Apart(w[0], w[3])});
    };
    // "Timur, the skier in the purple hat and the skier who hit the fence are three different skiers."
    const auto different = [](const Words& w) { return Formula::All(AllApart(w)); };
    // "None of Tilda, the sweep with the crow and the sweep 20 metres up found the oilcan, and the three are different
    // sweeps": the first word is what none of them did.
    const auto noneOf = [](const Words& w) {
        Formulas parts = AllApart(w, 1);
        for (size_t i = 1; i < w.size(); ++i)
            parts.push_back(Apart(w[0], w[i]));
        return Formula::All(parts);
    };
    // "Of Wendy and Martin, one left something in the tram and the other lost something on Monday": two people, each
    // with one of the two.
    const auto pair = [](const Words& w) {
        return Formula::All({Apart(w[0], w[1]), Or({Formula::All({Is(w[0], w[2]), Is(w[1], w[3])}),
                                                    Formula::All({Is(w[0], w[3]), Is(w[1], w[2])})})});
    };
    const std::string one = "один из них|одна из них|одно из них";
    const std::string other = "другой|другая|другое";
    const std::string neitherOfThem = "ни тот|ни та|ни то";
    // «Оба родились не 4 года назад»: a denial that does not lead with «не» is said of both.
    const std::string both = "оба|обе";
    // Sentences written whole for a theme or a lesson ("Zoya lost to Walter at the scales by exactly 10 kg") share no
    // word, and have none to check.
    static const std::vector<Form> forms{
        {"is", "tt", is, {}, {}},
        {"lesson/is", "tt", is, {}, {}},
        {"not", "tt", isNot, {}, {}},
        {"lesson/not", "tt", isNot, {}, {}},
        // "Irma reached the park earlier than the spy": the first named has the lower element of the scale.
        {"less", "ctt", less, {}, {}},
        {"lesson/less", "ctt", less, {}, {}},
        {"more", "ctt", [](const Words& w) { return Less(w[0], w[2], w[1]); }, {}, {}},
        {"less by", "cttn", [](const Words& w) { return Gap(w[0], w[1], w[2], w[3]); }, {}, {}},
        {"more by", "cttn", [](const Words& w) { return Gap(w[0], w[2], w[1], w[3]); }, {}, {}},
        {"lesson/either", "ttt", either, {}, {}, true},
        {"either/identity", "ttt", either, {"either"}, {"либо|или"}, true},
        // «Лопатой работала либо Лейла, либо тот, кто копал на глубине 2 м.»
        {"either/fronted", "ttt", either, {}, {"либо"}, true},
        {"either/or-not-both", "ttt", either, {"or", "not both"}, {"или же", "не то и другое"}},
        {"either/predicates-not-both", "ttt", either, {"either", "not both"}, {"либо|или", "не то и другое"}},
        {"either/shared", "ttt", either, {"either"}, {"либо|или"}, true},
        // "Kuzma met the elk or the badger."
        {"either/shared-or", "ttt", either, {"or"}, {}, true},
        {"either/subjects", "ttt", either, {"either"}, {"либо|или"}, true},
        // "Alfie or the helper who waited 4 hours did the crossword."
        {"either/subjects-or", "ttt", either, {"or"}, {}, true},
        // «5 попыток сделал кто-то из двоих: Касьян или Людмила.»
        {"either/one-of-two", "ttt", either, {}, {"кто-то из двоих", "или"}, true},
        {"either/apart", "ttt", eitherApart, {"different", "one of them"}, {"разные", one}},
        // «Либо Роман, либо автор вазы выбрал янтарную глазурь, и это разные ученики.»
        {"either/subjects-apart", "ttt", eitherApart, {}, {"либо", "разные"}},
        // "Elliot is not the shopper who paid 30 francs, and one of the two bought the barometer."; «Регина — не
        // клиент, пожелавший лампасы, но кто-то из них двоих заказал жилет.»
        {"either/not-and-one", "ttt", eitherApart, {"not", "one of the two"}, {"— не", "кто-то из них|" + one}},
        {"neither/identity", "ttt", neither, {"neither"}, {"и не"}},
        {"neither/shared", "ttt", neither, {"neither"}, {"ни|и не"}},
        // "Ada did not bring an apple or a plum."
        {"neither/shared-or", "ttt", neither, {"not", "or"}, {}},
        // «Ни с яблоком, ни со сливой Ада не приходила.»
        {"neither/shared-fronted", "ttt", neither, {}, {"ни", "не"}},
        {"neither/subjects", "ttt", neither, {"neither"}, {"ни"}},
        // «Канат не приносил ни тот, кто отвечал за дверь, ни Леон.»
        {"neither/fronted", "ttt", neither, {}, {"ни"}},
        // "Sam did not find the diary, and nor did Lena."
        {"neither/and-nor", "ttt", neither, {"not", "and nor"}, {}},
        // "Kate did not find the diary, and Lena did not either."
        {"neither/and-not-either", "ttt", neither, {"not", "not either"}, {}},
        // «Катя не находила дневник, как и Лена.»
        {"neither/as-well", "ttt", neither, {}, {"не", "как и"}},
        // "Morgan did not take up chess and is not 80."
        {"neither/denials", "ttt", neither, {"and"}, {"и"}},
        {"neither/apart", "ttt", neitherApart, {"different", "neither"}, {"разные", "ни один|ни одна|ни одно|" + both}},
        {"neither/apart-identity", "ttt", neitherApart, {"different", "neither"}, {"разные", "ни тот|ни та|ни то"}},
        {"neither/identity-apart", "ttt", neitherApart, {"neither", "different"}, {"ни|и не", "разные"}},
        // "Neither Olaf nor the skipper 8 miles out — two different skippers — signalled with the horn."; «Ни Миша,
        // ни музыкант, упавший в торт, не играют на скрипке, и это разные музыканты.»
        {"neither/subjects-apart", "ttt", neitherApart, {"neither", "different"}, {"ни", "разные"}},
        // "Mei is not the guest who owes 10 coins, and neither of them drank pu-erh."; «Юлия — не игрок, заказавший
        // штрудель, но ни тот, ни другой не изводит соперников стуком.»
        {"neither/not-and-neither",
         "ttt",
         neitherApart,
         {"not", "neither of them"},
         {"— не", neitherOfThem + "|ни один из них|ни одна из них|ни одно из них|" + both}},
        // "The artist with the knives is not the artist on the pony, and neither of them is Pablo."
        {"neither/not-and-neither-is", "ttt", neitherApart, {"not", "neither of them"}, {"— не", neitherOfThem}},
        // "Knut did not ski 8 km, and neither he nor the 8 km skier looks after Smoky."; «Карим не рассказывал о воре,
        // и ни он, ни тот, кто рассказывал о воре, не сидели на барабане.» The three differ pairwise, so which of them
        // comes first says nothing.
        {"neither/he-nor", "ttt", neitherApart, {"neither", "nor"}, {"ни", "не"}},
        // "Boris did not buy the ballerina's fan, and either he or the fan's buyer paid 25 francs."; «Борис не покупал
        // веер балерины, и либо он, либо тот, кто его купил, заплатил 25 франков.»
        {"either/he-or", "ttt", eitherApart, {"either", "or"}, {"либо"}},
        // "Knut did not ski 8 km. Neither he nor the 8 km skier looks after Smoky."; «Кнут не бегал 8 км. Ни он, ни
        // тот, кто пробежал 8 км, не кормили Дымка.»
        {"neither/he-nor-apart", "ttt", neitherApart, {"neither", "nor"}, {"ни", "не"}},
        // "Marco, who did not drink broth, did not run into the signpost, and neither did the broth drinker."; «Марат,
        // который не пил бульон, не въезжал в указатель, как и тот, кто пил бульон.»
        {"neither/he-who",
         "ttt",
         neitherApart,
         {"who|which", "and neither"},
         {"который|которая|которые|которое", "как и"}},
        {"either/he-or-apart", "ttt", eitherApart, {"either", "or"}, {"либо"}},
        // "Either Marco, who did not run into the snowdrift, or the skier who did got back at 16:30."
        {"either/he-who", "ttt", eitherApart, {"either", "who|which"}, {"либо", "который|которая|которые|которое"}},
        // "Bonnie does not play chess, and the pirate with gold in the teapot is neither Bonnie nor the chess player.";
        // «Бонни не играет в шахматы. Золото в чайнике прячет не она и не шахматист.»
        {"neither/he-identity", "ttt", neitherApart, {"neither", "nor"}, {"не", "и не"}},
        {"either/he-identity", "ttt", eitherApart, {"either", "or"}, {"либо"}},
        // «Дина или выбрала сиреневую глазурь, или слепила вазу, но не то и другое сразу.»
        {"either/or-not-together", "ttt", either, {}, {"или", "не то и другое"}},
        // "Runa keeps the seal or has 120 steps to climb — only one of the two."; «Рита держит тюленя или живёт в
        // башне на 120 ступеней — только что-то одно.»
        {"either/only-one", "ttt", either, {"or", "only one of the two"}, {"или", "только что-то одно"}},
        {"different/count", "ttt+", different, {"different"}, {"разные|разных"}},
        {"different/list", "ttt+", different, {"different"}, {"разные|разных"}},
        // «Ни A, ни B, ни C не пугались тени, и все трое — разные сторожа»; of three, also «A и B — разные сторожа, и
        // ни тот, ни другой не пугался тени».
        {"different/none-of", "ttt+", noneOf, {"neither|none", "different"}, {"ни|" + both, "разные"}},
        // "Neither Len, nor the reporter who …, nor the one who … wrote about the comet, and they are three different
        // people."
        {"different/neither-nor", "tttt", noneOf, {"neither", "nor", "different"}, {}},
        // «Тот, кто выехал на страусе, тот, кто получил 8 букетов, и Лола — три разных человека, и никто из них не
        // жонглировал дынями.»
        {"different/none-of-them", "tttt", noneOf, {}, {"разные|разных", "никто из них"}},
        // "Neither Lola, nor the artist on the ostrich, nor the artist who got 8 bouquets juggled melons"; «Артист с
        // дынями — не Лола, не тот, кто выехал на страусе, и не тот, кто получил 8 букетов»: nothing about the three.
        {"neither/three", "tttt", neitherOfThree, {"neither", "nor"}, {"ни"}},
        // "Boris is not in carriage No. 5, is not going to Lisbon and did not bring the samovar."
        {"neither/three-denials", "tttt", neitherOfThree, {}, {}},
        {"neither/three-identity", "tttt", neitherOfThree, {"neither", "nor"}, {"не"}},
        // "Of Wendy and Martin, one ..."; «Из Ольги и Тамары одна заплатила 15 франков, а другая — 20 франков.»
        {"pairs/of", "tttt", pair, {"of", "the other"}, {"из", "один|одна|одно", other}},
        // "Gustav drove the cabriolet or the taxi, and the driver of the 1925 car drove the other."
        {"pairs/or-and-the-other", "tttt", pair, {"or", "the other"}, {}},
        // «Тот, кто пил какао, и тот, кто пил бульон, насчитали один 15, а другой 25 метеоров.»
        {"pairs/each", "tttt", pair, {}, {"один|одна|одни|одно", other}},
        // "Either Olga paid 15 francs and Tamara paid 20 francs, or the other way round."; «Либо Ольга заплатила 15
        // франков, а Тамара — 20 франков, либо наоборот.»
        {"pairs/or-the-other-way", "tttt", pair, {"either", "the other way round"}, {"либо", "либо наоборот"}},
        // "Elsa and Tom are the volunteer with the rope and the volunteer with the ladder, in some order."; «Ольга и
        // тот, кто сидел у окна, — это тот, кто заплатил 15 франков, и тот, кто заплатил 20, в каком-то порядке.»
        {"pairs/in-some-order", "tttt", pair, {"in some order"}, {"в каком-то порядке"}},
        // «Ада и Боб — один из них пришёл с яблоком, а другой сидел на месте 1.»
        {"pairs/one-of-them", "tttt", pair, {}, {one, other}},
        // "The tenants on pegs 1 and 3 smell of mothballs and violets, in some order."
        {"pairs/shared-in-some-order", "tttt", pair, {"and", "in some order"}, {}},
    };
    return forms;
}

/// Lower-cases Latin and Cyrillic letters of UTF-8 text.
std::string Lower(const std::string& text)
{
    std::string lower = text;
    for (size_t i = 0; i < lower.size(); ++i) {
        auto& c = reinterpret_cast<unsigned char&>(lower[i]);
        if (c >= 'A' && c <= 'Z') {
            c += 'a' - 'A';
        } else if ((c == 0xD0 || c == 0xD1) && i + 1 < lower.size()) {
            auto& next = reinterpret_cast<unsigned char&>(lower[++i]);
            if (c == 0xD0 && next >= 0x90 && next <= 0x9F) {
                next += 0x20;  // А to П
            } else if (c == 0xD0 && next >= 0xA0 && next <= 0xAF) {
                c = 0xD1;  // Р to Я
                next -= 0x20;
            } else if (c == 0xD0 && next == 0x81) {
                c = 0xD1;  // Ё
                next = 0x91;
            }
        }
    }
    return lower;
}

bool IsCyrillicLead(unsigned char c)
{
    return c == 0xD0 || c == 0xD1;
}

/// Whether a Latin or Cyrillic letter or a digit ends just before this byte.
bool LetterBefore(const std::string& text, size_t at)
{
    const auto c = static_cast<unsigned char>(text[at - 1]);
    if (c < 0x80)
        return std::isalnum(c);
    return at >= 2 && IsCyrillicLead(static_cast<unsigned char>(text[at - 2]));
}

/// Whether a Latin or Cyrillic letter or a digit starts at this byte.
bool LetterAt(const std::string& text, size_t at)
{
    const auto c = static_cast<unsigned char>(text[at]);
    return c < 0x80 ? std::isalnum(c) != 0 : IsCyrillicLead(c);
}

/// Whether the text has one of the words or phrases, which are parted by "|".
bool HasOneOf(const std::string& text, const std::string& words)
{
    for (size_t from = 0;;) {
        const size_t bar = words.find('|', from);
        if (HasWord(text, words.substr(from, bar - from)))
            return true;
        if (bar == std::string::npos)
            return false;
        from = bar + 1;
    }
}

std::optional<Word> ParseWord(const json& value, char kind, const Level& level)
{
    if (kind == 't') {
        if (!value.is_array() || value.size() != 2 || !value[0].is_number_integer() || !value[1].is_number_integer())
            return std::nullopt;
        const Title title{value[0].get<int>() - 1, value[1].get<int>() - 1};
        if (title.category < 0 || title.category >= level.categories || title.element < 0 ||
            title.element >= level.entities)
            return std::nullopt;
        return Word{.title = true, .is = title};
    }
    if (!value.is_number_integer())
        return std::nullopt;
    const int number = value.get<int>();
    if (kind == 'c')
        return number >= 1 && number <= level.categories ? std::optional(Word{.number = number - 1}) : std::nullopt;
    return number >= 1 && number < level.entities ? std::optional(Word{.number = number}) : std::nullopt;
}

/// A clue's literal meaning, or what is wrong with its wording entry.
std::variant<Formula, std::string> Read(const json& entry, const Level& level)
{
    if (!entry.is_array() || entry.empty() || !entry[0].is_string())
        return std::string("is not a frame with its words");
    const Form* form = FindForm(entry[0]);
    if (!form)
        return fmt::format("has the unknown frame \"{}\"", entry[0].get<std::string>());
    Words words;
    for (size_t i = 1; i < entry.size(); ++i) {
        const size_t letter = std::min(i - 1, form->words.size() - 1);
        char kind = form->words[letter];
        if (kind == '+')
            kind = form->words[letter - 1];
        else if (i - 1 >= form->words.size())
            return fmt::format("has too many words for \"{}\"", form->name);
        const auto word = ParseWord(entry[i], kind, level);
        if (!word)
            return fmt::format("has a word that is not a {} of the board: {}",
                               kind == 't'   ? "title"
                               : kind == 'c' ? "category"
                                             : "number of steps",
                               entry[i].dump());
        words.push_back(*word);
    }
    const size_t needed = std::ranges::count_if(form->words, [](char c) { return c != '+'; });
    if (words.size() < needed)
        return fmt::format("has too few words for \"{}\"", form->name);
    return form->meaning(words);
}

bool Follows(const Level& level, Formulas premises, const Formula& conclusion)
{
    premises.push_back(Formula::Not(conclusion));
    return !Possible(premises, level.entities);
}

/// Checks one language's wording of a level.
void CheckLevel(const Level& level, const std::string& language, const json& wording, const json& texts,
                std::vector<std::string>& faults)
{
    const auto fault = [&](const std::string& what) {
        faults.push_back(fmt::format("{} {}: {}", level.id, language, what));
    };
    const Formula solution = level.Solution();
    Formulas meanings;
    Formulas orBoth;
    bool whole = true;
    for (const bool extra : {false, true}) {
        const Formulas& logic = extra ? level.extraClues : level.clues;
        const std::string key = extra ? level.id + "/extra" : level.id;
        const json entries = wording.contains(key) ? wording[key].value(language, json::array()) : json::array();
        if (entries.size() != logic.size()) {
            fault(fmt::format("{} has {} worded clues for {} in its logic", key, entries.size(), logic.size()));
            whole = false;
            continue;
        }
        for (size_t i = 0; i < logic.size(); ++i) {
            const std::string term = fmt::format("levels/{}_{}CLUE_{}", level.id, extra ? "EXTRA_" : "", i + 1);
            const std::string clue = fmt::format("{}clue {}", extra ? "extra " : "", i + 1);
            const std::string text = texts.value(term, "");
            const auto read = Read(entries[i], level);
            if (const auto* what = std::get_if<std::string>(&read)) {
                fault(fmt::format("{} {}", clue, *what));
                whole = false;
                continue;
            }
            const Form& form = *FindForm(entries[i][0]);
            for (const std::string& words : language == "ru" ? form.russian : form.english) {
                if (!HasOneOf(text, words))
                    fault(fmt::format("{} is worded as \"{}\" but lacks \"{}\": {}", clue, form.name, words, text));
            }
            const Formula& meaning = std::get<Formula>(read);
            if (!Follows(level, {solution}, meaning))
                fault(fmt::format("{} is false of the solution: {}", clue, text));
            else if (!Follows(level, {meaning}, logic[i]))
                fault(fmt::format("{} says less than its logic: {}", clue, text));
            else if (!Follows(level, {logic[i]}, meaning))
                fault(fmt::format("{} says more than its logic: {}", clue, text));
            if (!extra) {
                meanings.push_back(meaning);
                Formula either = meaning;
                if (form.orBoth && either.op == Formula::Operator::Xor)
                    either.op = Formula::Operator::Or;
                orBoth.push_back(either);
            }
        }
    }
    if (!whole)
        return;
    if (!Follows(level, meanings, solution)) {
        fault("the clues, read literally, allow another solution");
        return;
    }
    // "Either Mortimer or the 200-year ghost haunts the lift" is exclusive to most readers, but one who takes it as
    // "one or both" must not find a second answer where Mortimer is that ghost.
    if (!Follows(level, orBoth, solution))
        fault("the clues, with \"either … or\" read as one or both, allow another solution");
    const Deduction deduction = Deduce(meanings, level.categories, level.entities);
    const auto people = level.People();
    int open = 0;
    for (int first = 0; first < level.categories; ++first) {
        for (int second = first + 1; second < level.categories; ++second) {
            for (int a = 0; a < level.entities; ++a) {
                for (int b = 0; b < level.entities; ++b) {
                    const auto state = deduction.marks.At({first, a}, {second, b});
                    open += state == Marks::State::Open;
                    // A mark against the one solution would be a fault of the reasoner, not of the level.
                    if (state != Marks::State::Open &&
                        (state == Marks::State::Check) != (people[first][a] == people[second][b]))
                        fault(fmt::format("the reasoner marked {}.{}/{}.{} wrongly", first + 1, a + 1, second + 1,
                                          b + 1));
                }
            }
        }
    }
    if (deduction.contradiction || open > 0)
        fault(fmt::format("the clues, read literally, cannot be solved without guessing: {} cells stay open", open));
}

}

const Form* FindForm(const std::string& name)
{
    const auto& forms = Forms();
    const auto found = std::ranges::find(forms, name, &Form::name);
    return found == forms.end() ? nullptr : &*found;
}

bool HasWord(const std::string& text, const std::string& word)
{
    // A no-break space joins words as a space does.
    std::string spaced = text;
    for (size_t at = spaced.find("\u00A0"); at != std::string::npos; at = spaced.find("\u00A0", at))
        spaced.replace(at, 2, " ");
    const std::string lower = Lower(spaced), wanted = Lower(word);
    for (size_t at = lower.find(wanted); at != std::string::npos; at = lower.find(wanted, at + 1)) {
        const size_t end = at + wanted.size();
        if ((at == 0 || !LetterBefore(lower, at)) && (end == lower.size() || !LetterAt(lower, end)))
            return true;
    }
    return false;
}

std::vector<std::string> WordingFaults(const std::string& folder)
{
    const json wording = Load(folder, "levels/wording.json");
    const std::vector<Level> levels = LoadLevels(folder);
    std::vector<std::string> faults;
    for (const std::string language : {"en", "ru"}) {
        const json texts = Load(folder, "locale/" + language + "/levels.json");
        for (const Level& level : levels)
            CheckLevel(level, language, wording, texts, faults);
    }
    return faults;
}

}
