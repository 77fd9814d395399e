/*
 * Keeps a scroll position from 0 to 1 and settles it on a page. A swipe moves it with the finger;
 * EndSwipe and ShowPage both lead to DockContent, which selects the page, tells listeners and
 * slides there. _isBusy holds from the first touch to the end of the slide and keeps other moves
 * out.
 */
#include "modes/widgets/SwipeMenu.h"

#include "platform/Tween.h"

#include <cmath>

namespace modes {

void SwipeMenu::Init(int totalPages)
{
    _slide.Clear();
    // At least 1, because positions are divided by it.
    _lastPage = std::max(totalPages - 1, 1);
    _selectedIndex = 0;
    _isBusy = _isSwiped = false;
    MoveTo(0);
}

void SwipeMenu::ShowPage(int index)
{
    if (CanSwipe())
        DockContent(std::clamp(index, 0, _lastPage));
}

void SwipeMenu::BeginSwipe()
{
    if (!CanSwipe())
        return;
    _isBusy = _isSwiped = true;
    _scrollPositionStart = _position;
}

void SwipeMenu::Swipe(double pages)
{
    if (_isSwiped)
        MoveTo(std::clamp(_scrollPositionStart + pages / _lastPage, 0.0, 1.0));
}

void SwipeMenu::EndSwipe()
{
    if (std::exchange(_isSwiped, false))
        DockContent(PageToDockOn());
}

int SwipeMenu::PageToDockOn() const
{
    const double page = _position * _lastPage;
    const double travel = _position - _scrollPositionStart;
    // With three pages, a swipe from 0 to 0.1 stands at page 0.2 and has passed 0.075, so it goes
    // up to page 1. A swipe to 0.05 stands at 0.1 and rounds back to 0.
    if (std::abs(travel) < SwipeDistance)
        return static_cast<int>(std::round(page));
    return static_cast<int>(travel < 0 ? std::floor(page) : std::ceil(page));
}

void SwipeMenu::DockContent(int index)
{
    _isBusy = true;
    // Set before the event is raised, since listeners read the new page from it.
    _selectedIndex = index;
    ElementChanged.Raise();
    _slide.Run(Slide());
}

platform::Routine SwipeMenu::Slide()
{
    const double target = static_cast<double>(_selectedIndex) / _lastPage;
    auto slide = platform::Tween(_position, target, DockSeconds, platform::DefaultEase,
                                 [this](double position) { MoveTo(position); });
    co_await slide;
    _isBusy = false;
}

void SwipeMenu::MoveTo(double position)
{
    _position = position;
    Q_EMIT moved();
}

}
