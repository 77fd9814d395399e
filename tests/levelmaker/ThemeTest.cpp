#include "levelmaker/Level.h"
#include "levelmaker/Phrasing.h"
#include "levelmaker/Proofreader.h"
#include "levelmaker/Text.h"
#include "levelmaker/ThemeReader.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace levelmaker {
namespace {

constexpr const char* Picnic = R"([theme people]
en noun: guest; guests
ru noun: гость; гости
[category Guest = Гость]
- Ada = Ада (f)
- Bob = Боб
- Cy = Сай
en who: {T}
ru who: {T}
[category Fruit = Фрукт]
- Apple = Яблоко; яблоком
- Plum = Слива; сливой
- Pear = Груша; грушей
en who: the guest with the {t}
en is: came with a {t}
en not: did not bring a {t}
en ask: who brought what
ru who: гость, пришедший с {1},
ru is: {пришёл|пришла|пришли} с {1}
ru not: не приходил~ с {1}
ru ask: кто с чем пришёл
[ordered Seat = Место]
- Seat 1 = Место 1; 1
- Seat 2 = Место 2; 2
- Seat 3 = Место 3; 3
en who: the guest in {t}
en is: took {t}
en not: did not take {t}
en ask: who sat where
en gaps: one seat; two seats
en less: {A} sat left of {B}
en more: {A} sat right of {B}
en less by: {A} sat {gap} left of {B}
en more by: {A} sat {gap} right of {B}
ru who: гость на месте {1}
ru is: сидел~ на месте {1}
ru not: не сидел~ на месте {1}
ru ask: кто где сидел
ru gaps: одно место; два места
ru less: {A} сидел~ левее, чем {B}
ru more: {A} сидел~ правее, чем {B}
ru less by: {A} сидел~ на {gap} левее, чем {B}
ru more by: {A} сидел~ на {gap} правее, чем {B}
[level cs0101]
use: Guest, Fruit, Seat
size: 3
pin: Ada = Plum
en story: A picnic.
ru story: Пикник.
)";

constexpr Entity Ada{0, 0};
constexpr Entity Bob{0, 1};
constexpr Entity Apple{1, 0};
constexpr Entity Plum{1, 1};
constexpr Entity Seat1{2, 0};
constexpr Entity Seat3{2, 2};
constexpr Entity Cy{0, 2};

Theme Checked(const std::string& source)
{
    std::istringstream text(source);
    Theme theme = ThemeReader::Read("cases/picnic.theme", text);
    Proofreader(theme).Check();
    return theme;
}

/// The theme with the genitives that «из …» and «чем у …» need: of the guests and of the guest in a seat.
std::string WithGenitives(std::string source)
{
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"- Ada = Ада (f)", "- Ada = Ада; Ады (f)"},
             {"- Bob = Боб", "- Bob = Боб; Боба"},
             {"- Cy = Сай", "- Cy = Сай; Сая"},
             {"ru who: {T}", "ru who: {T}\nru who.gen: {1}"},
             {"ru who: гость на месте {1}", "ru who: гость на месте {1}\nru who.gen: гостя на месте {1}"}})
        source = ReplaceAll(std::move(source), from, to);
    return source;
}

/// What one level's narrator says of a clue, said as many times: a level takes the build it has said least, so a few
/// turns show every frame of a kind.
std::set<std::string> Phrasings(const Theme& theme, Language language, const Clue& clue, int turns)
{
    Narrator narrator(theme, language, Random("test"));
    std::set<std::string> said;
    for (int turn = 0; turn < turns; ++turn)
        said.insert(narrator.Say(clue).text);
    return said;
}

/// The 3x3 case levels that the first `seeds` seeds make of the theme; a seed may make none.
std::vector<Level> LevelsOf(const Theme& theme, int seeds)
{
    std::vector<Level> levels;
    for (int seed = 0; seed < seeds; ++seed) {
        if (auto level = Level::Make({.id = "cs0101", .theme = "picnic", .size = {3, 3}, .seed = seed}, theme))
            levels.push_back(std::move(*level));
    }
    return levels;
}

TEST(Theme, AFaultIsReportedWithItsFileAndLine)
{
    struct Fault {
        const char* sound;
        const char* faulty;
        const char* error;
    };
    const std::vector<Fault> faults{
        {"- Bob = Боб", "- Bob", "picnic.theme:6: expected \"English = Russian\""},
        {"- Bob =", "- Bartholomew Junior =", "picnic.theme:6: the title"},
        {"- Bob =", "- Pear =", "picnic.theme:10: \"Pear\" is the title of two"},
        {"Слива; сливой", "Слива", "picnic.theme:12: \"Слива\" has not as many forms"},
        {"came with a {t}", "came with a {1}", "picnic.theme:15: {1} stands for nothing"},
        {"came with a {t}", "came late", "picnic.theme:15: \"came late\" lacks {T}"},
        {"не приходил~", "не {приходил|приходила}", "picnic.theme:20: {приходил|приходила} needs a form number 3"},
        {"en ask: who sat", "en asks: who sat", "picnic.theme:29: \"asks\" is not a key"},
        {"one seat; two seats", "one seat", "picnic.theme:30: needs 2 gaps"},
        {"{A} sat left of {B}", "{A} sat left of {B.hat}", "lacks \"en who.hat\""},
        {"pin: Ada = Plum", "pin: Ada = Fig", "picnic.theme:47: no entity above is titled \"Fig\""},
        {"pin: Ada = Plum", "pin: Ada = Plum\npin: Bob = Plum", "picnic.theme:44: the pins contradict"},
        {"ru story: Пикник.", "", "picnic.theme:44: needs a story"}};
    for (const auto& [sound, faulty, error] : faults) {
        try {
            Checked(ReplaceAll(Picnic, sound, faulty));
            ADD_FAILURE() << "accepted: " << faulty;
        } catch (const SourceError& thrown) {
            EXPECT_TRUE(Contains(thrown.what(), error)) << thrown.what();
        }
    }
}

