#pragma once

#include "Random.h"
#include "Style.h"

namespace levelmaker {

/// Draws true clues about a solution until the solver can finish, then takes away all that it can do without.
class ClueChooser {
public:
    using Pairing = std::pair<Entity, Entity>;

    /// Scales are the ordered categories; secrets are pairings that no single clue may give away.
    ClueChooser(const Solution& solution, std::vector<int> scales, std::vector<Pairing> secrets, const Style& style,
                Random& random);

    /// Nothing when this draw came out dull, or short of what the style asks.
    std::optional<std::vector<Clue>> Choose();

    /// A plain fact that none of the clues states and that makes the puzzle easier.
    std::optional<Clue> ChooseExtra(std::vector<Clue> clues);

    /// "Neither Dr Moss nor the owner of the guide brought the 12 kg case" does not say that the two differ: a Neither
    /// of two categories is made loose where the other clues tell its two apart and the puzzle is no harder for it.
    void Loosen(std::vector<Clue>& clues) const;

    /// Swaps each clue that reads as a formula ("… and neither he nor …", "… but not both") for a plainer one, and says
    /// a name where another clue has said whose a thing is, where that keeps the puzzle about as hard, every clue
    /// needed and the extra clues of use.
    void Plain(std::vector<Clue>& clues, const std::vector<Clue>& extras);

    /// "The pirate spoilt more takes than the robot. The pirate spoilt 20 takes." reads as facts let out one at a time:
    /// puts the clues in the order, nearest the one they came in, with the fewest neighbours that speak of one entity,
    /// among those in which the puzzle is as hard.
    void Spread(std::vector<Clue>& clues) const;

private:
    std::vector<Clue> Gather();
    void Prune(std::vector<Clue>& clues);
    bool AllNeeded(const std::vector<Clue>& clues) const;
    /// The clue with a name in place of what an Is clue says is that name's; nothing where the words would not hold.
    static std::optional<Clue> Named(const Clue& clue, Entity described, Entity name);
    /// As Prune leaves them: the solver cannot finish without any one.
    bool NoneSpare(const std::vector<Clue>& clues) const;
    /// The "neither" clues of which one half alone, said in their place, leaves the puzzle as it is.
    std::ptrdiff_t SpareHalves(const std::vector<Clue>& clues) const;
    bool ExtrasHelp(std::vector<Clue> clues, const std::vector<Clue>& extras) const;
    /// An extra clue states what no clue gives away, and makes the puzzle of the clues, graded `grade`, easier.
    bool Helps(std::vector<Clue> clues, const Clue& extra, std::optional<int> grade) const;
    bool TellsSecret(const Clue& clue) const;
    bool Reveals(const Clue& clue, const Pairing& pairing) const;
    std::optional<int> Grade(const std::vector<Clue>& clues) const;

    ClueKind DrawKind();
    std::optional<Clue> Draw(ClueKind kind);
    std::optional<Clue> DrawComparison(ClueKind kind, int first, int second);
    std::optional<Clue> DrawPairs(int first, int second);
    int CategoryOtherThan(int category);
    bool Mixed();

    const Solution& _solution;
    BoardSize _size;
    std::vector<int> _scales;
    std::vector<Pairing> _secrets;
    const Style& _style;
    Random& _random;
};

}
