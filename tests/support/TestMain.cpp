#include "support/TestEnvironment.h"

#include <gmock/gmock.h>

namespace {

/// A warning from QML or Qt is a fault of the test that is running.
void FailOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // These say what the machine lacks, not what the game did.
    static const QStringList aboutTheMachine{"XDG_RUNTIME_DIR", "This plugin does not support"};
    if (std::ranges::any_of(aboutTheMachine, [&](const QString& text) { return message.contains(text); }))
        return;
    if (type == QtDebugMsg || type == QtInfoMsg)
        std::cerr << message.toStdString() << '\n';
    else
        ADD_FAILURE() << message.toStdString();
}

}

/// Qt's software renderer does not free its cache of textures when the window closes.
extern "C" const char* __lsan_default_suppressions()  // NOLINT(bugprone-reserved-identifier): the sanitizer asks for it
{
    return "leak:QSGTexture::QSGTexture\n";
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const support::TestEnvironment environment(argc, argv);
    qInstallMessageHandler(FailOnWarning);
    const int status = RUN_ALL_TESTS();
    qInstallMessageHandler(nullptr);
    return status;
}