TEST(Theme, CluesAreGrammaticalAndPointTheRightWay)
{
    struct Case {
        Clue clue;
        Language language;
        std::set<std::string> phrasings;
    };
    // A parted "neither" of Ada, the guest with the apple and seat 1 reads the same whichever of the three it denies.
    const std::set<std::string> partedInEnglish{
        "Ada did not bring an apple, and neither she nor the guest with the apple took seat 1.",
        "Ada did not bring an apple. Neither she nor the guest with the apple took seat 1.",
        "Ada did not bring an apple, and the guest in seat 1 was neither Ada nor the one with the apple.",
        "Ada, who did not bring an apple, did not take seat 1, and neither did the guest with the apple.",
        "The guest with the apple, the one in seat 1 and Ada are three different guests."};
    const std::set<std::string> partedInRussian{
        "Ада не приходила с яблоком, и ни она, ни гость, пришедший с яблоком, не сидели на месте 1.",
        "Ада не приходила с яблоком. Ни она, ни гость, пришедший с яблоком, не сидели на месте 1.",
        "Ада, которая не приходила с яблоком, не сидела на месте 1, как и гость, пришедший с яблоком."};
    const std::vector<Case> cases{
        {{ClueKind::Is, {Apple, Ada}}, English, {"Ada came with an apple."}},
        {{ClueKind::Is, {Ada, Plum}}, Russian, {"Ада пришла со сливой."}},
        {{ClueKind::Not, {Apple, Seat1}}, Russian, {"Гость, пришедший с яблоком, не сидел на месте 1."}},
        {{ClueKind::Either, {Ada, Apple, Plum}},
         English,
         {"Ada came with either an apple or a plum.", "Ada came with an apple or a plum."}},
        {{ClueKind::Either, {Ada, Apple, Seat1}},
         English,
         {"Ada either came with an apple or took seat 1, but not both.",
          "Ada came with an apple or took seat 1, but not both."}},
        // A bare "or" after a denial is read by some as "not both".
        {{ClueKind::Neither, {Ada, Apple, Plum}},
         English,
         {"Ada came with neither an apple nor a plum.", "Ada did not bring either an apple or a plum."}},
        {{ClueKind::Neither, {Ada, Apple, Plum}},
         Russian,
         {"Ада не приходила ни с яблоком, ни со сливой.", "Ни с яблоком, ни со сливой Ада не приходила."}},
        {{ClueKind::Neither, {Ada, Seat1, Seat3}}, Russian, {"Ада сидела не на месте 1 и не на месте 3."}},
        {{ClueKind::Neither, {Apple, Ada, Bob}},
         Russian,
         {"Ни Ада, ни Боб не приходили с яблоком.", "С яблоком не приходили ни Ада, ни Боб.",
          "Гость, пришедший с яблоком, — не Ада и не Боб.", "Ада не приходила с яблоком, как и Боб."}},
        // Across categories the two that the subject is not are also not each other, and the words say so as a
        // plain fact; a woman is not set against a description in the masculine («Ада — не гость»), nor in Russian
        // one description against another where a plainer sentence can be said, and one verb is not said of a
        // woman and a man («На месте 1 сидела не она и не гость …»).
        {{ClueKind::Neither, {Seat1, Ada, Apple}}, English, partedInEnglish},
        {{ClueKind::Neither, {Seat1, Ada, Apple}}, Russian, partedInRussian},
        {{ClueKind::Neither, {Ada, Apple, Seat1}}, English, partedInEnglish},
        {{ClueKind::Neither, {Ada, Apple, Seat1}}, Russian, partedInRussian},
        // Where the other clues tell the two apart, the clue need not, and says only what it denies.
        {{ClueKind::Neither, {Seat1, Ada, Apple}, 0, 0, true},
         English,
         {"Neither Ada nor the guest with the apple took seat 1.",
          "Ada did not take seat 1, and nor did the guest with the apple.",
          "Ada did not take seat 1, and the guest with the apple did not either.",
          "The guest in seat 1 was neither Ada nor the one with the apple."}},
        {{ClueKind::Neither, {Ada, Apple, Seat1}, 0, 0, true},
         Russian,
         {"Ада не приходила с яблоком и не сидела на месте 1."}},
        {{ClueKind::Either, {Seat1, Apple, Ada}, 0, 0, true},
         English,
         {"Either Ada or the guest with the apple took seat 1.", "Ada or the guest with the apple took seat 1.",
          "The guest in seat 1 was either Ada or the one with the apple."}},
        // Of two names, what was done leads, and the two who may have done it come last, as Russian puts what is new.
        {{ClueKind::Either, {Apple, Bob, {0, 2}}},
         Russian,
         {"С яблоком пришёл либо Боб, либо Сай.", "Либо Боб, либо Сай пришёл с яблоком.",
          "Гость, пришедший с яблоком, — это либо Боб, либо Сай."}},
        // Of a woman and a man by name, a verb would agree with one and point at them; «кто» takes the masculine of
        // anyone.
        {{ClueKind::Either, {Apple, Ada, Bob}},
         Russian,
         {"С яблоком пришёл кто-то из двоих: Ада или Боб.", "Гость, пришедший с яблоком, — это либо Ада, либо Боб."}},
        // So too of a woman and «гость, …», whose masculine would clash with her name.
        {{ClueKind::Either, {Seat1, Apple, Ada}, 0, 0, true},
         Russian,
         {"На месте 1 сидел кто-то из двоих: Ада или гость, пришедший с яблоком.",
          "Гость на месте 1 — это либо Ада, либо гость, пришедший с яблоком."}},
        {{ClueKind::Neither, {Apple, Ada, Seat1}, 0, 0, true},
         Russian,
         {"Ни Ада, ни гость на месте 1 не приходили с яблоком.", "С яблоком не приходили ни Ада, ни гость на месте 1.",
          "Гость, пришедший с яблоком, — не Ада и не гость на месте 1.",
          "Ада не приходила с яблоком, как и гость на месте 1."}},
        // Each half agrees with its own subject, and «один» with the pair; "in some order" is a setter's formula.
        {{ClueKind::Pairs, {Ada, Bob, Apple, Plum}},
         English,
         {"Of Ada and Bob, one came with an apple and the other with a plum.",
          "Either Ada came with an apple and Bob with a plum, or the other way round."}},
        {{ClueKind::Pairs, {Ada, Bob, Apple, Plum}},
         Russian,
         {"Либо Ада пришла с яблоком, а Боб — со сливой, либо наоборот.",
          "Ада и Боб пришли один с яблоком, а другой со сливой."}},
        // Two names share the verb as two descriptions do; «один» of a man and a woman is masculine, as of anyone
        // unknown.
        {{ClueKind::Pairs, {Bob, Cy, Seat1, Seat3}},
         Russian,
         {"Либо Боб сидел на месте 1, а Сай — на месте 3, либо наоборот.",
          "Боб и Сай сидели один на месте 1, а другой на месте 3."}},
        {{ClueKind::Pairs, {Bob, Cy, Apple, Seat1}},
         Russian,
         {"Боб и Сай — один из них пришёл с яблоком, а другой сидел на месте 1."}},
        // With no genitive for «из», the two are named and the facts follow them: "in some order" is a setter's
        // formula.
        {{ClueKind::Pairs, {Ada, Bob, Apple, Seat1}},
         Russian,
         {"Ада и Боб — один из них пришёл с яблоком, а другой сидел на месте 1."}},
        // Two descriptions said in full before "or the other way round" are too long to hold, and joined by a bare
        // "or" they run into one another.
        {{ClueKind::Pairs, {Apple, Plum, Seat1, Seat3}},
         English,
         {"Of the guest with the apple and the one with the plum, one took seat 1 and the other seat 3."}},
        // "Ada, the guest with the apple and …" reads at first as Ada being that guest: a lone name goes last.
        {{ClueKind::Different, {Ada, Apple, Seat1}},
         English,
         {"Ada did not bring an apple, and neither she nor the guest with the apple took seat 1.",
          "Ada did not bring an apple. Neither she nor the guest with the apple took seat 1.",
          "Ada did not bring an apple, and the guest in seat 1 was neither Ada nor the one with the apple.",
          "Ada, who did not bring an apple, did not take seat 1, and neither did the guest with the apple.",
          "The guest with the apple, the one in seat 1 and Ada are three different guests."}},
        {{ClueKind::Different, {Ada, Apple, Seat1}}, Russian, partedInRussian},
        {{ClueKind::Less, {Ada, Bob}, 2}, English, {"Ada sat left of Bob.", "Bob sat right of Ada."}},
        // The second of two described alike is "the one", and in Russian its participle stands alone.
        {{ClueKind::Less, {Apple, Plum}, 2},
         English,
         {"The guest with the apple sat left of the one with the plum.",
          "The guest with the plum sat right of the one with the apple."}},
        {{ClueKind::Less, {Apple, Plum}, 2},
         Russian,
         {"Гость, пришедший с яблоком, сидел левее, чем пришедший со сливой.",
          "Гость, пришедший со сливой, сидел правее, чем пришедший с яблоком."}},
        {{ClueKind::Gap, {Ada, Apple}, 2, 2},
         Russian,
         {"Ада сидела на два места левее, чем гость, пришедший с яблоком.",
          "Гость, пришедший с яблоком, сидел на два места правее, чем Ада."}}};
    const Theme theme = Checked(Picnic);
    for (const auto& [clue, language, phrasings] : cases) {
        EXPECT_EQ(Phrasings(theme, language, clue, 8), phrasings);
    }
}

