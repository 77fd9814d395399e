#pragma once

#include "platform/Event.h"
#include "platform/Scope.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace modes {

/// The pages of a dialog, side by side, which snap into place after a swipe.
class SwipeMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its dialog")
    /// 0 at the first page, 1 at the last.
    Q_PROPERTY(double position READ Position NOTIFY moved)

public:
    /// The least change of position that turns a page.
    static constexpr double SwipeDistance = 0.075;
    static constexpr double DockSeconds = 0.35;

    void Init(int totalPages);
    bool CanSwipe() const { return !_isBusy; }
    int SelectedIndex() const { return _selectedIndex; }
    double Position() const { return _position; }
    /// Ignored while the pages are moving.
    void ShowPage(int index);

    Q_INVOKABLE void BeginSwipe();
    /// `pages` is the finger's travel since the swipe began, in page widths; positive toward the next page.
    Q_INVOKABLE void Swipe(double pages);
    Q_INVOKABLE void EndSwipe();

    /// Raised whenever the pages start to settle, even on the one they left.
    platform::Event<> ElementChanged;

Q_SIGNALS:
    void moved();

private:
    int PageToDockOn() const;
    void DockContent(int index);
    platform::Routine Slide();
    void MoveTo(double position);

    int _lastPage = 1;
    int _selectedIndex = 0;
    double _position = 0;
    double _scrollPositionStart = 0;
    bool _isBusy = false;
    bool _isSwiped = false;
    platform::Scope _slide;
};

}
