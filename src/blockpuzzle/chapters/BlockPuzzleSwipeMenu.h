#pragma once

#include "framework/stage/ViewModel.h"
#include "platform/Scope.h"

namespace blockpuzzle {

/// Settles the row of stories on a whole page after a swipe. Positions count pages from 0.
class BlockPuzzleSwipeMenu : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the chapter section")
    Q_PROPERTY(double position MEMBER _position NOTIFY changed)
    Q_PROPERTY(bool docking MEMBER _docking NOTIFY changed)

public:
    /// In canvas units. A shorter swipe falls back to the nearest page.
    static constexpr double SwipeDistance = 100;

    void Init(int pageCount) { _pageCount = pageCount; }
    void SetPosition(int page) { Set(_position, GetNearestPoint(page, 0)); }
    /// `side` is 1 for a swipe back towards the first page, -1 for one onward, and 0 for neither.
    double GetNearestPoint(double current, int side) const;

    /// `moved` is how far the finger took the row to the right.
    Q_INVOKABLE void DockContent(double current, double moved);

private:
    platform::Routine Dock(double from, double to);

    int _pageCount = 1;
    double _position = 0;
    bool _docking = false;
    platform::Scope _scope;
};

}
