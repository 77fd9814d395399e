#pragma once

#include "framework/stage/ViewModel.h"

namespace data {
class CommonGameConfig;
}

namespace puzzle {

class HudServices;

/// The name and number of the level in the header. Story and case levels have neither.
class LevelNumberPresenter : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the game screen")
    Q_PROPERTY(QString difficultyTerm MEMBER DifficultyTerm CONSTANT)
    Q_PROPERTY(QString number MEMBER Number CONSTANT)
    /// False when it stands at the left, to leave the middle to the mistakes counter.
    Q_PROPERTY(bool centred MEMBER Centred CONSTANT)

public:
    LevelNumberPresenter(HudServices& services, data::CommonGameConfig& config);

    QString DifficultyTerm;
    QString Number;
    bool Centred;
};

}
