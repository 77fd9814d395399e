/*
 * Sets the variables that choose Qt's platform, rendering and time zone, then builds the
 * QGuiApplication, which must come last because Qt reads its platform settings while it starts.
 */
#include "support/TestEnvironment.h"

#include <ctime>

namespace support {

TestEnvironment::TestEnvironment(int& argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    qputenv("QSG_RENDER_LOOP", "basic");
    // Frames are drawn when the driver needs one, and otherwise seldom.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", qgetenv("QT_QPA_PLATFORM") == "offscreen" ? "50" : "5");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("TZ", "UTC");
    tzset();
    _qt = std::make_unique<QGuiApplication>(argc, argv);
}

}
