#pragma once

#include "platform/Container.h"

namespace platform {
class PreferenceStore;
}

namespace data {

class ICommonSaveData;
class ILevelsSaveData;

/// The device's switches, kept outside the save document and flushed with its next write, and the booster amounts.
class Preferences {
public:
    static constexpr auto MuteSoundKey = "Mute Sound";
    static constexpr auto LimitMistakesKey = "Limit Mistakes";
    static constexpr auto LevelValidatorKey = "LvlValidatorLastClueType";
    static constexpr auto TermsAcceptedKey = "Terms Accepted";

    static inline platform::Event<> MuteSoundEvent;
    static inline platform::Event<> LevelValidatorSetLastClueTypeEvent;

    Preferences(platform::PreferenceStore& store, platform::Lazy<ICommonSaveData> common,
                platform::Lazy<ILevelsSaveData> levels);

    bool MuteSound() const { return IsOn(MuteSoundKey); }
    bool LimitMistakes() const { return IsOn(LimitMistakesKey); }
    bool LevelValidatorOnLevelFinished() const { return IsOn(LevelValidatorKey); }
    bool TermsAccepted() const { return IsOn(TermsAcceptedKey); }

    void SetMuteSound(bool on);
    void SetLimitMistakes(bool on);
    void SetLevelValidatorOnLevelFinished(bool on);
    void SetTermsAccepted(bool on);

    void ToggleSound() { SetMuteSound(!MuteSound()); }
    void ToggleLevelValidatorType() { SetLevelValidatorOnLevelFinished(!LevelValidatorOnLevelFinished()); }
    /// Switches the rules, and drops the boards begun under the old ones.
    void ToggleGameplay();
    void AcceptTermsOfService() { SetTermsAccepted(true); }
    void DeclineTermsOfService() { SetTermsAccepted(false); }

    /// Comes before the save document is loaded, since a new one opens with these amounts. Never throws.
    void ApplyBoosterConfig(std::string_view boosterSettings);
    int HintRevealCellInitialAmount() const { return _amounts.RevealCellInitial; }
    int HintClearMistakesInitialAmount() const { return _amounts.ClearMistakesInitial; }
    int HintSkipInitialAmount() const { return _amounts.SkipInitial; }
    int HintRevealCellForRewardedAd() const { return _amounts.RevealCellReward; }
    int HintClearMistakesForRewardedAd() const { return _amounts.ClearMistakesReward; }

private:
    struct BoosterAmounts {
        int RevealCellInitial = 0;
        int ClearMistakesInitial = 0;
        int SkipInitial = 0;
        int RevealCellReward = 0;
        int ClearMistakesReward = 0;
    };

    bool IsOn(const char* key) const;

    platform::PreferenceStore& _store;
    platform::Lazy<ICommonSaveData> _common;
    platform::Lazy<ILevelsSaveData> _levels;
    BoosterAmounts _amounts;
};

}
