/*
 * Declares a HUD button that is bound to one power-up by Initialize and then redrawn from the
 * PowerUpState it is given. Pointer callbacks feed the press flags and the start time, while the
 * events hand the outcome of a press to listeners such as UI_PowerUps, which decides what the
 * press does. Deck, time travel and data deletion handlers keep the remaining state current, such
 * as the no-pets flag that UI_PowerUps reads before it uses FireAtWill.
 */
#pragma once

#include "Base/Color.h"
#include "Base/DateTime.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/UI/Pointer.h"
#include "Game/PowerUps/PowerUpsManager.h"

namespace Game {

class PetData;
class UISquareGlowDrawer;
class WorldData;

// One power-up's button on the HUD: locked with the tier that unlocks it, ready, running with a timer and a fill, or
// recharging with the time left. It tells apart a press, a long press, and a press that slid off.
class UI_Button_PowerUpSlot : public Engine::Behaviour, public Engine::PressHandler {
public:
    using SlotIndex = PowerUpsManager::PowerUpSlotIndex;

    // Each event passes the slot itself, so one handler can serve a whole row of slots and still
    // ask for the right power-up.
    Base::Event<UI_Button_PowerUpSlot&> onStartPress, onLongPressDetected, onCancelPress;
    Base::Event<UI_Button_PowerUpSlot&, bool> onPressReleased;  // whether the press had become long

    // UI_PowerUps calls this again whenever PowerUpsManager reports its initialization, so it has
    // to cope with a slot that is already set up.
    void Initialize(Base::Ref<PowerUp> powerUp, float longPressThresholdTime);
    void ShowFromPowerUpState(PowerUpState state);
    void RefreshFromPowerUpState(PowerUpState state);
    void SetCanvasGroupEnabled(bool enabled);
    void LockedButtonClicked();

    SlotIndex SlotIndexType() const { return slotIndexType; }
    Base::Ref<PowerUp> GetPowerUp() const { return powerUp; }
    bool Clickable() const { return clickable; }
    bool NoPetsAvailable() const { return noPetsAvailable; }
    void SetNoPetsAvailable(bool value);
    int UnlockTier() const { return _unlockTier; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    // Leaving records the pointer's place and does not itself end the press, so pointerInside may
    // change several times during one press.
    void OnPointerExit(const Engine::PointerEvent&) override { pointerInside = false; }
    void OnPointerEnter(const Engine::PointerEvent&) override { pointerInside = true; }

    void ShowUnlockedFrame();
    void ShowLockedFrame();
    void ShowLook(bool fill, bool available, bool timer, bool enabled, bool glow);
    void Bob();
    void ShowTimer(double seconds);
    void OnTimeTravel() { SetCanvasGroupEnabled(true); }
    void OnPlayerDataDeleted();
    void OnTierCountChanged(WorldData& world);
    // One added pet is enough to clear the flag, whichever pet it is. A removal has its own
    // handler, since other pets may still be in the deck.
    void OnPetAddedToDeck(PetData&, int) { SetNoPetsAvailable(false); }
    void OnPetRemovedFromDeck(PetData&, int);

    SlotIndex slotIndexType = SlotIndex::First;
    Engine::Ref<Engine::Button> button;
    Engine::OptionalRef<UISquareGlowDrawer> vfx;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::SceneObject> unlockedFrame;
    Base::Color buttonBackgroundAvailableColor;
    Base::Color buttonBackgroundUnavailableColor;
    Engine::Ref<Engine::RectTransform> animRect;
    Engine::Ref<Engine::Image> buttonImage;
    Engine::Ref<Engine::Image> cooldownImage;
    Engine::Ref<Engine::Image> powerUpImage;
    Engine::OptionalRef<Engine::Image> powerUpImageShadow;
    Engine::Ref<Engine::SceneObject> timerFrame;
    Engine::Ref<Engine::Label> timerText;
    Engine::Ref<Engine::SceneObject> lockedFrame;
    Engine::Ref<Engine::Label> tierText;
    Engine::Ref<Engine::SceneObject> warningAnchor;

    Base::Ref<PowerUp> powerUp;
    bool initialized = false;
    PowerUpState currentState = PowerUpState::Uninitialized;
    bool lockedMode = false;
    // Stays at -1 until a tier is known.
    int _unlockTier = -1;
    bool pressing = false;
    bool longPressing = false;
    bool pointerInside = false;
    Base::DateTime startPressTime;
    float longPressThresholdTime = 1;
    bool noPetsAvailable = false;
    bool clickable = true;

    // Run-time state such as powerUp, currentState and the press flags is not listed here.
    DESCRIBE(UI_Button_PowerUpSlot, Engine::Behaviour, slotIndexType, button, vfx, canvasGroup, unlockedFrame,
             buttonBackgroundAvailableColor, buttonBackgroundUnavailableColor, animRect, buttonImage, cooldownImage,
             powerUpImage, powerUpImageShadow, timerFrame, timerText, lockedFrame, tierText, warningAnchor,
             LockedButtonClicked, Clickable, UnlockTier)
};

}  // namespace Game
