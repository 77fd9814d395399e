#pragma once

namespace platform {
class Clock;
}

namespace data {
class ICasesSaveData;
class ICommonSaveData;
}

namespace economy {
class ShopParams;
}

namespace modes {
class CasesParams;
}

namespace shell {

/// When the cases are announced: once, and where levels cost coins, again to a player who has stayed away from them.
class CasesPopupRule {
public:
    CasesPopupRule(const modes::CasesParams& cases, const economy::ShopParams& shop, data::ICommonSaveData& common,
                   const data::ICasesSaveData& record, const platform::Clock& clock)
        : _cases(cases), _shop(shop), _common(common), _record(record), _clock(clock)
    {}

    bool CanShowCasesStartPopup() const;

private:
    bool IsReminderDue() const;

    const modes::CasesParams& _cases;
    const economy::ShopParams& _shop;
    data::ICommonSaveData& _common;
    const data::ICasesSaveData& _record;
    const platform::Clock& _clock;
};

}
