/*
 * Works out which marks on the board tick off each clue line, and reads and measures such rules.
 * WaysToShow breaks a clue into parts and lists the solution's marks that prove each. Replay
 * solves the level and dates each cell by the number of marks made up to then. ChooseRule joins
 * the two: it keeps the ways that hold in time and merges one for each part into the cheapest
 * rule. TickFigures replays each level again to compare when a rule holds with when its clue was
 * first shown.
 */
#include "CheckOff.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include <set>

namespace levelmaker {

namespace {

/// The categories of the board besides two.
std::vector<int> OtherCategories(const Solution& solution, int one, int other)
{
    std::vector<int> categories;
    for (int c = 0; c < solution.Size().categories; ++c) {
        if (c != one && c != other)
            categories.push_back(c);
    }
    return categories;
}

/// That a and b go together: checked, or both checked against one title of a third category.
std::vector<Rule> WaysToJoin(Entity a, Entity b, const Solution& solution)
{
    std::vector<Rule> ways{{{a, b}}};
    for (const int c : OtherCategories(solution, a.category, b.category)) {
        const Entity partner = solution.Partner(a, c);
        ways.push_back({{a, partner}, {b, partner}});
    }
    return ways;
}

/// That a and b do not: crossed, either checked against another title of the other's category, or the two checked
/// against different titles of a third.
std::vector<Rule> WaysToPart(Entity a, Entity b, const Solution& solution)
{
    // Needs a and b to be of different categories and apart in the solution. Then a's partner in
    // b's category is not b, and their partners in a third category differ, so each way proves the
    // parting.
    std::vector<Rule> ways{
        {{a, b, false}}, {{a, solution.Partner(a, b.category)}}, {{b, solution.Partner(b, a.category)}}};
    for (const int c : OtherCategories(solution, a.category, b.category))
        ways.push_back({{a, solution.Partner(a, c)}, {b, solution.Partner(b, c)}});
    return ways;
}

/// Where a stands on the scale: checked there, or against a title of a third category that is checked there.
std::vector<Rule> WaysToPlace(Entity a, int scale, const Solution& solution)
{
    const Entity place = solution.Partner(a, scale);
    std::vector<Rule> ways{{{a, place}}};
    for (const int c : OtherCategories(solution, a.category, scale)) {
        const Entity partner = solution.Partner(a, c);
        ways.push_back({{a, partner}, {partner, place}});
    }
    return ways;
}

/// The rule's cells, each once.
Rule Union(const std::vector<const Rule*>& ways)
{
    // The set drops a mark that two parts share, so that Cost counts it once.
    std::set<Mark> marks;
    for (const Rule* way : ways)
        marks.insert(way->begin(), way->end());
    return {marks.begin(), marks.end()};
}

/// Of rules that the replay meets equally soon, the smaller is the better.
auto Cost(const Rule& rule)
{
    // Compared from left to right, so one cross outweighs any number of checks: three checks with
    // one in a lower block, (0, 1, 3), beat a single deciding cross, (1, 0, 1).
    const auto crosses = std::ranges::count(rule, false, &Mark::check);
    const auto lower = std::ranges::count_if(rule, [](const Mark& mark) { return !Deciding(mark); });
    return std::tuple(crosses, lower, rule.size());
}

// Three parts of 16 timely ways each make exactly 4096 and are still tried in full. Beyond that,
// ChooseRule settles for the cheapest way of each part.
constexpr size_t MostCombinations = 4096;

/// A player need not fill the lower blocks, but marks what a clue says where it says it.
bool InReach(const Rule& way, const Clue& clue)
{
    const auto own = [&](Entity entity) { return std::ranges::find(clue.entities, entity) != clue.entities.end(); };
    return std::ranges::all_of(way, [&](const Mark& mark) { return Deciding(mark) || (own(mark.a) && own(mark.b)); });
}

Rule ChooseRule(const Clue& clue, const Solution& solution, const Replay& replay)
{
    auto parts = WaysToShow(clue, solution);
    // Each part keeps at least one way: a join or a parting has the direct cell between two of the
    // clue's own titles, and a place can be shown through category 0.
    for (auto& ways : parts)
        std::erase_if(ways, [&](const Rule& way) { return !InReach(way, clue); });
    // Measured after the erasing, or a way out of reach could set a time that no remaining way
    // meets, and a part would have nothing to pick.
    const int soonest = replay.Shows(parts);
    // Any way that is in time will do for a part; the choice among them only shapes the cost.
    std::vector<std::vector<const Rule*>> timely(parts.size());
    size_t combinations = 1;
    for (size_t p = 0; p < parts.size(); ++p) {
        for (const Rule& way : parts[p]) {
            // The soonest time is the latest of the parts' own best times, so each part has a way
            // that passes. If it is Never, all ways pass, as Never is the largest int.
            if (replay.Holds(way) <= soonest)
                timely[p].push_back(&way);
        }
        std::ranges::sort(timely[p], {}, [](const Rule* way) { return Cost(*way); });
        // Held at one past the limit, which keeps the product from overflowing and still shows
        // that the limit was passed.
        combinations = std::min(combinations * timely[p].size(), MostCombinations + 1);
    }
    std::vector<const Rule*> pick(parts.size());
    for (size_t p = 0; p < parts.size(); ++p)
        pick[p] = timely[p].front();
    Rule best = Union(pick);
    if (combinations > MostCombinations)
        return best;
    // Counts through the combinations like an odometer, with part 0 turning fastest. With 2 and 3
    // ways the order is (1,0), (0,1), (1,1), (0,2), (1,2); a carry past the last part ends it. The
    // start, (0,0), is the pick already made above.
    std::vector<size_t> at(parts.size(), 0);
    for (;;) {
        size_t p = 0;
        while (p < at.size() && ++at[p] == timely[p].size())
            at[p++] = 0;
        if (p == at.size())
            return best;
        for (size_t q = 0; q < parts.size(); ++q)
            pick[q] = timely[q][at[q]];
        Rule rule = Union(pick);
        if (Cost(rule) < Cost(best))
            best = std::move(rule);
    }
}

}

Replay::Replay(BoardSize size, std::span<const Clue> clues, Skill skill) : _size(size)
{
    const Grid::Watcher watcher = [this](Entity a, Entity b, bool check) {
        if (check)
            Check(a, b);
        else
            Cross(a, b);
    };
    Solver solver(size, clues, skill);
    // Must come before Solve, or the marks made while solving would not be recorded.
    solver.Watch(watcher);
    solver.Solve();
    // The solver stops once the deciding blocks are decided; the player still checks what is left there.
    for (int e = 0; e < _size.entities; ++e) {
        for (int c = 1; c < _size.categories; ++c) {
            const Options options = solver.Marks().OptionsOf({0, e}, c);
            // One bit left means one title left: options of binary 100 give element 2. Check does
            // nothing for a cell already dated, so only checks that the solver did not report add
            // to the count.
            if (std::has_single_bit(options))
                Check({0, e}, {c, std::countr_zero(options)});
        }
    }
}

// A rule holds once its last cell does: cells dated 3 and 7 give 7. One untouched or wrongly
// marked cell makes it Never, and an empty rule gives 0.
int Replay::Holds(const Rule& rule) const
{
    int since = 0;
    for (const Mark& mark : rule) {
        const auto cell = _cells.find(KeyOf(mark.a, mark.b));
        if (cell == _cells.end() || cell->second.shown != (mark.check ? Shown::Check : Shown::Cross))
            return Never;
        since = std::max(since, cell->second.since);
    }
    return since;
}

// Takes the earliest way of each part, then the latest part. Ways at 5 and 9 for one part and at 7
// and Never for another give max(5, 7) = 7.
int Replay::Shows(const std::vector<std::vector<Rule>>& parts) const
{
    int shown = 0;
    for (const auto& ways : parts) {
        int part = Never;
        for (const Rule& way : ways)
            part = std::min(part, Holds(way));
        shown = std::max(shown, part);
    }
    return shown;
}

void Replay::Check(Entity a, Entity b)
{
    if (a.category == b.category)
        return;
    // The first mark on a cell keeps its date. The count goes up only if the cell was free, which
    // is why the date is written as one more than the count.
    if (!_cells.try_emplace(KeyOf(a, b), Cell{Shown::Check, _marks + 1}).second)
        return;
    ++_marks;
    // The greys carry the date of their check and add nothing to the count. Cells that the player
    // crossed earlier stay crosses, so rules that demand them still hold.
    for (int e = 0; e < _size.entities; ++e) {
        if (e != b.element)
            _cells.try_emplace(KeyOf(a, {b.category, e}), Cell{Shown::Grey, _marks});
        if (e != a.element)
            _cells.try_emplace(KeyOf({a.category, e}, b), Cell{Shown::Grey, _marks});
    }
}

void Replay::Cross(Entity a, Entity b)
{
    // A cell that a check has greyed is taken already.
    if (_cells.try_emplace(KeyOf(a, b), Cell{Shown::Cross, _marks + 1}).second)
        ++_marks;
}

std::vector<std::vector<Rule>> WaysToShow(const Clue& clue, const Solution& solution)
{
    const auto& e = clue.entities;
    std::vector<std::vector<Rule>> parts;
    const auto join = [&](Entity a, Entity b) { parts.push_back(WaysToJoin(a, b, solution)); };
    // Two titles of one category are different subjects anyway, so there is nothing to show for
    // them.
    const auto part = [&](Entity a, Entity b) {
        if (a.category != b.category)
            parts.push_back(WaysToPart(a, b, solution));
    };
    switch (clue.kind) {
    case ClueKind::Is:
        join(e[0], e[1]);
        break;
    case ClueKind::Not:
    case ClueKind::Neither:
    case ClueKind::Different:
        for (size_t i = 0; i < e.size(); ++i) {
            for (size_t j = 0; j < i; ++j) {
                // A strict clue of three entities gives the pairs (0,1), (0,2) and (1,2); a loose
                // one gives only the two with entity 0.
                if (clue.Parts(i, j))
                    part(e[j], e[i]);
            }
        }
        break;
    case ClueKind::Either: {
        // The true half, and that the other is false, unless one title of a category already rules out another.
        const bool first = solution.Together(e[0], e[1]);
        join(e[0], e[first ? 1 : 2]);
        part(e[0], e[first ? 2 : 1]);
        // Takes back the parting just added. This relies on the first entity being of another
        // category than the other two, or the join would be removed instead.
        if (e[1].category == e[2].category)
            parts.pop_back();
        break;
    }
    case ClueKind::Pairs: {
        const bool straight = solution.Together(e[0], e[2]);
        join(e[0], e[straight ? 2 : 3]);
        join(e[1], e[straight ? 3 : 2]);
        // The other pairing would put all four together.
        if (e[2].category != e[3].category)
            part(e[0], e[1]);
        break;
    }
    case ClueKind::Less:
    case ClueKind::Gap:
        // The two places together prove both the order and the gap. An entity of the scale's own
        // category already is a place and needs no mark.
        for (const Entity entity : {e[0], e[1]}) {
            if (entity.category != clue.scale)
                parts.push_back(WaysToPlace(entity, clue.scale, solution));
        }
        break;
    }
    return parts;
}

std::vector<Rule> CheckOffRules(const Solution& solution, std::span<const Clue> clues, std::span<const Clue> extraClues,
                                Skill skill)
{
    // Built from the main clues alone; the extra clues get rules too, but do not help to solve the
    // replay.
    const Replay replay(solution.Size(), clues, skill);
    std::vector<Rule> rules;
    for (const auto lines : {clues, extraClues}) {
        for (const Clue& clue : lines)
            rules.push_back(ChooseRule(clue, solution, replay));
    }
    return rules;
}

std::array<int, 3> CellOf(const Mark& mark, int categories)
{
    const auto blocks = BlocksOf(categories);
    const auto block = std::ranges::find(blocks, Block{mark.a.category, mark.b.category});
    // The mark may name its titles in the other order from the block's rows and columns, so it is
    // turned round and looked up again. Its categories must therefore be two different ones of the
    // board.
    if (block == blocks.end())
        return CellOf({mark.b, mark.a, mark.check}, categories);
    return {static_cast<int>(block - blocks.begin()), mark.a.element, mark.b.element};
}

std::map<std::string, std::vector<Rule>> ReadCheckOffRules(const std::filesystem::path& file,
                                                           const std::vector<Level>& levels)
{
    // The file names a cell by its block's number, which can be read only with the level's number
    // of categories. An id that is not among the levels makes the look-up below throw.
    std::map<std::string, int> categories;
    for (const Level& level : levels)
        categories[level.recipe.id] = level.recipe.size.categories;
    std::ifstream stream(file);
    const auto validator = nlohmann::json::parse(stream);
    std::map<std::string, std::vector<Rule>> rules;
    for (const auto& entry : validator.at("Clues")) {
        const auto id = entry.at("Id").get<std::string>();
        const auto blocks = BlocksOf(categories.at(id));
        auto& levelRules = rules[id];
        for (const auto& condition : entry.at("clue_condition")) {
            Rule& rule = levelRules.emplace_back();
            for (const auto& [list, check] : {std::pair("positive", true), std::pair("negative", false)}) {
                // A condition without one of the two lists is read as having no cells of that
                // sort.
                for (const auto& cell : condition.value(list, nlohmann::json::array())) {
                    const Block block = blocks.at(cell.at(0).get<size_t>());
                    rule.push_back(
                        {{block.rows, cell.at(1).get<int>()}, {block.columns, cell.at(2).get<int>()}, check});
                }
            }
        }
    }
    return rules;
}

std::string TickFigures(const std::vector<Slot>& slots, const std::vector<Level>& levels,
                        const std::map<std::string, std::vector<Rule>>& rules)
{
    // Holds sums, not means, so that sections can be added up and divided once; a mean of the
    // sections' means would give a short section too much weight.
    struct Figures {
        int rules = 0;
        int lines = 0;
        int unticked = 0;
        int lower = 0;
        int foreign = 0;
        int crosses = 0;
        double wait = 0;
        double tick = 0;

        void Add(const Figures& other)
        {
            rules += other.rules;
            lines += other.lines;
            unticked += other.unticked;
            lower += other.lower;
            foreign += other.foreign;
            crosses += other.crosses;
            wait += other.wait;
            tick += other.tick;
        }
    };
    std::vector<std::pair<std::string, Figures>> sections;
    Figures total;
    for (size_t i = 0; i < levels.size(); ++i) {
        const Level& level = levels[i];
        // Slots and levels run side by side. Only the last section is compared, so a section's
        // levels must stand together to share one row.
        if (sections.empty() || sections.back().first != slots[i].section)
            sections.emplace_back(slots[i].section, Figures{});
        Figures& figures = sections.back().second;
        const Replay replay(level.recipe.size, level.clues, level.recipe.style->skill);
        const auto& levelRules = rules.at(level.recipe.id);
        std::vector<const Clue*> clues;
        for (const auto* list : {&level.clues, &level.extraClues}) {
            for (const Clue& clue : *list)
                clues.push_back(&clue);
        }
        // Rules and clues are matched by position alone, the extra clues last, so unequal counts
        // would pair a rule with the wrong clue.
        if (levelRules.size() != clues.size())
            throw std::runtime_error(
                fmt::format("level {} has {} rules for {} clues", level.recipe.id, levelRules.size(), clues.size()));
        for (size_t line = 0; line < clues.size(); ++line) {
            const Rule& rule = levelRules[line];
            ++figures.rules;
            // This and the next two sums count a rule once, however many such cells it has.
            figures.lower += std::ranges::any_of(rule, [](const Mark& mark) { return !Deciding(mark); });
            figures.foreign += !InReach(rule, *clues[line]);
            figures.crosses += std::ranges::any_of(rule, [](const Mark& mark) { return !mark.check; });
            // The last line is ticked by the win alone.
            if (line + 1 == clues.size())
                continue;
            const int shown = replay.Shows(WaysToShow(*clues[line], level.solution));
            // A rule that never holds is taken as ticked at the win. With the clue shown at 9 and
            // the rule holding at 12, the wait is 3; a rule that holds before any listed way does
            // has a wait of 0.
            const int ticked = std::min(replay.Holds(rule), replay.Marks());
            ++figures.lines;
            figures.unticked += replay.Holds(rule) == Replay::Never;
            figures.wait += ticked - std::min(shown, ticked);
            // A share of the level's marks, so that long and short levels compare: 12 of 40 adds
            // 0.3, which alone would print as 30.0%.
            figures.tick += static_cast<double>(ticked) / replay.Marks();
        }
    }
    // Lines leave out the last of each level; the rest counts every rule. "Lower" rules have a cell in a lower block,
    // "not own" ones a cell there that is not the clue's own. A tick's wait and time are counted in marks.
    std::string text = fmt::format("{:<12} {:>5} {:>5} {:>9} {:>6} {:>8} {:>8} {:>10} {:>10}\n", "section", "rules",
                                   "lines", "unticked", "lower", "not own", "crosses", "mean wait", "mean tick");
    const auto row = [&](const std::string& name, const Figures& figures) {
        // A section whose levels have one clue each has no lines, and shows 0 instead of dividing
        // by it.
        text += fmt::format("{:<12} {:>5} {:>5} {:>9} {:>6} {:>8} {:>8} {:>10.2f} {:>9.1f}%\n", name, figures.rules,
                            figures.lines, figures.unticked, figures.lower, figures.foreign, figures.crosses,
                            figures.lines ? figures.wait / figures.lines : 0.0,
                            figures.lines ? 100 * figures.tick / figures.lines : 0.0);
    };
    for (const auto& [name, figures] : sections) {
        row(name, figures);
        total.Add(figures);
    }
    row("all", total);
    return text;
}

}
