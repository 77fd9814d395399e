/*
 * Moves a strip of elements by finger or by call. A swipe changes _pull, the offset from the
 * resting place in _position; on release the selection steps by one or stays, and a tween brings
 * the position to it while the pull fades to 0. Place writes both values and tells QML.
 */
#include "modes/widgets/HorizontalCarouselController.h"

#include "platform/Tween.h"

namespace modes {

HorizontalCarouselController::HorizontalCarouselController()
{
    // Decided once, at the press: a swipe that begins during a scroll stays ignored even if the
    // scroll ends before the finger lifts.
    _listeners.Listen(_detector.SwipeStarted, [this] { _swiping = _swipesEnabled && !_scrolling && _count > 1; });
    _listeners.Listen(_detector.ProgressChanged, [this] { OnSwipeProgressChanged(); });
    _listeners.Listen(_detector.SwipeEnded, [this] { OnSwipeEnded(); });
}

void HorizontalCarouselController::Init(int elementCount, int selectedElementIndex)
{
    _count = elementCount;
    _selected = selectedElementIndex;
    ScrollToSelectedElement(0);
}

void HorizontalCarouselController::ScrollToNextElement()
{
    if (_selected + 1 >= _count)
        return;
    ++_selected;
    ScrollToSelectedElement(ScrollTime);
}

void HorizontalCarouselController::OnSwipeProgressChanged()
{
    // The bound toward a missing neighbour is 0, so the first element cannot be pulled back nor
    // the last one forward. Elsewhere the pull stops at one element.
    if (_swiping)
        Place(_position,
              std::clamp(_detector.HorProgress(), _selected > 0 ? -1.0 : 0, _selected + 1 < _count ? 1.0 : 0));
}

void HorizontalCarouselController::OnSwipeEnded()
{
    // A tap, or a pull past the end of the strip, has moved nothing.
    if (!std::exchange(_swiping, false) || _pull == 0)
        return;
    const double travelled = std::abs(_pull);
    const bool succeeded = travelled > SwipeDetector::SuccessfulSwipeThreshold;
    if (succeeded)
        _selected += _pull > 0 ? 1 : -1;
    // The time follows the distance left. A pull of 0.7 moves on in (1 - 0.7) * 0.45 = 0.135
    // seconds, and a pull of 0.3 springs back in 0.3 * 0.45, the same. A full pull leaves 0, and
    // the strip is placed at once.
    ScrollToSelectedElement((succeeded ? 1 - travelled : travelled) * ScrollTime);
    OnSwipeEndedEvent.Raise(_selected);
}

void HorizontalCarouselController::ScrollToSelectedElement(double time)
{
    // A cancelled Scroll does not reach its last line, so _scrolling is set afresh below.
    _scroll.Clear();
    _swiping = false;
    _scrolling = time > 0;
    if (_scrolling)
        _scroll.Run(Scroll(time));
    else
        Place(_selected, 0);
}

platform::Routine HorizontalCarouselController::Scroll(double time)
{
    // The starting values are captured because Place overwrites both fields at each step. Going
    // from element 1 to 2 with a pull of 0.7, position plus pull starts at 1.7 and ends at 2,
    // without a jump.
    auto scroll =
        platform::Tween(0, 1, time, platform::Ease::OutQuad, [this, from = _position, pull = _pull](double done) {
            Place(std::lerp(from, static_cast<double>(_selected), done), pull * (1 - done));
        });
    co_await scroll;
    _scrolling = false;
}

void HorizontalCarouselController::Place(double position, double pull)
{
    _position = position;
    _pull = pull;
    Q_EMIT moved();
}

}
