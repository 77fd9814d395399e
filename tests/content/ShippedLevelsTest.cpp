/*
 * Checks the content folder's levels as a whole: their place in the map, their logic, their
 * check-off rules and their texts. The fixture reads the map and the levels anew for each test,
 * and Section turns a section's name into its levels in map order. Logical claims go through
 * Possible and Level::Follows, while solving without guesses is judged by comparing the marks from
 * Deduce with the solution. Several tests strike items off a copy and expect nothing to remain,
 * which catches both gaps and strays.
 */
#include "Deduction.h"
#include "Level.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

namespace content {
namespace {

using nlohmann::json;

json Load(const std::string& path)
{
    // The qualification is needed: an unqualified call would find only this one-argument Load,
    // which hides the one in content.
    return content::Load(PONDREL_CONTENT_DIR, path);
}

class ShippedLevels : public testing::Test {
protected:
    ShippedLevels()
    {
        // A repeated id is not inserted, so the first level is kept and the repeat is reported.
        for (const Level& level : LoadLevels(PONDREL_CONTENT_DIR))
            EXPECT_TRUE(_levels.emplace(level.id, level).second) << level.id;
    }

    std::vector<Level> Section(const std::string& name) const
    {
        std::vector<Level> levels;
        const json& pairs = _map.at(name);
        // A section is a flat list of pairs, as in id, "all", id, "all". An id that is not in the
        // library makes at() throw.
        for (size_t i = 0; i < pairs.size(); i += 2) {
            levels.push_back(_levels.at(pairs[i]));
            EXPECT_EQ(pairs.at(i + 1), "all");
        }
        return levels;
    }

