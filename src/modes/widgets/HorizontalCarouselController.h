#pragma once

#include "modes/widgets/SwipeDetector.h"
#include "platform/Scope.h"

namespace modes {

/// A strip of elements that follows the finger and comes to rest on one of them.
class HorizontalCarouselController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its screen")
    Q_PROPERTY(modes::SwipeDetector* detector READ Detector CONSTANT)
    /// The element in the middle, with a fraction while the strip scrolls.
    Q_PROPERTY(double position MEMBER _position NOTIFY moved)
    /// How far the finger has pulled the strip from there, from -1 to 1.
    Q_PROPERTY(double pull MEMBER _pull NOTIFY moved)

public:
    static constexpr double FullSwipe = 912;
    static constexpr double ScrollTime = 0.45;

    HorizontalCarouselController();

    void Init(int elementCount, int selectedElementIndex);
    int SelectedElementIndex() const { return _selected; }
    SwipeDetector* Detector() { return &_detector; }

    /// Does not raise `OnSwipeEndedEvent`.
    void ScrollToNextElement();
    void EnableSwipes() { _swipesEnabled = true; }
    void DisableSwipes() { _swipesEnabled = false; }

    /// Carries the selected index, also when the strip springs back.
    platform::Event<int> OnSwipeEndedEvent;

Q_SIGNALS:
    void moved();

private:
    void OnSwipeProgressChanged();
    void OnSwipeEnded();
    void ScrollToSelectedElement(double time);
    platform::Routine Scroll(double time);
    void Place(double position, double pull);

    SwipeDetector _detector{FullSwipe};
    int _count = 0;
    int _selected = 0;
    double _position = 0;
    double _pull = 0;
    bool _swipesEnabled = true;
    bool _swiping = false;
    bool _scrolling = false;
    platform::Scope _listeners;
    platform::Scope _scroll;
};

}
