#pragma once

#include "platform/clients/NotificationClient.h"

namespace shell {

struct NotificationText {
    std::string Title;
    std::string Text;
};

/// Sends the game's notifications on its one channel.
class NotificationService {
public:
    explicit NotificationService(platform::INotificationClient& client) : _client(client) {}

    /// Scheduling goes on whatever the answer to the permission request.
    void Register()
    {
        _client.RegisterChannel({Channel, "Pondrel", "Generic notifications"});
        if (!_client.HasPermission())
            _client.RequestPermission();
    }

    void ScheduleNotification(const NotificationText& data, platform::DateTime fireTime)
    {
        _client.Schedule({Channel, data.Title, data.Text, fireTime});
    }

    void ClearNotifications() { _client.CancelAll(); }

private:
    static constexpr auto Channel = "pondrel";

    platform::INotificationClient& _client;
};

}
