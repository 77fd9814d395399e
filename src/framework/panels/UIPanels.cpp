/*
 * Derives panel ids from Qt class names and looks up their entries.
 */
#include "framework/panels/UIPanels.h"

namespace framework {

std::string PanelIdOf(const QMetaObject& type)
{
    const std::string name = type.className();
    // Without a colon rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

const UIPanels::Entry& UIPanels::Find(const std::string& panelId) const
{
    const auto found = _entries.find(panelId);
    if (found == _entries.end())
        throw std::out_of_range(fmt::format("The panel \"{}\" is not registered", panelId));
    return found->second;
}

}
