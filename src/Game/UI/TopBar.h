/*
 * Declares the bar that shows the player's currencies and name, and that turns clicks on its plus
 * buttons into events. The private handlers adapt what the game announces to the public update
 * methods, which can also be called directly.
 */
#pragma once

#include "Base/BigInteger.h"
#include "Base/Event.h"
#include "Engine/Scene/Behaviour.h"

namespace Hollowpine {
class SafeArea;
}

namespace Game {

class PlayerData;
class TargetBurst;

// The band at the top of the screen: gold, diamonds, the player's name, and the two ways into the shop.
class TopBar : public Engine::Behaviour {
public:
    // Both click events are static, so a listener needs no reference to the bar.
    static inline Base::Event<> onGoldButtonPlusClicked;
    static inline Base::Event<> onDiamondsButtonPlusClicked;

    void InitData(const PlayerData& playerData);
    // Also the direct listener of PlayerData::onGoldChanged, so its signature has to go on fitting
    // that event.
    void UpdateGoldDisplay(const Base::BigInteger& amount);
    // With progressive set, the label waits briefly and then counts to the amount; without it the
    // number is replaced at once.
    void UpdateDiamondsDisplay(int amount, bool progressive);

    // For a reward that has flown in. A bump under way is left to finish.
    void BumpGoldIcon();
    void BumpDiamondsIcon();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGameLoaded();
    // Writes a zero to the label alone; the player data is not touched here.
    void OnTimeTravel() { UpdateGoldDisplay(0); }
    void OnPlayerDataDeleted(const PlayerData& playerData);
    void OnDiamondsChanged(int amount) { UpdateDiamondsDisplay(amount, true); }
    void OnPageShopUnlocked() { ShowPlusButtons(true); }
    void OnParticleReachedTarget(const TargetBurst& burst);
    void OnSafeAreaSet(const Hollowpine::SafeArea& safeArea);

    void GoldButtonPlusClicked() { onGoldButtonPlusClicked.Raise(); }
    void DiamondsButtonPlusClicked() { onDiamondsButtonPlusClicked.Raise(); }
    void UsernameChanged();

    void ShowPlusButtons(bool shown);
    void ShowDiamonds(int amount);
    Engine::Routine CountDiamondsTo(int amount);

    Engine::Ref<Engine::InputField> username;
    Engine::Ref<Engine::RectTransform> goldIcon;
    Engine::Ref<Engine::Label> goldCount;
    Engine::Ref<Engine::RectTransform> diamondsIcon;
    Engine::Ref<Engine::Label> diamondsCount;
    Engine::Ref<Engine::RectTransform> notchGradient;
    std::vector<Engine::Ref<Engine::SceneObject>> plusButtons;

    int diamondsAmount = 0;  // as shown
    // One handle for each icon, so that gold and diamonds can bump at the same time without
    // holding each other up.
    Engine::RoutineHandle goldBump;
    Engine::RoutineHandle diamondsBump;
    Engine::RoutineHandle diamondsCountUp;

    DESCRIBE(TopBar, Engine::Behaviour, username, goldIcon, goldCount, diamondsIcon, diamondsCount, notchGradient,
             plusButtons, GoldButtonPlusClicked, DiamondsButtonPlusClicked, UsernameChanged)
};

}  // namespace Game