// "Neither Ada nor Bob …" is how a denial of two is said; the other builds are a change from it, not a first choice.
// "Did not come either with an apple or with a plum" may be heard as "came with one of them, or neither".
TEST(Theme, ADenialOfTwoOpensOnItsPlainestBuild)
{
    const Theme theme = Checked(Picnic);
    const Clue neither{ClueKind::Neither, {Apple, Ada, Bob}};
    EXPECT_EQ(Phrasings(theme, English, neither, 1), std::set<std::string>{"Neither Ada nor Bob came with an apple."});
    EXPECT_EQ(Phrasings(theme, Russian, neither, 1), std::set<std::string>{"Ни Ада, ни Боб не приходили с яблоком."});
    EXPECT_EQ(Phrasings(theme, English, {ClueKind::Either, {Apple, Ada, Bob}}, 1),
              std::set<std::string>{"Either Ada or Bob came with an apple."});
    const Theme each = Checked(ReplaceAll(ReplaceAll(Picnic, "en is: came with a {t}", "en is: came ^with a {t}"),
                                          "en not: did not bring a {t}", "en not: did not come ^with a {t}"));
    for (const std::string& text : Phrasings(each, English, {ClueKind::Neither, {Ada, Apple, Plum}}, 4))
        EXPECT_FALSE(Contains(text, " either with")) << text;
}

// Readers took «Ада и Боб — один из них …» for a topic left hanging: where the genitive allows, the pair is said «Из
// Ады и Боба один …», a name and a description too, and a verb the halves share is said once.
TEST(Theme, ARussianPairIsSaidWithIzOrOneVerb)
{
    const Theme theme = Checked(WithGenitives(Picnic));
    EXPECT_EQ(Phrasings(theme, Russian, {ClueKind::Pairs, {Ada, Bob, Apple, Seat1}}, 4),
              std::set<std::string>{"Из Ады и Боба один пришёл с яблоком, а другой сидел на месте 1."});
    const auto described = Phrasings(theme, Russian, {ClueKind::Pairs, {Bob, Seat3, Apple, Plum}}, 6);
    EXPECT_TRUE(described.contains("Из Боба и гостя на месте 3 один пришёл с яблоком, а другой — со сливой."))
        << *described.begin();
    for (const std::string& text : described)
        EXPECT_FALSE(Contains(text, "один из них")) << text;
}

// «Левее, чем гость, пришедший со сливой, сидел гость, пришедший с яблоком» makes a reader hold one description while
// waiting for the other; before a name it is short enough.
TEST(Theme, ARussianComparisonOfTwoDescriptionsSaysItsSubjectFirst)
{
    const Theme theme = Checked(ReplaceAll(
        ReplaceAll(Picnic, "ru less: {A} сидел~ левее, чем {B}",
                   "ru less: Левее, чем {B}, сидел~ {A} | {A} сидел~ левее, чем {B}"),
        "ru more: {A} сидел~ правее, чем {B}", "ru more: Правее, чем {B}, сидел~ {A} | {A} сидел~ правее, чем {B}"));
    const auto fronted = [](const std::string& text) {
        return text.starts_with("Левее") || text.starts_with("Правее");
    };
    int named = 0;
    for (const std::string seed : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
        Narrator described(theme, Russian, Random(seed));
        const std::string text = described.Say({ClueKind::Less, {Apple, Plum}, 2}).text;
        EXPECT_FALSE(fronted(text)) << text;
        Narrator withName(theme, Russian, Random(seed));
        named += fronted(withName.Say({ClueKind::Less, {Ada, Plum}, 2}).text);
    }
    EXPECT_GT(named, 0);
}

// "Ada or the guest in seat 3 ate the apple, and the other …" may be heard as one guest by two names; "the other" said
// of the thing cannot.
TEST(Theme, APairSaidWithOrPointsBackAtTheOtherThing)
{
    const Theme theme = Checked(ReplaceAll(Picnic, "en is: came with a {t}", "en is: ate the {t}"));
    EXPECT_EQ(Phrasings(theme, English, {ClueKind::Pairs, {Ada, Bob, Apple, Plum}}, 8),
              (std::set<std::string>{"Of Ada and Bob, one ate the apple and the other the plum.",
                                     "Ada ate the apple or the plum, and Bob ate the other.",
                                     "Either Ada ate the apple and Bob the plum, or the other way round."}));
    // The thing's noun is said with each thing, lest the first be heard alone.
    const Theme pies = Checked(ReplaceAll(Picnic, "en is: came with a {t}", "en is: ate the {t} pie"));
    EXPECT_TRUE(Phrasings(pies, English, {ClueKind::Pairs, {Ada, Bob, Apple, Plum}}, 8)
                    .contains("Ada ate the apple pie or the plum pie, and Bob ate the other."));
    // Two descriptions joined by a bare "or" run into one another; two things do not.
    const auto described = Phrasings(theme, English, {ClueKind::Pairs, {Seat1, Seat3, Apple, Plum}}, 8);
    EXPECT_TRUE(
        described.contains("The guest in seat 1 ate the apple or the plum, and the one in seat 3 ate the other."));
    for (const std::string& text : described)
        EXPECT_FALSE(Contains(text, " or the one") || Contains(text, " or the guest")) << text;
}

// «…, чем Сай» or «Сай сидел правее, …» twice in a level reads as one sentence said twice: the second comparison turns
// round.
TEST(Theme, TwoComparisonsDoNotSayOneHalfAlike)
{
    const Theme theme = Checked(Picnic);
    const auto halves = [](const std::string& text) {
        const size_t than = text.find(", чем ");
        return std::pair{text.substr(0, than), text.substr(than)};
    };
    for (const Entity first : {Ada, Cy}) {
        for (const char* seed : {"a", "b", "c", "d"}) {
            Narrator narrator(theme, Russian, Random(seed));
            const Entity second = first == Cy ? Ada : Cy;
            const auto a = halves(narrator.Say({ClueKind::Less, {first, second}, 2}).text);
            narrator.Say({ClueKind::Less, {Apple, Plum}, 2});
            const auto b =
                halves(narrator.Say({ClueKind::Less, {first == Cy ? Cy : Bob, first == Cy ? Bob : Cy}, 2}).text);
            EXPECT_NE(a.first, b.first);
            EXPECT_NE(a.second, b.second);
        }
    }
}

// "The guest who …" at the head of clue after clue reads as a form: from the third, the theme's other words lead.
TEST(Theme, NoThreeWordsOpenMoreThanTwoCluesWhereOtherWordsWill)
{
    const Theme theme = Checked(
        ReplaceAll(Picnic, "en who: the guest with the {t}",
                   "en who: the guest who brought the {t} | the guest who came with the {t} | the {t} bringer"));
    for (const char* seed : {"a", "b", "c"}) {
        Narrator narrator(theme, English, Random(seed));
        int ledByGuest = 0;
        for (const Entity fruit : {Apple, Plum, Entity{1, 2}, Apple, Plum, Entity{1, 2}})
            ledByGuest += narrator.Say({ClueKind::Not, {fruit, Seat1}}).text.starts_with("The guest who");
        EXPECT_EQ(ledByGuest, 2) << seed;
    }
}

