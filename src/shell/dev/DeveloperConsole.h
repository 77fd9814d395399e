#pragma once

#include "framework/stage/Stage.h"
#include "framework/stage/ViewModel.h"
#include "platform/Scope.h"

namespace shell {

/// The tab at the screen's edge in a development build. It opens on the log and on the actions that apply just now.
class DeveloperConsole : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the container")
    Q_PROPERTY(bool open MEMBER _open NOTIFY changed)
    Q_PROPERTY(QStringList actions MEMBER _offered NOTIFY changed)
    Q_PROPERTY(QStringList log MEMBER _shownLog NOTIFY changed)

public:
    explicit DeveloperConsole(framework::Stage& stage);

    /// Without `applies` the action is always offered.
    void AddAction(QString name, platform::Action run, std::function<bool()> applies = {});

    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close() { Set(_open, false); }
    Q_INVOKABLE void Run(const QString& name);

private:
    struct Entry {
        QString Name;
        platform::Action Run;
        std::function<bool()> Applies;
    };

    std::vector<Entry> _entries;
    QStringList _offered;
    QStringList _log;
    QStringList _shownLog;
    bool _open = false;
    framework::View _view;
    platform::Scope _scope;
};

}
