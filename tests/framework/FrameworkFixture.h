/*
 * Starts a GameDriver with the framework's installer alone, which has to be set before Start, so
 * that tests can drive panels, stage and sound by themselves.
 */
#pragma once

#include "framework/FrameworkInstaller.h"
#include "framework/panels/UIManager.h"
#include "support/GameDriver.h"

#include <gmock/gmock.h>

namespace framework {

/// The program with nothing above the framework.
class FrameworkFixture : public testing::Test {
protected:
    FrameworkFixture()
    {
        game.Install = InstallFramework;
        game.Start();
    }

    UIManager& Ui() { return game.Get<UIManager>(); }

    support::GameDriver game;
};

}
