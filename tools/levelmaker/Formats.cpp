/*
 * Turns finished levels into the JSON texts of the content folder and returns them by path;
 * nothing is written to disk here. GameFiles says every level once in both languages, and the
 * locale texts and the wording forms are built from those same words, so the two agree. Levels,
 * their wordings and the clues inside them are matched by index alone, so their order must not
 * change between the steps. Board positions count from 1 in clue formulas and forms, but from 0 in
 * solution blocks.
 */
#include "Formats.h"

#include "CheckOff.h"
#include "Text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace levelmaker {

namespace {

using Json = nlohmann::ordered_json;
using Lines = std::vector<std::string>;

/// One item a line, so that a change to a level shows as a change to its line.
std::string Enclosed(std::string_view open, const Lines& lines, std::string_view close)
{
    return fmt::format("{}\n{}\n{}\n", open, Join(lines, ",\n"), close);
}

std::string Member(const std::string& name, const Json& value)
{
    return fmt::format("{}:{}", Json(name).dump(), value.dump());
}

// Entities become pairs of category and element counted from 1, so a Gap of 3 on scale 2 between
// {0, 1} and {1, 0} gives ["gap",3,[1,2],[2,1],3]. Kinds with no formula of their own fall through
// to a list of denials.
Json Formula(const Clue& clue)
{
    const auto& e = clue.entities;
    const auto at = [&](size_t i) { return Json::array({e[i].category + 1, e[i].element + 1}); };
    const auto is = [&](size_t i, size_t j) { return Json::array({"is", at(i), at(j)}); };
    const auto isNot = [&](size_t i, size_t j) { return Json::array({"not", is(i, j)}); };
    switch (clue.kind) {
    case ClueKind::Is:
        return is(0, 1);
    case ClueKind::Not:
        return isNot(0, 1);
    case ClueKind::Either:
        return Json::array({"xor", is(0, 1), is(0, 2)});
    case ClueKind::Less:
        return Json::array({"less", clue.scale + 1, at(0), at(1)});
    case ClueKind::Gap:
        return Json::array({"gap", clue.scale + 1, at(0), at(1), clue.gap});
    case ClueKind::Pairs:
        // Exclusive, which also says that a and b are two subjects.
        return Json::array({"xor", Json::array({"and", is(0, 2), is(1, 3)}), Json::array({"and", is(0, 3), is(1, 2)})});
    case ClueKind::Neither:
    case ClueKind::Different:
        break;
    }
    Json all = Json::array({"and"});
    // Of three entities this tries (0,1), (0,2) and (1,2). Two of one category are two subjects
    // already and need no denial, and a pair that the clue does not part is left out, so that the
    // formula claims no more than the clue does.
    for (size_t i = 0; i < e.size(); ++i) {
        for (size_t j = i + 1; j < e.size(); ++j) {
            if (e[i].category != e[j].category && clue.Parts(i, j))
                all.push_back(isNot(i, j));
        }
    }
    return all;
}

// The rules are worked out at the skill of the level's style, from the main and the extra clues
// together. The marks of each rule are then split, checks into positive and crosses into negative.
Json CheckOffRulesOf(const Level& level)
{
    Json rules = Json::array();
    for (const Rule& rule : CheckOffRules(level.solution, level.clues, level.extraClues, level.recipe.style->skill)) {
        Json positive = Json::array();
        Json negative = Json::array();
        for (const Mark& mark : rule)
            (mark.check ? positive : negative).push_back(CellOf(mark, level.recipe.size.categories));
        rules.push_back({{"positive", positive}, {"negative", negative}});
    }
    return rules;
}

// One list per block, with the column of each row's check at the row's index: [2,0,1] means that
// row 0 is checked in column 2, row 1 in column 0 and row 2 in column 1.
Json SolutionBlocks(const Level& level)
{
    Json blocks = Json::array();
    for (const Block& block : BlocksOf(level.recipe.size.categories)) {
        Json& columns = blocks.emplace_back(Json::array());
        for (int row = 0; row < level.recipe.size.entities; ++row)
            columns.push_back(level.solution.Partner({block.rows, row}, block.columns).element);
    }
    return blocks;
}

std::string Library(const std::vector<Level>& levels)
{
    Lines lines;
    for (const Level& level : levels) {
        lines.push_back(Json{{"id", level.recipe.id},
                             {"narrativeKey", level.recipe.theme},
                             {"solution", SolutionBlocks(level)},
                             {"categoriesCount", level.recipe.size.categories},
                             {"entitiesCount", level.recipe.size.entities}}
                            .dump());
    }
    return Enclosed("[", lines, "]");
}

std::string Map(const std::vector<Slot>& slots)
{
    Lines sections;
    Lines entries;
    for (size_t i = 0; i < slots.size(); ++i) {
        entries.push_back(fmt::format(R"("{}","all")", slots[i].recipe.id));
        // A section is closed at the last slot or where the next slot names another, so sections
        // A, A, B close at i = 1 and i = 2. Slots of one section must therefore stand together, or
        // its key would be written twice. The exchange hands over the entries and leaves the list
        // empty for the next section.
        if (i + 1 == slots.size() || slots[i + 1].section != slots[i].section)
            sections.push_back(
                fmt::format("\"{}\":[\n{}\n]", slots[i].section, Join(std::exchange(entries, {}), ",\n")));
    }
    return Enclosed("{", sections, "}");
}

std::string Logic(const std::vector<Level>& levels)
{
    Lines lines;
    // A list without clues gets no member at all, so a level without extra clues has no "/extra"
    // key.
    const auto add = [&](const std::string& name, const std::vector<Clue>& clues) {
        Json formulas = Json::array();
        std::ranges::transform(clues, std::back_inserter(formulas), Formula);
        if (!clues.empty())
            lines.push_back(Member(name, formulas));
    };
    for (const Level& level : levels) {
        add(level.recipe.id, level.clues);
        add(level.recipe.id + "/extra", level.extraClues);
    }
    return Enclosed("{", lines, "}");
}

/// A said clue as the wording checks read it: its form, then what the form names, on the board.
Json FormOf(const Said& said, const Clue& clue)
{
    Json form = Json::array({said.form});
    const bool compares = clue.kind == ClueKind::Less || clue.kind == ClueKind::Gap;
    if (compares)
        form.push_back(clue.scale + 1);
    // Roles are indices into the clue's entities, in the order in which the sentence names them. A
    // Gap said as "more by" has roles {1, 0}, so the higher entity is written before the lower
    // one.
    for (const int role : said.roles)
        form.push_back(Json::array({clue.entities[role].category + 1, clue.entities[role].element + 1}));
    if (clue.kind == ClueKind::Gap)
        form.push_back(clue.gap);
    return form;
}

/// Each level's words in each language, said once for both the texts and the forms.
using Wordings = std::vector<Translated<Level::Wording>>;

std::string Wording(const std::vector<Level>& levels, const Wordings& wordings)
{
    Lines lines;
    for (size_t l = 0; l < levels.size(); ++l) {
        const Level& level = levels[l];
        Json clues = Json::object();
        Json extraClues = Json::object();
        for (const Language language : Languages) {
            const auto& wording = wordings[l][language];
            Json& forms = clues[LanguageCodes[language]] = Json::array();
            for (size_t i = 0; i < level.clues.size(); ++i)
                forms.push_back(FormOf(wording.clues[i], level.clues[i]));
            Json& extraForms = extraClues[LanguageCodes[language]] = Json::array();
            for (size_t i = 0; i < level.extraClues.size(); ++i)
                extraForms.push_back(FormOf(wording.extraClues[i], level.extraClues[i]));
        }
        lines.push_back(Member(level.recipe.id, clues));
        if (!level.extraClues.empty())
            lines.push_back(Member(level.recipe.id + "/extra", extraClues));
    }
    return Enclosed("{", lines, "}");
}

std::string Validator(const std::vector<Level>& levels)
{
    Lines lines;
    for (const Level& level : levels)
        lines.push_back(Json{{"Id", level.recipe.id}, {"clue_condition", CheckOffRulesOf(level)}}.dump());
    return Enclosed(R"({"IsActiveAndroid":true,"IsActiveIOs":true,"Clues":[)", lines, "]}");
}

std::string Simplifier(const std::vector<Level>& levels)
{
    Lines lines;
    for (const Level& level : levels) {
        if (level.extraClues.empty())
            continue;
        // Numbers the extra clues from 1, as Word does in its EXTRA_CLUE terms: two of them give
        // [1,2].
        std::vector<int> numbers(level.extraClues.size());
        std::iota(numbers.begin(), numbers.end(), 1);
        lines.push_back(Json{
            {"description", level.recipe.theme},
            {"id", level.recipe.id},
            {"extra_clues_position", "bottom"},
            {"extra_clues_value",
             numbers}}.dump());
    }
    // Players of any other language read the English texts, and get the same help.
    return Enclosed(R"({"casual":{"enabled":true,"langs":"en,ru,fr,de,cn,rof","levels":[)", lines, "]}}");
}

std::string Locale(const Wordings& wordings, Language language)
{
    Lines lines;
    for (const auto& wording : wordings) {
        // All terms of a level share one line. Word always adds a story, so no line is empty,
        // which would leave a stray comma in the object.
        Lines members;
        for (const auto& [term, text] : wording[language].terms)
            members.push_back(Member(term, text));
        lines.push_back(Join(members, ","));
    }
    return Enclosed("{", lines, "}");
}

}

Files GameFiles(const std::vector<Slot>& slots, const std::vector<Level>& levels)
{
    Wordings wordings;
    wordings.reserve(levels.size());
    // The braces fill the translations by position, English first, so this order must follow that
    // of Language.
    for (const Level& level : levels)
        wordings.push_back({level.Word(English), level.Word(Russian)});
    Files files{{"levels/library.json", Library(levels)},     {"levels/map.json", Map(slots)},
                {"levels/logic.json", Logic(levels)},         {"levels/wording.json", Wording(levels, wordings)},
                {"levels/validator.json", Validator(levels)}, {"levels/simplifier.json", Simplifier(levels)}};
    for (const Language language : Languages)
        files[fmt::format("locale/{}/levels.json", LanguageCodes[language])] = Locale(wordings, language);
    return files;
}

}
