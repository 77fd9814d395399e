/*
 * Offers the tutorial levels by number and jumps to the chosen one. The count is taken once, and a
 * negative count from the map becomes 0, so the view has nothing to list.
 */
#pragma once

#include "data/levels/ILevelMapWrapper.h"
#include "framework/stage/ViewModel.h"
#include "shell/flow/LevelJump.h"

namespace shell {

class TutorialsPage : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the settings screen")
    Q_PROPERTY(int count MEMBER _count CONSTANT)

public:
    TutorialsPage(LevelJump& jump, const data::ILevelMapWrapper& map)
        : _jump(jump), _count(std::max(0, map.LevelCount(contracts::Difficulty::Tutorial)))
    {}

    Q_INVOKABLE void GoToTutorial(int index) { _jump.To({contracts::Difficulty::Tutorial, index}); }

private:
    LevelJump& _jump;
    int _count;
};

}
