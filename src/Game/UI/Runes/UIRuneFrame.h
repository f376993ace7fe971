#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/PowerUps/Runes/RuneStatsEnum.h"
#include "QZR/Localization/LocalizationEvents.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

class RuneStat;
class UIFocusArrow;

// A rune's tile: locked, claimable once its milestone's tier is reached, then unlocked, with its level.
// It is the frame that unlocks its rune when the milestone is claimed, so every rune needs one on the page.
class UIRuneFrame : public Engine::Behaviour {
public:
    static inline Base::Event<> onRuneLevelChanged;
    static inline Base::Event<bool> onWarningIconVisibilityChanged;

    void Init(int unlockTier);
    Base::Ref<RuneStat> GetRuneStat() const { return runeStat; }
    void SetRuneStat(Base::Ref<RuneStat> rune);
    int UnlockTier() const { return _unlockTier; }
    bool IsUnlock() const;
    bool IsClaimable() const;
    bool IsUpgradable() const;

    void UpdateDisplay();
    // Only for a locked rune, in place of its tier.
    void DisplayRuneLevel(int level);
    // Reveals a rune that was unlocked out of the player's sight.
    void OnVisible();
    // The lock and the tile are one button.
    void RuneClicked();
    void LockButtonClicked();

    void SetWarningVisibility(bool visible);
    void SetFocusArrowVisibility(bool visible);
    void SetVFXBehavioursEnabled(bool enabled);

    void Check() const override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRuneLevelChanged(const RuneStat& rune, bool isAuto);
    void OnRuneUnlocked(RuneStatsEnum::RUNE rune);
    void OnPlayerDataDeleted();

    bool IsTierReached() const;
    void EnterState(std::string_view trigger);
    void ShowUnlocked(std::string_view trigger);
    void WriteLevel(int level);

    Engine::OptionalRef<RuneStat> runeStat;
    Engine::Ref<Engine::Image> runeImage;
    Engine::Ref<Engine::Animator> warningAnimator;
    Engine::Ref<Engine::Image> warningIcon;
    Engine::Ref<UIFocusArrow> focusArrow;
    Engine::Ref<Engine::ParticleSystem> levelUpVFX;
    Engine::Ref<Engine::Animator> _stateAnimator;
    Engine::Ref<Engine::Label> runeLevel;
    std::string runeLevelIDKey;
    std::string runeMaxLevelIDKey;
    std::string runeTierIDKey = "GUI_Tier";
    bool isInRunesPage = true;

    QZR::LocalizationEvents eventSystem;
    int _unlockTier = -1;
    bool _justUnlocked = false;

    DESCRIBE(UIRuneFrame, Engine::Behaviour, runeStat, runeImage, warningAnimator, warningIcon, focusArrow, levelUpVFX,
             _stateAnimator, runeLevel, runeLevelIDKey, runeMaxLevelIDKey, runeTierIDKey, isInRunesPage, RuneClicked)
};

}  // namespace Game
