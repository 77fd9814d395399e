/*
 * Keeps the number of hints per booster type in the save document and raises `HintsAmountChanged`
 * to announce changes. Setting, granting and reading all reach the number through `CountOf`, and
 * using a hint is a grant of -1 followed by an entry in the common booster statistics.
 */
#include "data/Bindings.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/IHintSaveData.h"
#include "data/saves/SaveAccessor.h"
#include "platform/Container.h"

namespace data {

using namespace platform;

namespace {

class HintSaveData final : public IHintSaveData, SaveAccessor {
public:
    HintSaveData(ISaveService& service, ICommonSaveData& common) : SaveAccessor(service), _common(common) {}

    int Hints(BoosterType boosterType) const override { return CountOf(boosterType); }

    void SetHints(BoosterType boosterType, int count) override
    {
        Store(CountOf(boosterType), count);
        HintsAmountChanged.Raise(boosterType);
    }

    void UseHint(BoosterType boosterType) override
    {
        const auto levelId = LevelIDRequester.Request();
        // `ReviveLevel` has no count here and `CountOf` would throw for it, so the call ends
        // before anything changes.
        if (boosterType == BoosterType::ReviveLevel)
            return;
        GrantHints(boosterType, -1, true);
        _common.IncrementBoostersUsed(levelId);
    }

    void GrantHints(BoosterType boosterType, int amount, bool notify) override
    {
        Increase(CountOf(boosterType), amount);
        // Written before the event is raised, so handlers run after the save. With `notify` false
        // the change is still written, only silently.
        Write();
        if (notify)
            HintsAmountChanged.Raise(boosterType);
    }

private:
    int& CountOf(BoosterType boosterType) const
    {
        using enum BoosterType;
        // A new booster type with a stored count has to be added to this test, or each access to
        // its count throws.
        if (boosterType != RevealCell && boosterType != ClearMistakes && boosterType != Skip)
            throw std::out_of_range("booster_type");
        return Document().hints[boosterType];
    }

    ICommonSaveData& _common;
};

}

void BindHintSaveData(Container& container)
{
    container.Bind<HintSaveData>().As<IHintSaveData>();
}

}
