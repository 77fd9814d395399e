/*
 * Reads and writes the device's switches as integers in the preference store, and holds the
 * booster amounts in memory. The lazy save services are used just by ToggleGameplay, which must
 * touch the saves as well as a switch.
 */
#include "data/config/Preferences.h"

#include "data/saves/ICommonSaveData.h"
#include "data/saves/ILevelsSaveData.h"
#include "platform/Json.h"
#include "platform/PreferenceStore.h"

namespace data {

using namespace platform;

Preferences::Preferences(PreferenceStore& store, Lazy<ICommonSaveData> common, Lazy<ILevelsSaveData> levels)
    : _store(store), _common(common), _levels(levels)
{}

bool Preferences::IsOn(const char* key) const
{
    // Any stored number other than 1 counts as off.
    return _store.GetInt(key) == 1;
}

void Preferences::SetMuteSound(bool on)
{
    _store.SetInt(MuteSoundKey, on);
    // Raised after the write, so a listener that asks MuteSound gets the new value.
    MuteSoundEvent.Raise();
}

void Preferences::SetLimitMistakes(bool on)
{
    _store.SetInt(LimitMistakesKey, on);
}

void Preferences::SetLevelValidatorOnLevelFinished(bool on)
{
    _store.SetInt(LevelValidatorKey, on);
    LevelValidatorSetLastClueTypeEvent.Raise();
}

void Preferences::SetTermsAccepted(bool on)
{
    _store.SetInt(TermsAcceptedKey, on);
}

void Preferences::ToggleGameplay()
{
    _levels->ClearLevelAllData();
    SetLimitMistakes(!LimitMistakes());
    // Runs last, when LimitMistakes already gives the new rule.
    _common->SaveGameplayType();
}

void Preferences::ApplyBoosterConfig(std::string_view boosterSettings)
{
    try {
        const auto amounts = json::Read<OrderedMap<std::string, int>>(boosterSettings);
        // The order must match the members of BoosterAmounts. All five are read before the
        // assignment, so a throw midway leaves no mixture of old and new amounts.
        _amounts = {amounts.at("reveal_cell_initial"), amounts.at("clear_mistakes_initial"), amounts.at("skip_initial"),
                    amounts.at("reveal_cell_reward"), amounts.at("clear_mistakes_reward")};
    } catch (const std::exception&) {
        Log::Warning("boosterSettings not loaded correctly.");
        _amounts = {3, 1, 0, 3, 1};
    }
}

}
