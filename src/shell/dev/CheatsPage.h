#pragma once

#include "contracts/Payloads.h"
#include "framework/stage/ViewModel.h"
#include "platform/Container.h"

namespace shell {

/// The developers' page of the settings, with its list of every level.
class CheatsPage : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the settings screen")

public:
    /// Its actions reach all over the game, so each looks up what it needs.
    explicit CheatsPage(platform::Container& services) : _services(services) {}

    Q_INVOKABLE void ClearPlayerPrefs();
    Q_INVOKABLE void ClearSaveData();
    Q_INVOKABLE void GrantHints();

    Q_INVOKABLE QStringList ListLevels();
    /// Takes a position in the last list.
    Q_INVOKABLE void ChooseLevel(int position);

private:
    void SelectCaseLevel(const std::string& levelId);

    platform::Container& _services;
    std::vector<contracts::LevelLocation> _listed;
};

}
