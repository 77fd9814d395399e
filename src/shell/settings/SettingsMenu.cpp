/*
 * Keeps the open pages as a stack that never runs empty: a step back from the last page pops
 * nothing and tells listeners it is leaving.
 */
#include "shell/settings/SettingsMenu.h"

namespace shell {

void SettingsMenu::Show(Page page)
{
    _pages.push_back(page);
    Q_EMIT changed();
}

void SettingsMenu::PressBackButton()
{
    if (_dialog == DataDeleted)
        return;
    const bool leaving = _pages.size() == 1;
    if (!leaving)
        _pages.pop_back();
    Q_EMIT changed();
    WentBack.Raise(leaving);
}

void SettingsMenu::PressBackKey()
{
    if (_dialog == None)
        PressBackButton();
    else if (_dialog != DataDeleted)
        HideDialog();
}

}