// A swap of two descriptions says the pair first: each said in full before "or the other way round" is too long to
// hold.
TEST(Theme, ASwapOfTwoDescriptionsSaysThePairFirst)
{
    const Theme theme = Checked(ReplaceAll(Picnic, "ru who: гость, пришедший с {1},",
                                           "ru who: гость, пришедший с {1},\nru who.gen: гостя, пришедшего с {1},"));
    // «Из двоих — гостя, …, и гостя, …, — один …» read as a puzzle-book formula: the pair shares the verb.
    const std::set<std::string> shared{
        "Гость, пришедший с яблоком, и тот, кто пришёл со сливой, сидели один на месте 1, а другой на месте 3."};
    EXPECT_EQ(Phrasings(theme, Russian, {ClueKind::Pairs, {Apple, Plum, Seat1, Seat3}}, 4), shared);
    EXPECT_EQ(Phrasings(theme, Russian, {ClueKind::Pairs, {Ada, Bob, Seat1, Seat3}}, 4),
              (std::set<std::string>{"Либо Ада сидела на месте 1, а Боб — на месте 3, либо наоборот.",
                                     "Ада и Боб сидели один на месте 1, а другой на месте 3."}));
    // Nor is the noun said twice in a breath, whatever the theme's genitive.
    const Theme that = Checked(ReplaceAll(
        Picnic, "ru who: гость, пришедший с {1},",
        "ru who: гость, пришедший с {1},\nru who.gen: гостя, пришедшего с {1}, | того, кто приходил с {1},"));
    EXPECT_EQ(Phrasings(that, Russian, {ClueKind::Pairs, {Apple, Plum, Seat1, Seat3}}, 4), shared);
}

// Turned round, a comparison takes words that lead with its other half, even where the theme's "less" can lead with
// either, and even where a "whoever" it would have said gave way to other words.
TEST(Theme, ATurnedComparisonSaysNeitherHalfAgain)
{
    const Theme theme =
        Checked(ReplaceAll(ReplaceAll(ReplaceAll(Picnic, "en who: the guest with the {t}",
                                                 "en who: whoever brought a {t} | the guest with the {t}"),
                                      "en less: {A} sat left of {B}",
                                      "en less: {B} sat further right than {A} | {A} sat further left than {B}"),
                           "en more: {A} sat right of {B}", "en more: {A} sat further right than {B}"));
    const std::vector<Clue> clues{
        {ClueKind::Less, {Apple, Ada}, 2}, {ClueKind::Less, {Apple, Bob}, 2}, {ClueKind::Less, {Plum, Ada}, 2}};
    for (const char* seed : {"a", "b", "c", "d", "e", "f"}) {
        Narrator narrator(theme, English, Random(seed));
        std::set<std::string> before;
        std::set<std::string> after;
        for (const Clue& clue : clues) {
            std::string text = narrator.Say(clue).text;
            text = Lowered(text.substr(0, text.size() - 1));
            const size_t than = text.find(" than ");
            EXPECT_TRUE(before.insert(text.substr(0, than)).second) << seed << ": " << text;
            EXPECT_TRUE(after.insert(text.substr(than)).second) << seed << ": " << text;
        }
    }
}

// «…, чем явившийся со сливой»: a reflexive participle stands alone the second time too, and a «который» says
// «тот, что».
TEST(Theme, ARussianNounIsNotSaidAgainAfterThan)
{
    const std::vector<std::pair<std::string, std::set<std::string>>> cases{
        {"ru who: гость, явившийся с {1},",
         {"Гость, явившийся с яблоком, сидел левее, чем явившийся со сливой.",
          "Гость, явившийся со сливой, сидел правее, чем явившийся с яблоком."}},
        {"ru who: гость, который явился с {1},",
         {"Гость, который явился с яблоком, сидел левее, чем тот, что явился со сливой.",
          "Гость, который явился со сливой, сидел правее, чем тот, что явился с яблоком."}},
        // Where the theme has it, «тот, кто …» stands in for the bare participle.
        {"ru who: гость, явившийся с {1}, | тот, кто явился с {1},",
         {"Гость, явившийся с яблоком, сидел левее, чем тот, кто явился со сливой.",
          "Тот, кто явился со сливой, сидел правее, чем тот, кто явился с яблоком."}}};
    for (const auto& [who, expected] : cases) {
        const Theme theme = Checked(ReplaceAll(Picnic, "ru who: гость, пришедший с {1},", who));
        EXPECT_EQ(Phrasings(theme, Russian, {ClueKind::Less, {Apple, Plum}, 2}, 2), expected);
    }
    // So where the phrase says its second subject first: «{B} сидел правее, чем {A}».
    const Theme turned =
        Checked(ReplaceAll(ReplaceAll(ReplaceAll(Picnic, "ru who: гость, пришедший с {1},",
                                                 "ru who: гость, явившийся с {1}, | тот, кто явился с {1},"),
                                      "ru less: {A} сидел~ левее, чем {B}", "ru less: {B} сидел~ правее, чем {A}"),
                           "ru more: {A} сидел~ правее, чем {B}", "ru more: {B} сидел~ левее, чем {A}"));
    for (const std::string& text : Phrasings(turned, Russian, {ClueKind::Less, {Apple, Plum}, 2}, 2))
        EXPECT_TRUE(Contains(text, "чем тот, кто явился")) << text;
    // And in the genitive, after «чем у».
    std::string genitive = WithGenitives(Picnic);
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"ru who: гость, пришедший с {1},",
              "ru who: гость, явившийся с {1},\nru who.gen: гостя, явившегося с {1}, | того, кто явился с {1},"},
             {"ru less: {A} сидел~ левее, чем {B}", "ru less: у {A.gen} место левее, чем у {B.gen}"},
             {"ru more: {A} сидел~ правее, чем {B}", "ru more: у {A.gen} место правее, чем у {B.gen}"}})
        genitive = ReplaceAll(genitive, from, to);
    const Theme owned = Checked(genitive);
    EXPECT_EQ(Phrasings(owned, Russian, {ClueKind::Less, {Apple, Plum}, 2}, 2),
              (std::set<std::string>{"У гостя, явившегося с яблоком, место левее, чем у того, кто явился со сливой.",
                                     "У того, кто явился со сливой, место правее, чем у того, кто явился с яблоком."}));
}

// "The budget is not in the helmet, and neither it nor …": "it" would point as well at the helmet.
TEST(Theme, AThingPointedBackAtIsNamedAgain)
{
    const Theme theme = Checked(ReplaceAll(Picnic, "[theme people]", "[theme things]"));
    const std::vector<std::pair<Language, std::string>> cases{
        {English, "Ada did not bring an apple, and neither Ada nor the guest with the apple took seat 1."},
        {Russian, "Ада не приходила с яблоком, и ни Ада, ни гость, пришедший с яблоком, не сидели на месте 1."}};
    for (const auto& [language, expected] : cases) {
        const auto said = Phrasings(theme, language, {ClueKind::Neither, {Seat1, Ada, Apple}}, 8);
        EXPECT_TRUE(said.contains(expected)) << *said.begin();
        for (const std::string& text : said)
            EXPECT_FALSE(Contains(text, " it nor ") || Contains(text, "ни она,")) << text;
    }
}

