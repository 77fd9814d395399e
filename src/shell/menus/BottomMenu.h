/*
 * Holds the flags that tell the main menu's tab bar which tabs to show and which comes first. They
 * start as false and are filled by UpdateState, so the owner has to call it before the bar is
 * meaningful. All three share one changed signal, so a change to one makes QML bindings read the
 * others again too.
 */
#pragma once

#include "framework/stage/ViewModel.h"

namespace data {
class ICommonSaveData;
}

namespace modes {
class CasesParams;
class DailyChallengesParams;
}

namespace shell {

/// The tabs of the main menu. With neither cases nor daily challenges on offer there is no bar.
class BottomMenu : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the main menu")
    Q_PROPERTY(bool casesShown MEMBER _casesShown NOTIFY changed)
    Q_PROPERTY(bool dailyShown MEMBER _dailyShown NOTIFY changed)
    Q_PROPERTY(bool casesFirst MEMBER _casesFirst NOTIFY changed)

public:
    BottomMenu(const data::ICommonSaveData& common, const modes::CasesParams& cases,
               const modes::DailyChallengesParams& daily)
        : _common(common), _cases(cases), _daily(daily)
    {}

    void UpdateState();

private:
    const data::ICommonSaveData& _common;
    const modes::CasesParams& _cases;
    const modes::DailyChallengesParams& _daily;
    bool _casesShown = false;
    bool _dailyShown = false;
    bool _casesFirst = false;
};

}
