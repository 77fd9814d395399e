#pragma once

#include "contracts/Enums.h"
#include "platform/Localization.h"

namespace shell {

/// The name of one of the menu's four difficulties.
inline QString DifficultyName(const platform::Localization& localization, contracts::Difficulty difficulty)
{
    const auto name = QString::fromStdString(platform::NameOf(difficulty)).toLower();
    return localization.Text("generic/difficulty/" + name.toStdString());
}

}