// "Neither Ada nor Bob left something in seat 1" denies with the wrong word.
TEST(Theme, WhatNoOneDidIsAnything)
{
    const Theme theme = Checked(ReplaceAll(ReplaceAll(Picnic, "en is: took {t}", "en is: left something in {t}"),
                                           "en not: did not take {t}", "en not: did not leave anything in {t}"));
    for (const Clue& clue : {Clue{ClueKind::Neither, {Seat1, Ada, Bob}}, Clue{ClueKind::Neither, {Ada, Seat1, Seat3}},
                             Clue{ClueKind::Neither, {Seat1, Ada, Apple}}}) {
        const auto said = Phrasings(theme, English, clue, 8);
        EXPECT_TRUE(std::ranges::any_of(said, [](const std::string& text) { return Contains(text, "anything"); }))
            << *said.begin();
        for (const std::string& text : said)
            EXPECT_FALSE(Contains(text, "left something in seat")) << text;
    }
}

// «Не покупала ни клетку, ни аккордеон» wants the genitive: a theme says what follows «ни …, ни …» apart.
TEST(Theme, ARussianNeitherOfTwoThingsTakesItsOwnDenial)
{
    const Theme theme =
        Checked(ReplaceAll(Picnic, "ru not: не приходил~ с {1}", "ru not: не приходил~ с {1}\nru nor: не угощал~ {1}"));
    const auto said = Phrasings(theme, Russian, {ClueKind::Neither, {Ada, Apple, Plum}}, 8);
    EXPECT_TRUE(said.contains("Ада не угощала ни яблоком, ни сливой.")) << *said.begin();
    EXPECT_EQ(Phrasings(theme, Russian, {ClueKind::Not, {Ada, Apple}}, 4),
              (std::set<std::string>{"Ада не приходила с яблоком."}));
}

// «Боб не приходил с яблоком, и ни он, ни тот, кто приходил с яблоком, …» says the same words twice in a breath.
TEST(Theme, APointedBackSubjectRepeatsTheDenialLeastOfAll)
{
    const Theme theme = Checked(ReplaceAll(Picnic, "ru who: гость, пришедший с {1},",
                                           "ru who: тот, кто приходил с {1}, | гость, пришедший с {1},"));
    Narrator narrator(theme, Russian, Random("test"));
    int pointed = 0;
    for (int turn = 0; turn < 4; ++turn) {
        const std::string text = narrator.Say({ClueKind::Neither, {Seat1, Bob, Apple}}).text;
        if (Contains(text, "ни он,")) {
            ++pointed;
            EXPECT_TRUE(Contains(text, "ни он, ни гость, пришедший с яблоком")) << text;
        }
    }
    EXPECT_GT(pointed, 0);
}

/// The picnic with a fourth category, hats.
Theme WithHats(const std::string& from = Picnic, const std::string& more = "")
{
    const std::string hats = R"([category Hat = Шляпа]
- Red = Красная; красную; красной
- Blue = Синяя; синюю; синей
- Green = Зелёная; зелёную; зелёной
en who: the guest in the {t} hat
en is: wore the {t} hat
en not: did not wear the {t} hat
en ask: who wore which hat
ru who: гость в {2} шляпе
ru is: {носил|носила|носили} {1} шляпу
ru not: не {носил|носила|носили} {1} шляпу
ru ask: кто в какой шляпе
)" + more + "[level cs0101]";
    return Checked(ReplaceAll(ReplaceAll(from, "[level cs0101]", hats), "use: Guest, Fruit, Seat",
                              "use: Guest, Fruit, Seat, Hat"));
}

// «Тот, кто сидел с яблоком, не сидел на месте 1» says «сидел» twice where another phrase says it once.
TEST(Theme, ASubjectIsToldInWordsItsPredicateDoesNotEcho)
{
    const Theme theme = Checked(ReplaceAll(Picnic, "ru who: гость, пришедший с {1},",
                                           "ru who: тот, кто сидел с {1}, | гость, пришедший с {1},"));
    Narrator narrator(theme, Russian, Random("test"));
    for (int turn = 0; turn < 4; ++turn) {
        const std::string text = narrator.Say({ClueKind::Not, {Apple, Seat1}}).text;
        EXPECT_TRUE(text.starts_with("Гость, пришедший с яблоком,")) << text;
    }
}

// Of four, "A, B, C and D are four different guests" is a tally to check, and "Neither Ada, nor the guest with the
// apple, nor …" after the three were told apart read as a template: the three are rolled, then what none of them did.
TEST(Theme, AFourRollSaysWhatNoneOfTheThreeDid)
{
    const Theme theme = WithHats();
    constexpr Entity red{3, 0};
    for (const Language language : {English, Russian}) {
        const auto said = Phrasings(theme, language, {ClueKind::Different, {Ada, Apple, Seat1, red}}, 8);
        // Each says that the three differ and what none of them did: a bare "neither, nor, nor" says only the latter.
        for (const std::string& text : said) {
            EXPECT_TRUE(Contains(text, "none of them") || Contains(text, ", and they are three different guests") ||
                        Contains(text, "никто из них") || Contains(text, "ни гость"))
                << text;
            EXPECT_FALSE(Contains(text, "four different") || Contains(text, "эти двое")) << text;
        }
        if (language == English) {
            EXPECT_EQ(said.size(), 2u);
        }
    }
    Narrator narrator(theme, English, Random("test"));
    EXPECT_EQ(narrator.Say({ClueKind::Different, {Ada, Apple, Seat1, red}}).text,
              "The guest with the apple, the one in seat 1 and Ada are three different guests, and none of them wore "
              "the red hat.");
}

// "The one" stands for a subject only: "… nor the one who rang the one at seat 1" was shipped.
TEST(Theme, TheOneStandsOnlyForASubject)
{
    const Theme theme = Checked(ReplaceAll(
        ReplaceAll(ReplaceAll(Picnic, "en who: the guest in {t}", "en who: the guest who rang the bell at {t}"),
                   "en is: took {t}", "en is: rang the bell at {t}"),
        "en not: did not take {t}", "en not: did not ring the bell at {t}"));
    Narrator narrator(theme, English, Random("test"));
    int said = 0;
    for (int turn = 0; turn < 8; ++turn) {
        const std::string text = narrator.Say({ClueKind::Neither, {Apple, Ada, Seat1}}).text;
        EXPECT_FALSE(Contains(text, "the one at")) << text;
        said += Contains(text, "rang the bell at seat 1") || Contains(text, "ring the bell at seat 1");
    }
    EXPECT_GT(said, 0);
}

// A noun of two words is one head: "the one guest with the plum" was said when only its first word was taken.
TEST(Theme, TheOneStandsForANounOfSeveralWords)
{
    std::string source = ReplaceAll(Picnic, "en noun: guest; guests", "en noun: party guest; party guests");
    source = ReplaceAll(source, "en who: the guest with", "en who: the party guest with");
    source = ReplaceAll(source, "en who: the guest in", "en who: the party guest in");
    EXPECT_EQ(Phrasings(Checked(source), English, {ClueKind::Less, {Apple, Plum}, 2}, 4),
              (std::set<std::string>{"The party guest with the apple sat left of the one with the plum.",
                                     "The party guest with the plum sat right of the one with the apple."}));
}

