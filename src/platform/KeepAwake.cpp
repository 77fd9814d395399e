/*
 * Sends the screen saver service one Inhibit request, with a program name and a reason, over the
 * session bus without waiting for the reply.
 */
#include "platform/KeepAwake.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace platform {

void KeepScreenAwake()
{
    auto request = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                                  "org.freedesktop.ScreenSaver", "Inhibit");
    request << "Pondrel"
            << "Playing a puzzle";
    QDBusConnection::sessionBus().send(request);
}

}
