#pragma once

#include <QGuiApplication>

namespace support {

/// Qt without a display, unless the environment names one, and in UTC.
class TestEnvironment {
public:
    TestEnvironment(int& argc, char** argv);

private:
    std::unique_ptr<QGuiApplication> _qt;
};

}
