#pragma once

#include "Solution.h"

#include <array>
#include <bit>
#include <cstdint>
#include <functional>

namespace levelmaker {

/// A set of the elements of one category, a bit each.
using Options = unsigned;

/// The marks that a player has made. Every operation that marks tells whether it marked anything new.
class Grid {
public:
    static constexpr int LargestSide = 5;

    /// Told of each mark as it is made: a check before the crosses that it brings, and every new cross.
    using Watcher = std::function<void(Entity a, Entity b, bool check)>;

    explicit Grid(BoardSize size);

    /// The watcher must outlive the grid's marking; a copy of the grid shares it.
    void Watch(const Watcher* watcher) { _watcher = watcher; }

    BoardSize Size() const { return _size; }

    /// The uncrossed cells of the entity's line in the category's block; in its own category, the entity itself.
    Options OptionsOf(Entity entity, int category) const { return _options[entity.category][entity.element][category]; }

    bool Open(Entity a, Entity b) const { return OptionsOf(a, b.category) >> b.element & 1; }
    bool Checked(Entity a, Entity b) const { return OptionsOf(a, b.category) == 1u << b.element; }

    bool Cross(Entity a, Entity b);

    /// Also crosses the rest of the cell's row and column, as the game does.
    bool Check(Entity a, Entity b);

    /// Crosses whatever of the entity's line lies outside the options.
    bool Keep(Entity entity, int category, Options options);

    /// Some line has no cell left.
    bool Broken() const { return _broken; }

    /// The top band is decided, which is what wins a level.
    bool Solved() const;

private:
    template <typename T>
    using Side = std::array<T, LargestSide>;

    BoardSize _size;
    Side<Side<Side<std::uint8_t>>> _options{};
    bool _broken = false;
    const Watcher* _watcher = nullptr;
};

}
