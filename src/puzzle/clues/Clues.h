#pragma once

#include "contracts/Enums.h"
#include "platform/Scope.h"
#include "puzzle/clues/ClueEntry.h"

namespace data {
class ICommonSaveData;
class ILevelsSimplifier;
struct LevelSimplifier;
}

namespace platform {
class Localization;
}

namespace puzzle {

class GameState;

/// The level's story and its numbered clues.
class Clues : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the game screen")
    Q_PROPERTY(QString storyTerm MEMBER _storyTerm NOTIFY built)
    Q_PROPERTY(QList<QObject*> entries READ EntriesForView NOTIFY built)
    Q_PROPERTY(bool blocked MEMBER _blocked NOTIFY changed)

public:
    Clues(GameState& gameState, data::ICommonSaveData& common, data::ILevelsSimplifier& simplifier,
          ILevelValidatorParams& params, platform::Localization& localization, contracts::IAnalyticsManager& analytics);

    /// Comes after the board is restored, so that the rules judge all of it at once.
    void Build();
    /// Stops following the rules, the language and the tutorial.
    void Release() { _scope.Clear(); }
    /// Shows the extra clues if the language has them, and numbers what is shown.
    void UpdateClues();

    const std::vector<std::unique_ptr<ClueEntry>>& Entries() const { return _clueEntries; }

Q_SIGNALS:
    void built();

private:
    QList<QObject*> EntriesForView() const;
    contracts::GameMode Mode() const;
    const data::LevelSimplifier* FindExtras() const;
    void AddLines();
    void AddExtraClues(const data::LevelSimplifier& extras);
    /// Returns whether the level has a term with that ending.
    bool AddClue(const std::string& suffix);
    void FollowTutorial();

    GameState& _gameState;
    data::ICommonSaveData& _common;
    data::ILevelsSimplifier& _simplifier;
    ILevelValidatorParams& _params;
    platform::Localization& _localization;
    contracts::IAnalyticsManager& _analytics;
    QString _storyTerm;
    std::vector<std::unique_ptr<ClueEntry>> _clueEntries;
    bool _blocked = false;
    platform::Scope _scope;
};

}
