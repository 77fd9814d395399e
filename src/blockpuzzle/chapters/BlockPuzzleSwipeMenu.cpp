/*
 * Settles the row after a swipe: DockContent turns the finger's travel into a side,
 * GetNearestPoint chooses the page and Dock slides there.
 */
#include "blockpuzzle/chapters/BlockPuzzleSwipeMenu.h"

#include "platform/Tween.h"

#include <cmath>

namespace blockpuzzle {

double BlockPuzzleSwipeMenu::GetNearestPoint(double current, int side) const
{
    // From 1.3, side 1 gives page 1, side -1 gives page 2 and side 0 gives page 1.
    const double page = side > 0 ? std::floor(current) : side < 0 ? std::ceil(current) : std::floor(current + 0.5);
    return std::clamp(page, 0.0, std::max(0.0, _pageCount - 1.0));
}

void BlockPuzzleSwipeMenu::DockContent(double current, double moved)
{
    const int side = std::abs(moved) < SwipeDistance ? 0 : moved > 0 ? 1 : -1;
    // Ends a slide still under way, so two never move the position together.
    _scope.Clear();
    _scope.Run(Dock(current, GetNearestPoint(current, side)));
}

platform::Routine BlockPuzzleSwipeMenu::Dock(double from, double to)
{
    constexpr double Seconds = 0.35;
    _position = from;
    Set(_docking, true);
    auto slide = platform::Tween(from, to, Seconds, platform::DefaultEase, [this](double now) { Set(_position, now); });
    co_await slide;
    Set(_docking, false);
}

}