// Where the theme can say a fact of the thing a subject has, two things are never told apart through their owner.
TEST(Theme, AFactOfTwoThingsIsSaidOfTheThing)
{
    std::string source = ReplaceAll(Picnic, "en who: {T}\n", "en who: {T}\nen who.fruit: {T}’s fruit\n");
    source = ReplaceAll(source, "en who: the guest with the {t}\n",
                        "en who: the guest with the {t}\nen who.fruit: the {t}\n");
    source = ReplaceAll(source, "en is: took {t}\n", "en is: took {t} | {A.fruit} lay on {t}\n");
    const Theme theme = Checked(source);
    EXPECT_EQ(Phrasings(theme, English, {ClueKind::Is, {Apple, Seat1}}, 4),
              std::set<std::string>{"The apple lay on seat 1."});
    EXPECT_EQ(Phrasings(theme, English, {ClueKind::Is, {Ada, Seat1}}, 4),
              (std::set<std::string>{"Ada took seat 1.", "Ada’s fruit lay on seat 1."}));
    // A name's thing said twice in a clue is said once.
    const Theme compared =
        Checked(ReplaceAll(source, "en less: {A} sat left of {B}", "en less: {A.fruit} lay left of {B.fruit}"));
    EXPECT_EQ(Phrasings(compared, English, {ClueKind::Less, {Ada, Bob}, 2}, 2),
              (std::set<std::string>{"Ada’s fruit lay left of Bob’s.", "Bob sat right of Ada."}));
    // A thing's owner keeps its noun: "than the plum’s" would leave a reader asking the plum's what.
    const Theme things = Checked(ReplaceAll(Picnic, "en who: the guest with the {t}", "en who: the {t}’s bringer"));
    EXPECT_EQ(Phrasings(things, English, {ClueKind::Less, {Apple, Plum}, 2}, 2),
              (std::set<std::string>{"The apple’s bringer sat left of the plum’s bringer.",
                                     "The plum’s bringer sat right of the apple’s bringer."}));
    // Once said of a thing's owner, a name's thing is said once too.
    std::string mixed = ReplaceAll(source, "en who.fruit: the {t}\n", "en who.fruit: the {t}’s plate\n");
    mixed = ReplaceAll(mixed, "{T}’s fruit", "{T}’s plate");
    mixed = ReplaceAll(mixed, "en less: {A} sat left of {B}", "en less: {A.fruit} lay left of {B.fruit}");
    const auto said = Phrasings(Checked(mixed), English, {ClueKind::Less, {Apple, Ada}, 2}, 2);
    EXPECT_TRUE(said.contains("The apple’s plate lay left of Ada’s.")) << *said.begin();
}

TEST(Theme, WhoeverStandsOnlyWhereItReadsAsOneSubject)
{
    const Theme theme = Checked(ReplaceAll(Picnic, "en who: the guest with the {t}", "en who: whoever brought a {t}"));
    // A second one in a clue is "the one who", and from the third clue that would open on it, a clue opens on the
    // noun.
    Narrator narrator(theme, English, Random("test"));
    std::vector<std::string> openings;
    for (int turn = 0; turn < 4; ++turn) {
        const std::string text = narrator.Say({ClueKind::Less, {Apple, Plum}, 2}).text;
        EXPECT_TRUE(Contains(text, " of the one who brought a")) << text;
        openings.push_back(text.substr(0, text.find(" brought")));
    }
    EXPECT_EQ(openings, (std::vector<std::string>{"Whoever", "Whoever", "The guest who", "The guest who"}));
    // Where the theme has other words for the subject, those are said instead.
    const Theme both = Checked(
        ReplaceAll(Picnic, "en who: the guest with the {t}", "en who: the guest with the {t} | whoever brought a {t}"));
    EXPECT_EQ(Phrasings(both, English, {ClueKind::Either, {Seat1, Apple, Ada}, 0, 0, true}, 6),
              (std::set<std::string>{"Either Ada or the guest with the apple took seat 1.",
                                     "Ada or the guest with the apple took seat 1.",
                                     "The guest in seat 1 was either Ada or the one with the apple."}));
    // Only leading a sentence or after a comparison does it read as one subject.
    EXPECT_EQ(Phrasings(theme, English, {ClueKind::Either, {Seat1, Apple, Ada}, 0, 0, true}, 6),
              (std::set<std::string>{"Either Ada or the guest who brought an apple took seat 1.",
                                     "Ada or the guest who brought an apple took seat 1.",
                                     "The guest in seat 1 was either Ada or the one who brought an apple."}));
    // «Тот, кто …» at the head of clue after clue is the same form: from the third, the theme's other words lead.
    const Theme russian = Checked(ReplaceAll(Picnic, "ru who: гость, пришедший с {1},",
                                             "ru who: тот, кто приходил с {1}, | гость, пришедший с {1},"));
    Narrator narrator2(russian, Russian, Random("test"));
    int ledByThat = 0;
    for (int turn = 0; turn < 8; ++turn)
        ledByThat += narrator2.Say({ClueKind::Less, {Apple, Plum}, 2}).text.starts_with("Тот, кто");
    EXPECT_EQ(ledByThat, 2);
}

// "Three different guests" is a ledger's count; where the theme names its subjects as people, so does the roll.
TEST(Theme, ARollOfPeopleSaysPeople)
{
    const std::string people =
        ReplaceAll(ReplaceAll(Picnic, "en noun: guest; guests", "en noun: guest; guests; people"),
                   "ru noun: гость; гости", "ru noun: гость; гости; люди");
    const Theme theme = WithHats(people);
    const std::vector<std::pair<Language, std::string>> cases{
        {English, "The guest with the apple, the one in seat 1 and Ada are three different people, and none of them "
                  "wore the red "
                  "hat."},
        {Russian,
         "Гость, пришедший с яблоком, гость на месте 1 и Ада — три разных человека, и никто из них не носил красную "
         "шляпу."}};
    for (const auto& [language, expected] : cases) {
        const auto said = Phrasings(theme, language, {ClueKind::Different, {Ada, Apple, Seat1, {3, 0}}}, 8);
        EXPECT_TRUE(said.contains(expected)) << *said.begin();
    }
    // «Тот, кто …, гость, пришедший …, и Ада» reads the second as the first's apposition: where the theme has
    // «тот, кто», the roll says it of every description, or of none where «Тот, кто» has led too many clues.
    const Theme that =
        WithHats(ReplaceAll(ReplaceAll(people, "ru who: гость, пришедший с {1},", "ru who: тот, кто пришёл с {1},"),
                            "ru who: гость на месте {1}", "ru who: гость на месте {1} | тот, кто сидел на месте {1},"));
    const auto said = Phrasings(that, Russian, {ClueKind::Different, {Ada, Apple, Seat1, {3, 0}}}, 8);
    EXPECT_TRUE(said.contains("Тот, кто пришёл с яблоком, тот, кто сидел на месте 1, и Ада — три разных человека, и "
                              "никто из них не носил красную шляпу."))
        << *said.begin();
    for (const std::string& text : said)
        EXPECT_FALSE(Contains(Lowered(text), "тот, кто") && Contains(Lowered(text), "гость")) << text;
}

// Where other clues tell the three apart, a roll of four says only what none of them is; a name is listed last, and a
// name that none of them is is denied their facts instead.
TEST(Theme, ALooseRollOfFourSaysOnlyWhatNoneOfTheThreeIs)
{
    const Theme theme = WithHats();
    constexpr Entity red{3, 0};
    struct Case {
        Clue clue;
        Language language;
        std::set<std::string> phrasings;
    };
    for (const auto& [clue, language, phrasings] : std::vector<Case>{
             {{ClueKind::Different, {red, Ada, Apple, Seat1}, 0, 0, true},
              English,
              {"Neither the guest with the apple, nor the one in seat 1, nor Ada wore the red hat.",
               "The guest in the red hat was neither the one with the apple, nor the one in seat 1, nor Ada."}},
             {{ClueKind::Different, {red, Ada, Apple, Seat1}, 0, 0, true},
              Russian,
              {"Ни гость, пришедший с яблоком, ни гость на месте 1, ни Ада не носили красную шляпу.",
               "Гость в красной шляпе — не гость, пришедший с яблоком, не гость на месте 1 и не Ада."}},
             {{ClueKind::Different, {Ada, Apple, Seat1, red}, 0, 0, true},
              English,
              {"Ada did not bring an apple, did not take seat 1 and did not wear the red hat."}},
             {{ClueKind::Different, {Ada, Apple, Seat1, red}, 0, 0, true},
              Russian,
              {"Ада не приходила с яблоком, не сидела на месте 1 и не носила красную шляпу."}},
         }) {
        const auto said = Phrasings(theme, language, clue, 4);
        EXPECT_EQ(said, phrasings);
    }
}

