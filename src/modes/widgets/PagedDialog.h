/*
 * Ties a swipe menu to the properties that QML reads. A derived dialog calls InitPages before it
 * is used; the count set there also decides IsStartPopup. Each page change of the menu is passed
 * on as changed.
 */
#pragma once

#include "framework/panels/UIPanel.h"
#include "modes/widgets/SwipeMenu.h"

namespace modes {

/// A dialog that explains a mode in three pages, or in the last two when the player has already been welcomed.
class PagedDialog : public framework::UIPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")
    Q_PROPERTY(modes::SwipeMenu* pager READ Pager CONSTANT)
    Q_PROPERTY(int pageCount MEMBER _totalPages NOTIFY changed)
    Q_PROPERTY(int currentPage READ CurrentPage NOTIFY changed)

public:
    static constexpr int AllPages = 3;
    static constexpr int PagesWithoutWelcome = 2;

    SwipeMenu* Pager() { return &_swipeMenu; }
    int CurrentPage() const { return _swipeMenu.SelectedIndex(); }

    // On the last page the menu clamps the index, and while the pages move it ignores the call.
    Q_INVOKABLE void ShowNextPage() { _swipeMenu.ShowPage(CurrentPage() + 1); }

protected:
    void InitPages(int count)
    {
        // Any count but 3 gives two pages, so a payload with 0 or 5 shows the short form.
        _totalPages = count == AllPages ? AllPages : PagesWithoutWelcome;
        _swipeMenu.Init(_totalPages);
        WhileLoaded().Listen(_swipeMenu.ElementChanged, [this] { Q_EMIT changed(); });
        // Init returns to the first page without raising ElementChanged, so QML is told here.
        Q_EMIT changed();
    }

    bool IsStartPopup() const { return _totalPages == AllPages; }

private:
    SwipeMenu _swipeMenu;
    int _totalPages = PagesWithoutWelcome;
};

}
