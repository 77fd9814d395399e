#include "platform/clients/NotificationClient.h"

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Json.h"
#include "platform/Log.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>

#include <algorithm>

namespace platform {

LocalNotificationClient::LocalNotificationClient(const Clock& clock, const Device& device)
    : _clock(clock), _file(device.DataFolder() / "notifications.json")
{
    Load();
    // A reminder to play that fell due while the game was closed has nothing left to say.
    std::erase_if(_pending, [now = clock.Now()](const Notification& missed) { return missed.FireTime <= now; });
    WaitForNext();
}

void LocalNotificationClient::Schedule(Notification notification)
{
    const auto later = std::ranges::upper_bound(_pending, notification.FireTime, {}, &Notification::FireTime);
    _pending.insert(later, std::move(notification));
    // Each start adds a set and cancels none, so there is a limit, as on a phone.
    constexpr std::size_t MostPending = 500;
    if (_pending.size() > MostPending)
        _pending.pop_back();
    Save();
    WaitForNext();
}

void LocalNotificationClient::CancelAll()
{
    _pending.clear();
    QFile::remove(_file);
    _timer.Clear();
}

void LocalNotificationClient::Show(const Notification& notification)
{
    auto call = QDBusMessage::createMethodCall("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                               "org.freedesktop.Notifications", "Notify");
    call << QString::fromStdString(_channel.Name) << 0U << QString::fromStdString(Device::ApplicationId())
         << QString::fromStdString(notification.Title) << QString::fromStdString(notification.Text) << QStringList()
         << QVariantMap() << -1;
    QDBusConnection::sessionBus().send(call);
}

void LocalNotificationClient::Load()
{
    QFile file(_file);
    if (!file.open(QIODevice::ReadOnly))
        return;
    try {
        _pending = json::Read<std::vector<Notification>>(file.readAll().toStdString());
        std::ranges::stable_sort(_pending, {}, &Notification::FireTime);
    } catch (const json::Error& error) {
        Log::Warning("The pending notifications cannot be read: {}", error.what());
    }
}

void LocalNotificationClient::Save() const
{
    QFile file(_file);
    if (!file.open(QIODevice::WriteOnly) || file.write(json::Write(_pending).c_str()) < 0 || !file.flush())
        Log::Error("The pending notifications cannot be written: {}", file.errorString().toStdString());
}

void LocalNotificationClient::WaitForNext()
{
    // The date can jump, and the game's clock stands still while the machine sleeps.
    constexpr double LongestWait = 60;
    _timer.Clear();
    if (!_pending.empty())
        _timer.After(std::min(LongestWait, (_pending.front().FireTime - _clock.Now()).TotalSeconds()),
                     [this] { ShowDue(); });
}

void LocalNotificationClient::ShowDue()
{
    const auto notDue = std::ranges::upper_bound(_pending, _clock.Now(), {}, &Notification::FireTime);
    if (notDue != _pending.begin()) {
        // Sets from earlier starts fall due together; one reminder is enough.
        Show(*std::prev(notDue));
        _pending.erase(_pending.begin(), notDue);
        Save();
    }
    WaitForNext();
}

}