// «{B} сидел~ правее, чем {A}» is said of B: «Ада сидел правее» was shipped.
TEST(Theme, AVerbAgreesWithTheSubjectThatLeads)
{
    const Theme theme = Checked(
        ReplaceAll(ReplaceAll(Picnic, "ru less: {A} сидел~ левее, чем {B}", "ru less: {B} сидел~ правее, чем {A}"),
                   "ru more: {A} сидел~ правее, чем {B}", "ru more: {B} сидел~ левее, чем {A}"));
    const auto said = Phrasings(theme, Russian, {ClueKind::Less, {Bob, Ada}, 2}, 4);
    EXPECT_EQ(said, (std::set<std::string>{"Ада сидела правее, чем Боб.", "Боб сидел левее, чем Ада."}));
    // After «чем» B is only what A is set against, wherever it stands.
    const Theme fronted =
        Checked(ReplaceAll(Picnic, "ru less: {A} сидел~ левее, чем {B}", "ru less: левее, чем {B}, сидел~ {A}"));
    EXPECT_EQ(Phrasings(fronted, Russian, {ClueKind::Less, {Ada, Bob}, 2}, 4),
              (std::set<std::string>{"Левее, чем Боб, сидела Ада.", "Боб сидел правее, чем Ада."}));
}

// «Ни A, ни B, ни C не …, и все трое — разные …» tacked the tally on last; people are rolled first.
TEST(Theme, ARussianRollOfPeopleComesBeforeWhatNoneOfThemDid)
{
    const Theme theme = WithHats();
    const auto said = Phrasings(theme, Russian, {ClueKind::Different, {Ada, Apple, Seat1, {3, 0}}}, 8);
    EXPECT_TRUE(said.contains(
        "Гость, пришедший с яблоком, гость на месте 1 и Ада — разные гости, и никто из них не носил красную шляпу."))
        << *said.begin();
    for (const std::string& text : said)
        EXPECT_FALSE(Contains(text, "все трое")) << text;
}

// «Гость на месте 1 и гость на месте 3 — это тот, кто …, и тот, кто …, в каком-то порядке» reads as a formula: the
// same two subjects are said from the other pair, whose halves share a verb.
TEST(Theme, APairWithNoGenitiveIsSaidFromTheOtherPair)
{
    const Theme theme = WithHats(ReplaceAll(Picnic, "ru who: гость, пришедший с {1},",
                                            "ru who: гость, пришедший с {1},\nru who.gen: того, кто пришёл с {1},"),
                                 "ru who.gen: того, кто был в {2} шляпе,\n");
    EXPECT_EQ(Phrasings(theme, Russian, {ClueKind::Pairs, {Seat1, Seat3, Apple, {3, 0}}}, 4),
              (std::set<std::string>{
                  "Гость, пришедший с яблоком, и тот, кто носил красную шляпу, сидели один на месте 1, а другой на "
                  "месте 3."}));
}

// "Ada sat right of Bob. Cy sat right of Ada." reads as a form: two comparisons of one scale in a row take two
// builds where the theme has them, whichever way up each is said.
TEST(Theme, ComparisonsInARowTakeTwoBuilds)
{
    const Theme theme = Checked(
        ReplaceAll(Picnic, "en less: {A} sat left of {B}", "en less: {A} sat left of {B} | {B} sat right of {A}"));
    for (const int seed : {1, 2, 3, 4}) {
        Narrator narrator(theme, English, Random(std::to_string(seed)));
        std::string before;
        for (int turn = 0; turn < 8; ++turn) {
            const std::string text = narrator.Say({ClueKind::Less, {Ada, Bob}, 2}).text;
            const bool right = Contains(text, "right of");
            EXPECT_FALSE(turn > 0 && right && Contains(before, "right of")) << before << " / " << text;
            before = text;
        }
    }
}

// "The guest with the apple …", "The guest who brought the plum …", "The guest with the pear …": one noun at the head
// of clue after clue reads as a form, whatever follows it, and from the third a comparison opens on its other subject.
TEST(Theme, OneNounLeadsAtMostTwoComparisons)
{
    const Theme theme = Checked(ReplaceAll(Picnic, "en who: the guest with the {t}",
                                           "en who: the guest with the {t} | the guest who brought the {t}"));
    constexpr Entity Pear{1, 2};
    Narrator narrator(theme, English, Random("test"));
    int ledByTheNoun = 0;
    std::string said;
    for (const auto& [thing, name] : {std::pair{Apple, Bob},
                                      {Plum, Ada},
                                      {Apple, Cy},
                                      {Plum, Bob},
                                      {Apple, Ada},
                                      {Plum, Cy},
                                      {Pear, Ada},
                                      {Pear, Bob}}) {
        const std::string text = narrator.Say({ClueKind::Less, {thing, name}, 2}).text;
        ledByTheNoun += text.starts_with("The guest");
        said += text + " ";
    }
    EXPECT_EQ(ledByTheNoun, 2) << said;
}

// «За одно место до того, кто пришёл с яблоком, …» leads the ear to expect «до того, как», wherever it stands: a
// sentence is said so only where no other phrase can say the clue.
TEST(Theme, ADescriptionAfterABeforeTakesAnotherPhrase)
{
    // Names said in the genitive as they stand: none is said here.
    const std::string base =
        ReplaceAll(ReplaceAll(Picnic, "ru who: {T}", "ru who: {T}\nru who.gen: {T}"), "ru who: гость, пришедший с {1},",
                   "ru who: тот, кто пришёл с {1},\nru who.gen: того, кто пришёл с {1},");
    const std::string plain = "ru less by: {A} сидел~ на {gap} левее, чем {B}";
    const Clue clue{ClueKind::Gap, {Apple, Plum}, 2, 1};
    for (const std::string before : {"за {gap} до {B.gen} сел~ {A}", "{A} сел~ за {gap} до {B.gen}"}) {
        const std::string phrase = "ru less by: " + before;
        for (const std::string& text :
             Phrasings(Checked(ReplaceAll(base, plain, phrase + " | " + plain.substr(12))), Russian, clue, 6))
            EXPECT_FALSE(Contains(text, "до того,")) << text;
        // Where it is the only way to say the clue one way up, it is said.
        const auto only = Phrasings(Checked(ReplaceAll(base, plain, phrase)), Russian, clue, 6);
        EXPECT_TRUE(std::ranges::any_of(only, [](const std::string& text) {
            return Contains(text, "одно место до того, кто пришёл со сливой");
        })) << before;
    }
}

// A theme that denies an amount and not its verb («сидел не на месте 1») has judged «не сидел на месте 1» to mislead:
// «Ни Ада, ни Боб не сидели на месте 1» would too, and the clue says whom the amount was not.
TEST(Theme, AnAmountDeniedByTheThemeIsNotDeniedByItsVerb)
{
    const Clue clue{ClueKind::Neither, {Seat1, Ada, Bob}};
    EXPECT_TRUE(Phrasings(Checked(Picnic), Russian, clue, 4).contains("Ни Ада, ни Боб не сидели на месте 1."));
    const Theme theme = Checked(ReplaceAll(Picnic, "ru not: не сидел~ на месте {1}", "ru not: сидел~ не на месте {1}"));
    EXPECT_EQ(Phrasings(theme, Russian, clue, 4), (std::set<std::string>{"Гость на месте 1 — не Ада и не Боб."}));
    // Nor where the two are said to differ: «…, и ни один из них не сидел на месте 1».
    for (const std::string& text : Phrasings(theme, Russian, {ClueKind::Neither, {Seat1, Ada, Apple}}, 6))
        EXPECT_FALSE(Contains(text, "не сидел")) << text;
}

