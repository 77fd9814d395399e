/*
 * Collects log messages from its construction on and keeps the registered actions. Open picks the
 * actions that apply and copies the log for the view, and Run closes the console before starting
 * one.
 */
#include "shell/dev/DeveloperConsole.h"

#include "framework/utils/Extensions.h"
#include "platform/Log.h"

#include <algorithm>

namespace shell {

DeveloperConsole::DeveloperConsole(framework::Stage& stage)
{
    _scope.Listen(platform::Log::MessageReceived, [this](const platform::LogMessage& message) {
        constexpr int MostLines = 300;
        constexpr int LongestLine = 400;
        _log.prepend(framework::Truncate(QString::fromStdString(message.Text).trimmed(), LongestLine));
        // Each message adds one line at the front, so dropping one from the back holds the limit.
        if (_log.size() > MostLines)
            _log.removeLast();
    });
    _view = stage.Show("Shell/DeveloperConsoleView", framework::Layer::Console, {{"tools", QVariant::fromValue(this)}});
}

void DeveloperConsole::AddAction(QString name, platform::Action run, std::function<bool()> applies)
{
    _entries.push_back({std::move(name), std::move(run), std::move(applies)});
}

void DeveloperConsole::Open()
{
    _offered.clear();
    for (const auto& entry : _entries) {
        if (!entry.Applies || entry.Applies())
            _offered.append(entry.Name);
    }
    // The copy keeps the shown log still; later messages appear at the next opening.
    _shownLog = _log;
    Set(_open, true);
}

void DeveloperConsole::Run(const QString& name)
{
    Close();
    // The first entry with the name runs, and an unknown name does nothing. The test is not asked
    // again here.
    if (const auto entry = std::ranges::find(_entries, name, &Entry::Name); entry != _entries.end())
        entry->Run();
}

}
