#pragma once

#include "framework/stage/ViewModel.h"

#include <string>

namespace contracts {
class IAnalyticsManager;
}

namespace puzzle {

class ILevelValidatorParams;

/// One line of the clue list. It remembers whether the player or the rules ticked it.
class ClueEntry : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the clue list")
    Q_PROPERTY(QString term READ Id CONSTANT)
    Q_PROPERTY(bool checkable MEMBER _isNewClue CONSTANT)
    Q_PROPERTY(bool extra READ IsExtra CONSTANT)
    Q_PROPERTY(int number MEMBER _index NOTIFY changed)
    Q_PROPERTY(bool checked READ IsChecked NOTIFY changed)
    Q_PROPERTY(bool underlined MEMBER _underlined NOTIFY changed)
    Q_PROPERTY(bool visible MEMBER _visible NOTIFY changed)

public:
    enum class ClueState { Unchecked, ManualChecked, AutoChecked };

    /// Restores the line's stored tick.
    ClueEntry(int index, const std::string& term, std::string levelId, ILevelValidatorParams& params,
              contracts::IAnalyticsManager& analytics);

    QString Id() const { return _id; }
    bool IsExtra() const { return _id.contains(u"EXTRA"); }
    ClueState State() const { return _state; }
    bool IsChecked() const { return _state != ClueState::Unchecked; }

    /// `automatic` is true for the rules and false for the player.
    void Check(bool automatic);
    void Uncheck(bool automatic);
    Q_INVOKABLE void ClueActivate();

    void InitIndex(int index) { Set(_index, index); }
    void SetVisible(bool visible) { Set(_visible, visible); }
    void Underline() { Set(_underlined, true); }
    void SetNormalStyle() { Set(_underlined, false); }

private:
    ILevelValidatorParams& _params;
    contracts::IAnalyticsManager& _analytics;
    QString _id;
    std::string _levelId;
    /// Made from the number the line was built with, so that hiding extra clues does not move its tick.
    std::string _key;
    int _index;
    bool _isNewClue;
    ClueState _state = ClueState::Unchecked;
    bool _isValid = false;  ///< Its rule held when last evaluated.
    bool _alreadySendEvent = false;
    bool _underlined = false;
    bool _visible = true;
};

}