// «Год назад не приходили ни Ада, ни Боб» would say when the deed was not done: an age said as years ago stays
// after its verb.
TEST(Theme, YearsAgoDoNotLeadADeed)
{
    const Theme theme = Checked(ReplaceAll(
        ReplaceAll(Picnic, "ru is: {пришёл|пришла|пришли} с {1}", "ru is: {пришёл|пришла|пришли} с {1} год назад"),
        "ru not: не приходил~ с {1}", "ru not: не приходил~ с {1} год назад"));
    for (const Clue& clue :
         {Clue{ClueKind::Either, {Apple, Bob, {0, 2}}}, Clue{ClueKind::Neither, {Apple, Ada, Bob}}}) {
        for (const std::string& text : Phrasings(theme, Russian, clue, 4)) {
            EXPECT_FALSE(text.starts_with("С яблоком") || text.starts_with("Год назад")) << text;
        }
    }
}

// «Та, что пришла с яблоком» is a woman, and «этот гость» would make her a man.
TEST(Theme, AWomanDescribedIsPointedBackAtAsAWoman)
{
    const Theme theme =
        WithHats(ReplaceAll(Picnic, "ru who: гость, пришедший с {1},", "ru who: та, что пришла с {1}, (f)"));
    const auto said = Phrasings(theme, Russian, {ClueKind::Neither, {{3, 0}, Apple, Seat1}}, 8);
    EXPECT_TRUE(said.contains("Та, что пришла с яблоком, не сидела на месте 1, и ни она, ни гость на месте 1 не "
                              "носили красную шляпу."))
        << *said.begin();
}

// "The guest with the apple sat left of the plum eater" makes a reader wonder why the two are told of differently.
TEST(Theme, TwoSubjectsOfOneKindInAClueAreDescribedAlike)
{
    const Theme theme =
        Checked(ReplaceAll(Picnic, "en who: the guest with the {t}", "en who: the guest with the {t} | the {t} eater"));
    Narrator narrator(theme, English, Random("test"));
    int eaters = 0;
    for (int turn = 0; turn < 6; ++turn) {
        const std::string text = narrator.Say({ClueKind::Less, {Apple, Plum}, 2}).text;
        eaters += Contains(text, "apple eater");
        EXPECT_EQ(Contains(text, "apple eater"), Contains(text, "plum eater")) << text;
    }
    // Taken in turn, but from the third "The guest with …" the eaters lead.
    EXPECT_EQ(eaters, 4);
}

// "The host must piece together the day. Piece together who …" says its verb twice; the task takes another lead.
TEST(Theme, TheTaskDoesNotRepeatTheStorysVerb)
{
    const Theme theme = Checked(Picnic);
    struct Case {
        Language language;
        const char* opening;
        const char* echo;
    };
    for (const auto& [language, opening, echo] :
         std::vector<Case>{{English, "The host must piece together the picnic.", "Piece together "},
                           {Russian, "Хозяин разбирается, как прошёл пикник.", "Разберитесь, "}}) {
        std::set<std::string> leads;
        for (int seed = 0; seed < 12; ++seed) {
            Narrator narrator(theme, language, Random(fmt::format("story {}", seed)));
            const std::string story = narrator.Story({opening, "test:1"}, {0, 1, 2}, 3);
            const std::string task = story.substr(std::string_view(opening).size() + 1);
            EXPECT_FALSE(task.starts_with(echo)) << story;
            leads.insert(task.substr(0, task.find(' ')));
        }
        EXPECT_EQ(leads.size(), 3u) << "the other leads still take turns";
    }
}

TEST(Theme, QuotesAreTypographic)
{
    EXPECT_EQ(Polish("the \"bath\" was full", English), "The “bath” was full.");
    EXPECT_EQ(Polish("она сказала \"ванна\"", Russian), "Она сказала «ванна».");
}

// The game's text wraps at any breakable space; a no-break one is drawn as a space and holds its neighbours together.
TEST(Theme, WhatMustNotPartAtALineEndIsJoined)
{
    struct Case {
        const char* text;
        const char* joined;
    };
    const std::set<std::string> units{"kg", "кг"};
    for (const auto& [text, joined] :
         std::vector<Case>{{"The 5 kg bag, not the 15 kg one.", "The 5\u00A0kg bag, not the 15\u00A0kg one."},
                           {"Came 5 kgs and 5 km later.", "Came 5 kgs and 5 km later."},
                           {"Мешок в 10 кг, — не Ада.", "Мешок в\u00A010\u00A0кг,\u00A0— не Ада."},
                           {"К утру в саду, а не вверху.", "К\u00A0утру в\u00A0саду, а\u00A0не вверху."},
                           {"— Ада — это гость.", "— Ада\u00A0— это гость."},
                           {"Номер № 12 и No. 3, но не No. one.", "Номер №\u00A012 и\u00A0No.\u00A03, но не No. one."},
                           {"Mr Grey, Mrs Lee, Dr Moss and Ms Ray; not Dr who or OMr Grey.",
                            "Mr\u00A0Grey, Mrs\u00A0Lee, Dr\u00A0Moss and Ms\u00A0Ray; not Dr who or OMr Grey."}})
        EXPECT_EQ(Unbroken(text, units), joined) << text;
}

// «Место 1» names no unit of «в 1 ряду», yet the number and its word must not part there either; nor must a title that
// is a bare number, as in «в 1870 году».
TEST(Theme, ANumberKeepsTheWordThatFollowsItsFormInAPhrase)
{
    struct Case {
        const char* form;
        bool bareTitles;
    };
    for (const auto& [form, bareTitles] : std::vector<Case>{{"{1}", false}, {"{T}", true}}) {
        SCOPED_TRACE(form);
        std::string source = Picnic;
        for (const char* key : {"who: гость ", "is: сидел~ ", "not: не сидел~ "})
            source = ReplaceAll(std::move(source), std::string(key) + "на месте {1}",
                                std::string(key) + "в " + form + " ряду");
        for (const std::string seat : {"1", "2", "3"}) {
            if (bareTitles)
                source = ReplaceAll(std::move(source), "= Место " + seat + ";", "= " + seat + ";");
        }
        const Theme theme = Checked(source);
        int joined = 0;
        for (const Level& level : LevelsOf(theme, 20)) {
            for (const auto& [term, text] : level.Word(Russian).terms) {
                for (const char digit : {'1', '2', '3'})
                    EXPECT_EQ(text.find(std::string{digit, ' '} + "ряду"), std::string::npos) << text;
                joined += text.find("\u00A0ряду") != std::string::npos;
            }
        }
        EXPECT_GT(joined, 0);
    }
}

TEST(Theme, APinHoldsAndNoClueStatesIt)
{
    const std::vector<Level> levels = LevelsOf(Checked(Picnic), 100);
    EXPECT_FALSE(levels.empty());
    for (const Level& level : levels) {
        EXPECT_TRUE(level.solution.Together(Ada, Plum));
        for (const Clue& clue : level.clues)
            EXPECT_FALSE(clue.kind == ClueKind::Is &&
                         std::ranges::is_permutation(clue.entities, std::array{Ada, Plum}));
    }
}

}
}
