#pragma once

#include "framework/panels/UIPanel.h"
#include "platform/Container.h"

#include <string>

namespace framework {

/// A panel's id is its class name without the namespace.
std::string PanelIdOf(const QMetaObject& type);

/// The register of screens and dialogs, to which each folder's installer adds its own.
class UIPanels {
public:
    struct Entry {
        std::string Qml;
        Layer Order;
        std::function<std::unique_ptr<UIPanel>(platform::Container&)> Create;
    };

    /// The panel's view is `<class name>View.qml` of the QML module, and gets the panel as its `panel` property.
    /// Of two registrations of one panel the first holds.
    template <class T>
    void Add(const std::string& module, Layer layer)
    {
        const auto id = PanelIdOf(T::staticMetaObject);
        Add(id, {module + "/" + id + "View", layer, [](platform::Container& from) { return from.Create<T>(); }});
    }

    void Add(const std::string& panelId, Entry entry) { _entries.emplace(panelId, std::move(entry)); }

    /// Throws for an id that is not registered.
    const Entry& Find(const std::string& panelId) const;
    const std::map<std::string, Entry>& Entries() const { return _entries; }

private:
    std::map<std::string, Entry> _entries;
};

}
