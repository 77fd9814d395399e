/*
 * Keeps each mark in both directions, as a bit in the line of either entity, so after construction
 * every change goes through Cross; Check and Keep only pick which cells to cross.
 */
#include "Grid.h"

namespace levelmaker {

Grid::Grid(BoardSize size) : _size(size)
{
    for (int c = 0; c < size.categories; ++c) {
        for (int e = 0; e < size.entities; ++e) {
            _options[c][e].fill((1 << size.entities) - 1);
            _options[c][e][c] = 1 << e;
        }
    }
}

bool Grid::Cross(Entity a, Entity b)
{
    // A cell already crossed is left alone, so the watcher hears of each cross once.
    if (!Open(a, b))
        return false;
    auto& row = _options[a.category][a.element][b.category];
    auto& column = _options[b.category][b.element][a.category];
    if (_watcher)
        (*_watcher)(a, b, false);
    row &= ~(1 << b.element);
    column &= ~(1 << a.element);
    _broken |= row == 0 || column == 0;
    return true;
}

bool Grid::Check(Entity a, Entity b)
{
    if (_watcher)
        (*_watcher)(a, b, true);
    // Both lines must be kept, so the second Keep stands before the || and cannot be skipped.
    const bool row = Keep(a, b.category, 1u << b.element);
    return Keep(b, a.category, 1u << a.element) || row;
}

bool Grid::Keep(Entity entity, int category, Options options)
{
    const Options doomed = OptionsOf(entity, category) & ~options;
    for (Options left = doomed; left != 0; left &= left - 1)
        Cross(entity, {category, std::countr_zero(left)});
    return doomed != 0;
}

bool Grid::Solved() const
{
    for (int e = 0; e < _size.entities; ++e) {
        for (int c = 1; c < _size.categories; ++c) {
            if (!std::has_single_bit(OptionsOf({0, e}, c)))
                return false;
        }
    }
    return !_broken;
}

}
