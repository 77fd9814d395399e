/*
 * Describes local notifications and the client that schedules them. The local client holds a list
 * ordered by time and a single timer for its front, so each change to the list must be followed by
 * a new wait.
 */
#pragma once

#include "platform/DateTime.h"
#include "platform/Scope.h"

#include <filesystem>
#include <string>

namespace platform {

class Clock;
class Device;

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
};

struct Notification {
    std::string Channel;
    std::string Title;
    std::string Text;
    DateTime FireTime;

    // These names are the keys in the saved file, so renaming one breaks with lists already
    // written.
    void Describe(auto& field)
    {
        field("channel", Channel);
        field("title", Title);
        field("text", Text);
        field("fire_time", FireTime);
    }
};

/// The system's service for local notifications.
class INotificationClient {
public:
    virtual ~INotificationClient() = default;

    virtual void RegisterChannel(NotificationChannel channel) = 0;
    virtual bool HasPermission() const = 0;
    virtual void RequestPermission() = 0;
    virtual void Schedule(Notification notification) = 0;
    virtual void CancelAll() = 0;
};

/// Keeps the pending notifications in the data folder, and shows those that fall due while the game runs.
class LocalNotificationClient : public INotificationClient {
public:
    LocalNotificationClient(const Clock& clock, const Device& device);

    // Only the last channel registered is kept, and its name is sent as the application name with
    // each notification.
    void RegisterChannel(NotificationChannel channel) override { _channel = std::move(channel); }
    bool HasPermission() const override { return true; }
    void RequestPermission() override {}
    // Beyond 500 pending the one due last is dropped, which may be the one just added.
    void Schedule(Notification notification) override;
    void CancelAll() override;

    const std::vector<Notification>& Pending() const { return _pending; }

protected:
    /// Hands it to the desktop.
    virtual void Show(const Notification& notification);

private:
    void Load();
    void Save() const;
    void WaitForNext();
    void ShowDue();

    const Clock& _clock;
    std::filesystem::path _file;
    NotificationChannel _channel;
    // Ascending by `FireTime`; the binary searches and the timer depend on it.
    std::vector<Notification> _pending;
    Scope _timer;
};

}
