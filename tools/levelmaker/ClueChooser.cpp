#include "ClueChooser.h"

namespace levelmaker {

namespace {

constexpr int MostDraws = 400;
constexpr size_t FewestClues = 3;
/// Two clues drawn at once seldom keep a puzzle together, and a level is made once: the maker may take its time.
constexpr int MostPairDraws = 600 * MostDraws;
/// A plainer clue is worth a puzzle a step or a twentieth harder or easier, which no player can tell.
constexpr int PlainGradeShare = 20;

std::vector<Clue> Without(std::vector<Clue> clues, size_t index)
{
    clues.erase(clues.begin() + static_cast<std::ptrdiff_t>(index));
    return clues;
}

/// No kind comes more than twice, or in a long list makes up more than two fifths.
/// A roll of different subjects is the dullest kind to read, and is kept rarer still.
bool Varied(const std::vector<Clue>& clues)
{
    if (std::ranges::count(clues, ClueKind::Different, &Clue::kind) > 1 + std::ssize(clues) / 10)
        return false;
    return std::ranges::all_of(clues, [&](const Clue& clue) {
        return std::ranges::count(clues, clue.kind, &Clue::kind) <=
               std::max<std::ptrdiff_t>(2, std::ssize(clues) * 2 / 5);
    });
}

/// A clue that must also say that its two are two subjects, or that only one of two things holds, reads as a formula
/// however it is worded: "X did not …, and neither he nor …", "… or …, but not both", "… are three different people".
/// So does a plain fact said the long way round: of three hive counts, "neither 6 nor 10" is 8.
bool Formal(const Clue& clue, int entities)
{
    const auto& e = clue.entities;
    switch (clue.kind) {
    case ClueKind::Neither:
        return e[1].category != e[2].category ? !clue.loose : entities == 3;
    case ClueKind::Either:
        // "Either Ada or the apple guest …" where nothing need tell the two apart reads as a person says it.
        return e[1].category != e[2].category && !(clue.loose && (e[1].category == 0 || e[2].category == 0));
    case ClueKind::Different:
        return !clue.loose || e.size() > 3;
    default:
        return false;
    }
}

/// "Either Paula made 5 trips and the lamp volunteer 7, or the other way round" beside "Leon made 5 trips" is a plain
/// fact in disguise: a single plain clue rules out one of its two ways. "Neither Morgan nor the 70-year-old sailed on
/// the Medusa" beside "Morgan sailed on the Fortune" has a half that says nothing.
bool HalfRuledOut(const Clue& clue, const std::vector<Clue>& clues)
{
    if (clue.kind != ClueKind::Pairs && clue.kind != ClueKind::Either && clue.kind != ClueKind::Neither)
        return false;
    const auto apart = [&](Entity x, Entity y) {
        return std::ranges::any_of(clues, [&](const Clue& other) {
            const auto& o = other.entities;
            if (other.kind == ClueKind::Not)
                return (o[0] == x && o[1] == y) || (o[0] == y && o[1] == x);
            if (other.kind != ClueKind::Is)
                return false;
            for (const auto& [p, q] : {std::pair{o[0], o[1]}, std::pair{o[1], o[0]}}) {
                if ((p == x && q.category == y.category && q != y) || (p == y && q.category == x.category && q != x))
                    return true;
            }
            return false;
        });
    };
    const auto& e = clue.entities;
    // So is "Either Maud or Bridget fished at the weir" beside "Maud fished in the reeds".
    if (clue.kind == ClueKind::Either || clue.kind == ClueKind::Neither)
        return apart(e[0], e[1]) || apart(e[0], e[2]);
    return apart(e[0], e[2]) || apart(e[1], e[3]) || apart(e[0], e[3]) || apart(e[1], e[2]);
}

/// "Aynur did not sit by the aquarium" and, three clues on, "Aynur did not sit by the window" are one denial said in
/// two halves, as is "Neither Maud nor Hugh got up at 4:45" beside "Edith did not get up at 4:45", "Poppy is neither 10
/// nor 11" beside "Poppy is not 9 and is not taking home the beetle", or two "neither" of one thing.
bool Split(const Clue& clue, const std::vector<Clue>& clues)
{
    const auto denial = [](const Clue& c) { return c.kind == ClueKind::Not || c.kind == ClueKind::Neither; };
    if (!denial(clue))
        return false;
    // Each denial as what it denies of whom: a "neither" denies its first the other two.
    const auto denied = [](const Clue& c) {
        const auto& e = c.entities;
        if (c.kind == ClueKind::Not)
            return std::vector<std::pair<Entity, Entity>>{{e[0], e[1]}, {e[1], e[0]}};
        return std::vector<std::pair<Entity, Entity>>{{e[0], e[1]}, {e[0], e[2]}};
    };
    const auto mine = denied(clue);
    return std::ranges::any_of(clues, [&](const Clue& other) {
        if (&other == &clue || !denial(other))
            return false;
        // "Neither Cyril nor the milk cap picker went to the brook" and "Neither Olive nor … went to the brook".
        if (clue.kind == ClueKind::Neither && other.kind == ClueKind::Neither && clue.entities[0] == other.entities[0])
            return true;
        // Both deny one entity something of one category, each something the other does not.
        const auto theirs = denied(other);
        return std::ranges::any_of(mine, [&](const auto& pair) {
            return std::ranges::any_of(theirs, [&](const auto& their) {
                return pair.first == their.first && pair.second != their.second &&
                       pair.second.category == their.second.category;
            });
        });
    });
}

/// "Tilda did not take 6 tries and does not keep the spider" fastens two facts of a name together for no reason a
/// reader can see.
bool Glued(const Clue& clue)
{
    const auto& e = clue.entities;
    return clue.kind == ClueKind::Neither && e[0].category == 0 && e[1].category != e[2].category &&
           e[1].category != 0 && e[2].category != 0;
}

/// "Neither X nor Y …": a Neither, or one of three that is none of the other two.
bool SaidAsNeither(const Clue& clue)
{
    return clue.kind == ClueKind::Neither ||
           (clue.kind == ClueKind::Different && clue.loose && clue.entities.size() == 3);
}

/// One half of a "neither" said alone: "Clive did not land the 40 cm fish".
Clue HalfOf(const Clue& neither, size_t kept)
{
    return {ClueKind::Not, {neither.entities[0], neither.entities[kept]}};
}

/// Whether a person would not have written the clue so, among the others. "Of X and Y, one … and the other …" is a
/// shape a reader takes once; said twice in a level, it is a form.
bool Dull(const Clue& clue, const std::vector<Clue>& clues, int entities)
{
    return Formal(clue, entities) || HalfRuledOut(clue, clues) || Split(clue, clues) || Glued(clue) ||
           (clue.kind == ClueKind::Pairs && std::ranges::count(clues, ClueKind::Pairs, &Clue::kind) > 1);
}

std::ptrdiff_t Dull(const std::vector<Clue>& clues, int entities)
{
    return std::ranges::count_if(clues, [&](const Clue& clue) { return Dull(clue, clues, entities); });
}

/// How many of the clue's entities the other clue speaks of too.
std::ptrdiff_t SharedEntities(const Clue& clue, const Clue& other)
{
    return std::ranges::count_if(clue.entities,
                                 [&](Entity entity) { return std::ranges::count(other.entities, entity) > 0; });
}

/// Two clues about the same two entities read as a slip of the pen, even when both are needed.
bool Echoes(const Clue& clue, const Clue& other)
{
    return SharedEntities(clue, other) >= 2;
}

/// Whether the clue echoes another of the list, itself aside where it stands in it.
bool EchoesAny(const std::vector<Clue>& clues, const Clue& clue)
{
    return std::ranges::any_of(clues, [&](const Clue& other) { return &other != &clue && Echoes(clue, other); });
}

}

ClueChooser::ClueChooser(const Solution& solution, std::vector<int> scales, std::vector<Pairing> secrets,
                         const Style& style, Random& random)
    : _solution(solution),
      _size(solution.Size()),
      _scales(std::move(scales)),
      _secrets(std::move(secrets)),
      _style(style),
      _random(random)
{}

std::optional<std::vector<Clue>> ClueChooser::Choose()
{
    auto clues = Gather();
    if (!Grade(clues))
        return std::nullopt;
    Prune(clues);
    if (clues.size() < FewestClues || !Varied(clues) || (_style.lean && !AllNeeded(clues)))
        return std::nullopt;
    _random.Shuffle(clues);
    return clues;
}

std::optional<Clue> ClueChooser::ChooseExtra(std::vector<Clue> clues)
{
    const auto grade = Grade(clues);
    for (int draw = 0; draw < MostDraws; ++draw) {
        if (const Clue extra = *Draw(ClueKind::Is); Helps(clues, extra, grade))
            return extra;
    }
    return std::nullopt;
}

std::vector<Clue> ClueChooser::Gather()
{
    std::vector<Clue> clues;
    for (int draw = 0; draw < MostDraws; ++draw) {
        const auto clue = Draw(DrawKind());
        if (!clue || EchoesAny(clues, *clue) || TellsSecret(*clue))
            continue;
        clues.push_back(*clue);
        if (Grade(clues))
            break;
    }
    return clues;
}

void ClueChooser::Prune(std::vector<Clue>& clues)
{
    _random.Shuffle(clues);
    for (size_t i = clues.size(); i-- > 0;) {
        if (auto fewer = Without(clues, i); Grade(fewer))
            clues = std::move(fewer);
    }
}

bool ClueChooser::AllNeeded(const std::vector<Clue>& clues) const
{
    // As the shipped logic has it, with every "either" exclusive: a clue that only a reader of "one or both" needs is
    // one that the exclusive reader could spare.
    std::vector<Clue> exclusive = clues;
    for (Clue& clue : exclusive)
        clue.inclusive = false;
    for (size_t i = 0; i < exclusive.size(); ++i) {
        if (!Solver::Ambiguous(_size, Without(exclusive, i)))
            return false;
    }
    return true;
}

bool ClueChooser::Reveals(const Clue& clue, const Pairing& pairing) const
{
    Solver solver(_size, {&clue, 1}, Skill::Novice);
    solver.Solve();
    return solver.Marks().Checked(pairing.first, pairing.second);
}

void ClueChooser::Loosen(std::vector<Clue>& clues) const
{
    const auto grade = Grade(clues);
    for (Clue& clue : clues) {
        if (clue.kind == ClueKind::Neither && clue.entities[1].category != clue.entities[2].category) {
            clue.loose = true;
            clue.loose = Grade(clues) == grade;
        }
        // "Either Ada or the apple guest took seat 1" need not also say that the two differ where a reader who takes
        // it to mean "one or both" solves the level just as well; from here on it is graded as such a reader takes it,
        // so that no clue swapped in later leans on its "not both".
        if (clue.kind == ClueKind::Either && clue.entities[1].category != clue.entities[2].category) {
            clue.inclusive = true;
            clue.loose = Grade(clues) == grade;
            clue.inclusive = clue.loose;
        }
        // Of a roll of subjects that all differ, one may be what none of the others is, if the others are told apart
        // elsewhere.
        for (size_t first = 0; clue.kind == ClueKind::Different && !clue.loose && first < clue.entities.size();
             ++first) {
            const auto entities = clue.entities;
            std::rotate(clue.entities.begin(), clue.entities.begin() + static_cast<long>(first), clue.entities.end());
            clue.loose = true;
            if (Grade(clues) != grade) {
                clue.loose = false;
                clue.entities = entities;
            }
        }
    }
}

void ClueChooser::Plain(std::vector<Clue>& clues, const std::vector<Clue>& extras)
{
    const int grade = Grade(clues).value_or(0);
    // "Neither Clive nor the worm angler landed the 40 cm fish", where other clues already tell who used worms, has a
    // half that no reader uses: it counts as dull as a formula does.
    const auto dullness = [&] { return Dull(clues, _size.entities) + SpareHalves(clues); };
    // With one clue changed in place: a puzzle as good, about as hard, and with at most `dull` clues a person would not
    // have written so.
    const auto keeps = [&](const Clue& changed, std::ptrdiff_t dull) {
        // Spare halves cost a solve each: they are counted last, once the rest holds.
        const auto formal = Dull(clues, _size.entities);
        if (EchoesAny(clues, changed) || formal > dull)
            return false;
        const auto other = Grade(clues);
        return other && std::abs(*other - grade) <= std::max(1, grade / PlainGradeShare) && Varied(clues) &&
               NoneSpare(clues) && ExtrasHelp(clues, extras) && formal + SpareHalves(clues) <= dull;
    };
    // A true clue drawn afresh that reads as a person would say it.
    const auto drawPlain = [&](bool pairs) -> std::optional<Clue> {
        auto plain = Draw(DrawKind());
        // Said as "Neither X nor Y …", holding only what those words do.
        if (plain && (plain->kind == ClueKind::Neither || plain->kind == ClueKind::Different) &&
            plain->entities.size() == 3)
            plain->loose = plain->entities[1].category != plain->entities[2].category;
        // "Of X and Y, one … and the other …" said twice in a level is a formula too.
        const bool twice = plain && plain->kind == ClueKind::Pairs &&
                           (!pairs || std::ranges::count(clues, ClueKind::Pairs, &Clue::kind) > 0);
        if (!plain || Formal(*plain, _size.entities) || twice || TellsSecret(*plain))
            return std::nullopt;
        return plain;
    };
    const auto swap = [&](Clue& clue, bool pairs) {
        const Clue said = clue;
        const auto dull = dullness() + (said.kind == ClueKind::Pairs);
        for (int draw = 0; draw < 5 * MostDraws; ++draw) {
            const auto plain = drawPlain(pairs);
            if (!plain)
                continue;
            clue = *plain;
            if (keeps(clue, dull - 1))
                return true;
            clue = said;
        }
        return false;
    };
    // Where no one clue can stand in for it, two may: the formula and a plain clue beside it, both drawn afresh.
    const auto swapTwo = [&](size_t index) {
        const std::vector<Clue> said = clues;
        const auto dull = dullness();
        for (int draw = 0; draw < MostPairDraws; ++draw) {
            const auto other = (index + 1 + _random.Below(clues.size() - 1)) % clues.size();
            const auto first = drawPlain(false);
            const auto second = drawPlain(false);
            if (!first || !second || Dull(clues[other], clues, _size.entities) || Echoes(*first, *second))
                continue;
            clues[index] = *first;
            clues[other] = *second;
            if (!EchoesAny(clues, clues[other]) && keeps(clues[index], dull - 1))
                return;
            clues = said;
        }
    };
    // Formulas go first: a swap that parts a denial said in halves could otherwise leave no way round a formula.
    for (const bool formal : {true, false}) {
        for (size_t i = 0; i < clues.size(); ++i) {
            if (Formal(clues[i], _size.entities) == formal && Dull(clues[i], clues, _size.entities) &&
                !swap(clues[i], true))
                swapTwo(i);
        }
    }
    // "Clive's fish was not 40 cm" beside "Hilda's fish was not 40 cm" is one denial said in two halves: "Neither Clive
    // nor Hilda landed the 40 cm fish" says both, and a clue drawn afresh takes the other's place.
    const auto merge = [&](size_t index, const Clue& half) {
        const std::vector<Clue> said = clues;
        const auto dull = dullness();
        for (size_t other = 0; other < clues.size(); ++other) {
            if (other == index || said[other].kind != ClueKind::Not)
                continue;
            const auto& h = half.entities;
            const auto& o = said[other].entities;
            for (const auto& [shared, mine, theirs] : {std::tuple{h[0], h[1], o[0] == h[0] ? o[1] : o[0]},
                                                       std::tuple{h[1], h[0], o[0] == h[1] ? o[1] : o[0]}}) {
                if (std::ranges::count(o, shared) == 0 || mine.category != theirs.category || mine == theirs)
                    continue;
                for (int draw = 0; draw < MostDraws; ++draw) {
                    const auto plain = drawPlain(false);
                    if (!plain)
                        continue;
                    clues[index] = {ClueKind::Neither, {shared, mine, theirs}};
                    clues[other] = *plain;
                    if (!EchoesAny(clues, clues[index]) && keeps(clues[other], dull - 1))
                        return true;
                    clues = said;
                }
            }
        }
        return false;
    };
    // "Neither Miriam nor the recipe finder bought the 1880 book", where the puzzle needs nothing of Miriam's half,
    // says what no reader will use: it says only the half that counts, or gives way to a plainer clue.
    for (size_t i = 0; i < clues.size(); ++i) {
        if (!SaidAsNeither(clues[i]))
            continue;
        const Clue said = clues[i];
        const auto dull = dullness();
        std::optional<Clue> half;
        for (const size_t kept : {1, 2}) {
            clues[i] = HalfOf(said, kept);
            const bool spare = !Solver::Ambiguous(_size, clues);
            if (spare && keeps(clues[i], dull - 1)) {
                half.reset();
                break;
            }
            if (spare && !half)
                half = clues[i];
            clues[i] = said;
        }
        if (half && !swap(clues[i], true) && !merge(i, *half))
            swapTwo(i);
    }
    // "Of X and Y, one … and the other …" is a puzzle book's shape too, if a gentler one: swapped once the rest are.
    for (Clue& clue : clues) {
        if (clue.kind == ClueKind::Pairs && !HalfRuledOut(clue, clues))
            swap(clue, false);
    }
    // "Nina got back at 15:00. … The skier who got back at 15:00 wore …" reads as a form filled in: once a clue says
    // whose a thing is, the others may say the name.
    for (Clue& clue : clues) {
        for (const Entity described : std::vector(clue.entities)) {
            const auto owner = std::ranges::find_if(clues, [&](const Clue& other) {
                return &other != &clue && other.kind == ClueKind::Is &&
                       std::ranges::count(other.entities, described) > 0 &&
                       std::ranges::count(other.entities, 0, &Entity::category) == 1 && described.category != 0;
            });
            if (owner == clues.end())
                continue;
            const auto named =
                Named(clue, described, owner->entities[0].category == 0 ? owner->entities[0] : owner->entities[1]);
            if (!named || Formal(*named, _size.entities) || TellsSecret(*named))
                continue;
            const Clue said = clue;
            const auto dull = dullness();
            clue = *named;
            if (!keeps(clue, dull))
                clue = said;
        }
    }
}

void ClueChooser::Spread(std::vector<Clue>& clues) const
{
    const auto grade = Grade(clues);
    // Depth first, each place taking the earliest clue that keeps within `allowed` neighbours alike; the solver reads
    // clues in turn, so an order is taken only where its grade holds. A search that runs long gives way to one that
    // allows one more.
    constexpr int MostSteps = 20000;
    std::vector<size_t> order;
    std::vector<bool> used(clues.size());
    std::vector<Clue> spread;
    int steps = 0;
    const auto place = [&](const auto& self, size_t allowed, size_t alike) -> bool {
        if (order.size() == clues.size()) {
            spread.clear();
            for (const size_t i : order)
                spread.push_back(clues[i]);
            return Grade(spread) == grade;
        }
        if (++steps > MostSteps)
            return false;
        for (size_t i = 0; i < clues.size(); ++i) {
            const size_t now = alike + (!order.empty() && SharedEntities(clues[order.back()], clues[i]) > 0);
            if (used[i] || now > allowed)
                continue;
            used[i] = true;
            order.push_back(i);
            if (self(self, allowed, now))
                return true;
            order.pop_back();
            used[i] = false;
        }
        return false;
    };
    for (size_t allowed = 0; allowed < clues.size(); ++allowed) {
        order.clear();
        used.assign(clues.size(), false);
        steps = 0;
        if (place(place, allowed, 0)) {
            clues = std::move(spread);
            return;
        }
    }
}

std::optional<Clue> ClueChooser::Named(const Clue& clue, Entity described, Entity name)
{
    // A roll of subjects and a loose "either" keep the words they were chosen for.
    if (clue.kind == ClueKind::Is || clue.kind == ClueKind::Different || (clue.kind == ClueKind::Either && clue.loose))
        return std::nullopt;
    Clue named = clue;
    std::ranges::replace(named.entities, described, name);
    auto& e = named.entities;
    const auto apart = [&](Entity a, Entity b) { return a.category != b.category; };
    switch (clue.kind) {
    case ClueKind::Not:
        if (!apart(e[0], e[1]))
            return std::nullopt;
        break;
    case ClueKind::Either:
    case ClueKind::Neither:
        if (!apart(e[0], e[1]) || !apart(e[0], e[2]) || e[1] == e[2])
            return std::nullopt;
        if (e[2] < e[1])
            std::swap(e[1], e[2]);
        named.loose = clue.kind == ClueKind::Neither && apart(e[1], e[2]);
        break;
    case ClueKind::Less:
    case ClueKind::Gap:
        if (e[0] == e[1])
            return std::nullopt;
        break;
    case ClueKind::Pairs:
        for (const Entity left : {e[0], e[1]}) {
            if (!apart(left, e[2]) || !apart(left, e[3]))
                return std::nullopt;
        }
        // The right side is said as what each of the two is, which a name is not.
        if (e[0] == e[1] || e[2] == e[3] || e[2].category == 0 || e[3].category == 0)
            return std::nullopt;
        if (e[1] < e[0])
            std::swap(e[0], e[1]);
        if (e[3] < e[2])
            std::swap(e[2], e[3]);
        break;
    default:
        break;
    }
    return named;
}

std::ptrdiff_t ClueChooser::SpareHalves(const std::vector<Clue>& clues) const
{
    std::vector<Clue> said = clues;
    std::ptrdiff_t spare = 0;
    for (Clue& clue : said) {
        if (!SaidAsNeither(clue))
            continue;
        const Clue neither = clue;
        for (const size_t kept : {1, 2}) {
            clue = HalfOf(neither, kept);
            if (!Solver::Ambiguous(_size, said)) {
                ++spare;
                break;
            }
        }
        clue = neither;
    }
    return spare;
}

bool ClueChooser::NoneSpare(const std::vector<Clue>& clues) const
{
    if (_style.lean)
        return AllNeeded(clues);
    for (size_t i = 0; i < clues.size(); ++i) {
        if (Grade(Without(clues, i)))
            return false;
    }
    return true;
}

bool ClueChooser::ExtrasHelp(std::vector<Clue> clues, const std::vector<Clue>& extras) const
{
    for (const Clue& extra : extras) {
        if (!Helps(clues, extra, Grade(clues)))
            return false;
        clues.push_back(extra);
    }
    return true;
}

bool ClueChooser::Helps(std::vector<Clue> clues, const Clue& extra, std::optional<int> grade) const
{
    const Pairing pairing{extra.entities[0], extra.entities[1]};
    if (std::ranges::any_of(clues, [&](const Clue& clue) { return Reveals(clue, pairing); }))
        return false;
    clues.push_back(extra);
    return Grade(clues) < grade;
}

bool ClueChooser::TellsSecret(const Clue& clue) const
{
    return std::ranges::any_of(_secrets, [&](const Pairing& secret) { return Reveals(clue, secret); });
}

std::optional<int> ClueChooser::Grade(const std::vector<Clue>& clues) const
{
    return Solver(_size, clues, _style.skill).Solve();
}

ClueKind ClueChooser::DrawKind()
{
    int ticket = _random.Below(std::reduce(_style.weights.begin(), _style.weights.end()));
    int kind = 0;
    while ((ticket -= _style.weights[kind]) >= 0)
        ++kind;
    return static_cast<ClueKind>(kind);
}

std::optional<Clue> ClueChooser::Draw(ClueKind kind)
{
    const auto subjects = _random.Permutation(_size.entities);
    const auto categories = _random.Permutation(_size.categories);
    const auto entity = [&](int subject, int category) {
        return _solution.Of(subjects[subject], categories[category]);
    };
    switch (kind) {
    case ClueKind::Is:
        return Clue{kind, {entity(0, 0), entity(0, 1)}};
    case ClueKind::Not:
        return Clue{kind, {entity(0, 0), entity(1, 1)}};
    case ClueKind::Either:
    case ClueKind::Neither: {
        // Shuffled first, lest the true half be known by its place; then put in the board's order.
        std::vector halves{kind == ClueKind::Either ? 0 : 2, 1};
        _random.Shuffle(halves);
        const Entity b = entity(halves[0], 1);
        const Entity c = entity(halves[1], Mixed() ? 2 : 1);
        return Clue{kind, {entity(0, 0), std::min(b, c), std::max(b, c)}};
    }
    case ClueKind::Less:
    case ClueKind::Gap:
        return DrawComparison(kind, subjects[0], subjects[1]);
    case ClueKind::Pairs:
        return DrawPairs(subjects[0], subjects[1]);
    case ClueKind::Different:
        break;
    }
    Clue clue{kind, {entity(0, 0), entity(1, 1), entity(2, 2)}};
    if (std::min(_size.categories, _size.entities) > 3 && Mixed())
        clue.entities.push_back(entity(3, 3));
    return clue;
}

std::optional<Clue> ClueChooser::DrawComparison(ClueKind kind, int first, int second)
{
    if (_scales.empty())
        return std::nullopt;
    const int scale = _scales[_random.Below(_scales.size())];
    const int gap = _solution.Of(second, scale).element - _solution.Of(first, scale).element;
    if (gap < 0)
        std::swap(first, second);
    const Entity low = _solution.Of(first, CategoryOtherThan(scale));
    const Entity high = _solution.Of(second, CategoryOtherThan(scale));
    return Clue{kind, {low, high}, scale, kind == ClueKind::Gap ? std::abs(gap) : 0};
}

std::optional<Clue> ClueChooser::DrawPairs(int first, int second)
{
    const int a = _random.Below(_size.categories);
    const int b = Mixed() ? CategoryOtherThan(a) : a;
    const int c = CategoryOtherThan(0);
    const int d = Mixed() ? CategoryOtherThan(0) : c;
    if (c == a || c == b || d == a || d == b)
        return std::nullopt;
    // Each side in the board's order, so that the order of mention tells nothing.
    const auto left = std::minmax({_solution.Of(first, a), _solution.Of(second, b)});
    const auto right = std::minmax({_solution.Of(first, c), _solution.Of(second, d)});
    return Clue{ClueKind::Pairs, {left.first, left.second, right.first, right.second}};
}

int ClueChooser::CategoryOtherThan(int category)
{
    return (category + 1 + _random.Below(_size.categories - 1)) % _size.categories;
}

bool ClueChooser::Mixed()
{
    return _random.Below(100) < _style.mixedPercent;
}

}