    json _map = Load("levels/map.json");
    std::map<std::string, Level> _levels;
};

TEST_F(ShippedLevels, EachStandsInOneSectionAndFitsIt)
{
    struct Expected {
        std::string section;
        size_t levels;
        int fewestTitles;
        int mostTitles;
    };
    const std::vector<Expected> sections{{"tutorial", 3, 6, 9},      {"easy", 100, 9, 12},   {"normal", 100, 12, 16},
                                         {"hard", 60, 16, 20},       {"insane", 40, 20, 25}, {"sequence", 30, 9, 20},
                                         {"daily", 31, 12, 16},      {"stories", 81, 9, 20}, {"cases", 30, 9, 20},
                                         {"block_puzzle", 60, 9, 20}};
    // Levels are struck off as sections claim them: erasing 0 means that an earlier place already
    // took the level, and what is left at the end stands in no section.
    auto unplaced = _levels;
    for (const auto& [section, count, fewest, most] : sections) {
        const auto levels = Section(section);
        EXPECT_EQ(levels.size(), count) << section;
        for (const Level& level : levels) {
            SCOPED_TRACE(level.id);
            EXPECT_EQ(unplaced.erase(level.id), 1u);
            // A tick is stored under the id followed by the line's number, which is unique only at a fixed length.
            EXPECT_EQ(level.id.size(), 6u);
            // The size is the number of titles on the board: 3 categories of 4 entities make 12.
            EXPECT_GE(level.categories * level.entities, fewest);
            EXPECT_LE(level.categories * level.entities, most);
        }
    }
    EXPECT_TRUE(unplaced.empty());
}

TEST_F(ShippedLevels, OrdinaryThemesAreSpreadThin)
{
    std::map<std::string, int> uses;
    for (const char* section : {"easy", "normal", "hard", "insane", "sequence", "daily"}) {
        std::string previous;
        for (const Level& level : Section(section)) {
            // exchange hands back the theme of the level before and stores this one in the same
            // step. previous starts empty in each section, so neighbours are compared only within
            // a section, while uses adds up across all six.
            EXPECT_NE(level.theme, std::exchange(previous, level.theme)) << level.id;
            EXPECT_LE(++uses[level.theme], 15) << level.theme;
        }
    }
    EXPECT_GE(uses.size(), 40u);
}

TEST_F(ShippedLevels, BlocksAgreeAndCluesAllowTheSolutionAndNoOther)
{
    for (const auto& [id, level] : _levels) {
        SCOPED_TRACE(id);
        // There is one block for each pair of categories, so 4 categories need 6. Solution relies
        // on this to turn a block's number into its two categories, hence the assertion before it.
        ASSERT_EQ(std::ssize(level.blocks), level.categories * (level.categories - 1) / 2);
        // The first blocks already fix who is who, and the later ones restate it between the other
        // categories. If they disagree, no board fits. This must be checked too because
        // contradictory premises would make the next check pass for any clues.
        EXPECT_TRUE(Possible({level.Solution()}, level.entities));
        EXPECT_TRUE(level.Follows({level.Solution()}, Formula::All(level.Lines())));
        // The extra clues are left out here: the main clues alone must force the solution.
        EXPECT_TRUE(level.Follows(level.clues, level.Solution()));
    }
}

/// The cells that the marks get wrong or leave open, as "category.element/category.element" from 1.
std::vector<std::string> Faults(const Level& level, const Marks& marks)
{
    const auto people = level.People();
    std::vector<std::string> faults;
    for (int first = 0; first < level.categories; ++first) {
        for (int second = first + 1; second < level.categories; ++second) {
            for (int a = 0; a < level.entities; ++a) {
                for (int b = 0; b < level.entities; ++b) {
                    // Two titles belong together exactly when their people have the same number.
                    // An open cell equals neither truth, so it is reported as well.
                    const auto state = marks.At({first, a}, {second, b});
                    const auto truth =
                        people[first][a] == people[second][b] ? Marks::State::Check : Marks::State::Cross;
                    if (state != truth)
                        faults.push_back(fmt::format("{}{}.{}/{}.{}", state == Marks::State::Open ? "open " : "wrong ",
                                                     first + 1, a + 1, second + 1, b + 1));
                }
            }
        }
    }
    return faults;
}

TEST_F(ShippedLevels, TheirLogicIsSolvedWithoutGuessing)
{
    for (const auto& [id, level] : _levels) {
        SCOPED_TRACE(id);
        ASSERT_EQ(level.Solution().parts.size(), level.blocks.size() * level.entities);
        const Deduction deduction = Deduce(level.clues, level.categories, level.entities);
        EXPECT_FALSE(deduction.contradiction);
        // Comparing with an empty list, not just its size, makes a failure print the cells
        // concerned.
        EXPECT_EQ(Faults(level, deduction.marks), std::vector<std::string>{});
    }
}

TEST_F(ShippedLevels, FromNormalUpNoClueCanBeSpared)
{
    for (const char* section : {"normal", "hard", "insane", "daily"}) {
        for (const Level& level : Section(section)) {
            for (int spared = 0; spared < std::ssize(level.clues); ++spared) {
                Formulas rest = level.clues;
                rest.erase(rest.begin() + spared);
                // If the other clues can hold while this one is false, they do not entail it, so
                // it is needed. Of clues A, B and C, sparing B tests not B, A, C. The denial goes
                // first because the search seats titles in the order in which the formulas mention
                // them.
                rest.insert(rest.begin(), Formula::Not(level.clues[spared]));
                EXPECT_TRUE(Possible(rest, level.entities)) << level.id << " clue " << spared + 1;
            }
        }
    }
}

TEST_F(ShippedLevels, EachCheckOffRuleCanBeMetAndEntailsItsClue)
{
    const json validator = Load("levels/validator.json");
    EXPECT_TRUE(validator.at("IsActiveAndroid").get<bool>());
    auto unruled = _levels;
    for (const json& entry : validator.at("Clues")) {
        const Level& level = _levels.at(entry.at("Id"));
        EXPECT_EQ(unruled.erase(level.id), 1u);
        // The rules are matched to lines by position, main clues first and then the extra ones.
        // The size check keeps the indexing below in range.
        const Formulas lines = level.Lines();
        ASSERT_EQ(entry.at("clue_condition").size(), lines.size()) << level.id;
        // The game skips a condition that names no cell, and would then tick the line too soon.
        const auto onBoard = [&](const json& cell) {
            const auto within = [](const json& at, int end) { return at.is_number_integer() && at >= 0 && at < end; };
            return cell.is_array() && cell.size() == 3 && within(cell[0], std::ssize(level.blocks)) &&
                   within(cell[1], level.entities) && within(cell[2], level.entities);
        };
        for (size_t line = 0; line < lines.size(); ++line) {
            const json& rule = entry["clue_condition"][line];
            Formulas conditions;
            for (const json& cell : rule.at("positive")) {
                ASSERT_TRUE(onBoard(cell)) << level.id << " line " << line + 1 << ": " << cell;
                conditions.push_back(level.Cell(cell.at(0), cell.at(1), cell.at(2)));
            }
            for (const json& cell : rule.at("negative")) {
                ASSERT_TRUE(onBoard(cell)) << level.id << " line " << line + 1 << ": " << cell;
                // A positive cell must hold a check; a negative one must not.
                conditions.push_back(Formula::Not(level.Cell(cell.at(0), cell.at(1), cell.at(2))));
            }
            // The conditions must be true of the solution, or a player who fills the board
            // correctly would never meet them.
            EXPECT_TRUE(level.Follows({level.Solution()}, Formula::All(conditions)))
                << level.id << " line " << line + 1;
            // Once met, the conditions alone must prove the line. A rule without cells passes the
            // check above, but fails here unless its line is true on every board.
            EXPECT_TRUE(level.Follows(conditions, lines[line])) << level.id << " line " << line + 1;
        }
    }
    EXPECT_TRUE(unruled.empty());
}

TEST_F(ShippedLevels, TheFirstTwentyNormalLevelsHaveAnExtraClueAtTheBottom)
{
    const json casual = Load("levels/simplifier.json").at("casual");
    EXPECT_TRUE(casual.at("enabled").get<bool>());
    ASSERT_EQ(casual.at("levels").size(), 20u);
    const auto normal = Section("normal");
    for (size_t i = 0; const json& entry : casual["levels"]) {
        EXPECT_EQ(entry.at("id"), normal[i].id);
        EXPECT_EQ(entry.at("extra_clues_position"), "bottom");
        EXPECT_EQ(entry.at("extra_clues_value"), json::array({1}));
        // The index moves on only here, after its last use for this entry.
        EXPECT_EQ(normal[i++].extraClues.size(), 1u);
    }
}

TEST_F(ShippedLevels, NoTwoLevelsOpenAlike)
{
    // A player who meets a theme again in another section should not be told the same story.
    for (const std::string language : {"en", "ru"}) {
        const json texts = Load("locale/" + language + "/levels.json");
        std::map<std::string, std::string> openers;
        for (const auto& [id, level] : _levels) {
            const std::string story = texts.at(fmt::format("levels/{}_STORY", id));
            // The opener runs up to the first full stop, exclamation or question mark: "It rained.
            // Ada left." gives "It rained". Without any of these, the whole story counts.
            const std::string first = story.substr(0, story.find_first_of(".!?"));
            const auto [at, fresh] = openers.emplace(first, id);
            // emplace keeps the earlier entry, so at->second names the level that used the opener
            // first.
            EXPECT_TRUE(fresh) << language << ": " << id << " and " << at->second << " open with \"" << first << '"';
        }
    }
}

// Builds the full set of text keys from the level's own counts, numbered from 1. A board of 3
// categories by 3 entities with 4 clues and 1 extra has 1 + 3 + 9 + 4 + 1 = 18.
std::vector<std::string> TermsOf(const Level& level)
{
    std::vector<std::string> names{"STORY"};
    for (int c = 1; c <= level.categories; ++c) {
        names.push_back(fmt::format("CATEGORY_{}_NAME", c));
        for (int e = 1; e <= level.entities; ++e)
            names.push_back(fmt::format("CATEGORY_{}_ELEMENT_{}", c, e));
    }
    for (size_t i = 1; i <= level.clues.size(); ++i)
        names.push_back(fmt::format("CLUE_{}", i));
    for (size_t i = 1; i <= level.extraClues.size(); ++i)
        names.push_back(fmt::format("EXTRA_CLUE_{}", i));
    for (auto& name : names)
        name = fmt::format("levels/{}_{}", level.id, name);
    return names;
}

TEST_F(ShippedLevels, EveryTermIsFinishedTextInBothLanguages)
{
    for (const std::string language : {"en", "ru"}) {
        json texts = Load("locale/" + language + "/levels.json");
        for (const auto& [id, level] : _levels) {
            for (const std::string& term : TermsOf(level)) {
                // A missing term reads as empty text and fails below, where at() would throw and
                // end the test.
                const std::string text = texts.value(term, "");
                SCOPED_TRACE(fmt::format("{} {}: {}", language, term, text));
                // Each term is removed once it is checked, so that only terms no level accounts
                // for remain.
                texts.erase(term);
                EXPECT_FALSE(text.empty());
                for (const char* debris :
                     {"{", "}", "~", "^", "|", "  ", " ,", " .", ",,", ",.", "(f)", "(m)", "(n)", "(p)", " — ", "№ "})
                    EXPECT_EQ(text.find(debris), std::string::npos);
                // In UTF-8 the letters of Russian start with one of these two bytes, and neither
                // can be a continuation byte.
                const bool cyrillic = text.find_first_of("\xD0\xD1") != std::string::npos;
                // Russian names of categories and elements may do without Cyrillic, as a time like
                // 19:15 does. Stories and clues must have some, and English text must have none
                // anywhere.
                if (language == "en" || term.find("CATEGORY") == std::string::npos) {
                    EXPECT_EQ(cyrillic, language == "ru");
                }
            }
        }
        // The game shows clues until a term is missing, so a term too many is a clue that nothing has checked.
        EXPECT_EQ(texts, json::object());
    }
}

}
}
