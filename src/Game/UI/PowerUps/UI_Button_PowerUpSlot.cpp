/*
 * Shows one power-up in a slot and turns touches on it into press events. Initialize must come
 * first, since it supplies the power-up that the other methods use. From then on Update polls the
 * power-up: a change of state goes once through ShowFromPowerUpState, which sets the whole look,
 * and RefreshFromPowerUpState then renews the moving parts on each update. A locked slot skips
 * this until its power-up is unlocked. Presses are reported through events that carry the slot, so
 * what a press does is left to the listeners.
 */
#include "Game/UI/PowerUps/UI_Button_PowerUpSlot.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/WorldData.h"
#include "Game/Effects/UISquareGlowDrawer.h"
#include "Game/Pets/PetData.h"
#include "Game/Popups/Metagoals/Popup_Metagoal.h"
#include "Game/Popups/PopupManager.h"
#include "Hollowpine/Extensions/CanvasGroupExtensions.h"
#include "Hollowpine/UI/EnhancedUI.h"

#include <cmath>

namespace Game {

REGISTER(UI_Button_PowerUpSlot)

void UI_Button_PowerUpSlot::OnCreate() {
    Engine::Pointer::EnsureTouchable(Owner());
}

void UI_Button_PowerUpSlot::OnEnable() {
    GameManager::onTimeTravel.Add(this, &UI_Button_PowerUpSlot::OnTimeTravel);
    PlayerData::onPlayerDataDeleted.Add(this, &UI_Button_PowerUpSlot::OnPlayerDataDeleted);
    WorldData::onTierCountChanged.Add(this, &UI_Button_PowerUpSlot::OnTierCountChanged);
    PetData::onPetAddedToDeck.Add(this, &UI_Button_PowerUpSlot::OnPetAddedToDeck);
    PetData::onPetRemovedFromDeck.Add(this, &UI_Button_PowerUpSlot::OnPetRemovedFromDeck);
}

void UI_Button_PowerUpSlot::OnDisable() {
    GameManager::onTimeTravel.RemoveAll(this);
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
    WorldData::onTierCountChanged.RemoveAll(this);
    PetData::onPetAddedToDeck.RemoveAll(this);
    PetData::onPetRemovedFromDeck.RemoveAll(this);
    // A press does not outlive disabling: a release that arrives later finds pressing false and
    // raises nothing.
    pressing = longPressing = false;
}

void UI_Button_PowerUpSlot::Initialize(Base::Ref<PowerUp> slotPowerUp, float threshold) {
    // A null power-up leaves the slot as it was, so a new slot stays uninitialized and ignores
    // updates and touches.
    if (!slotPowerUp)
        return;
    powerUp = slotPowerUp;
    longPressThresholdTime = threshold;
    clickable = true;
    const PlayerData& player = *PlayerData::Instance();
    noPetsAvailable = !player.HasAnyPetEquipped();
    _unlockTier = PowerUpsManager::UnlockTier(*powerUp);
    if (powerUp->IsUnlocked()) {
        ShowUnlockedFrame();
        // The state is remembered as already shown, so the next Update does not set the same look
        // again.
        currentState = powerUp->State();
        ShowFromPowerUpState(currentState);
        warningAnchor->SetActive(false);
    } else {
        tierText->SetText(std::to_string(_unlockTier));
        ShowLockedFrame();
        // Warns that the tier is reached while the power-up is still locked. With an unlock tier
        // of 5, a tier count of 5 shows it and 4 does not; a negative unlock tier never does.
        warningAnchor->SetActive(_unlockTier >= 0 && WorldData::Instance()->TierCount() >= _unlockTier);
    }
    SetCanvasGroupEnabled(player.IsFTUECompleted());
    initialized = true;
}

void UI_Button_PowerUpSlot::ShowUnlockedFrame() {
    powerUpImage->SetSprite(powerUp->Art());
    if (powerUpImageShadow)
        powerUpImageShadow->SetSprite(powerUp->Art());
    unlockedFrame->SetActive(true);
    lockedFrame->SetActive(false);
    lockedMode = false;
}

void UI_Button_PowerUpSlot::ShowLockedFrame() {
    buttonImage->SetColor(buttonBackgroundUnavailableColor);
    unlockedFrame->SetActive(false);
    lockedFrame->SetActive(true);
    if (vfx)
        vfx->Show(false);
    timerFrame->SetActive(false);
    lockedMode = true;
}

void UI_Button_PowerUpSlot::SetCanvasGroupEnabled(bool enabled) {
    Hollowpine::SetInteractable(*canvasGroup, enabled, 0);
}

void UI_Button_PowerUpSlot::SetNoPetsAvailable(bool value) {
    noPetsAvailable = value;
    // A locked slot just keeps the value, which is used once an unlocked look is drawn.
    if (initialized && !lockedMode)
        ShowFromPowerUpState(powerUp->State());
}

// Sets each part that depends on the state, so nothing is left over from the previous one. The
// position is reset because Bob may have left the picture raised.
void UI_Button_PowerUpSlot::ShowLook(bool fill, bool available, bool timer, bool enabled, bool glow) {
    animRect->SetAnchoredPosition({0, 0});
    cooldownImage->Owner().SetActive(fill);
    buttonImage->SetColor(available ? buttonBackgroundAvailableColor : buttonBackgroundUnavailableColor);
    timerFrame->SetActive(timer);
    button->SetInteractable(enabled);
    // The button's own flag does not stop OnPointerDown, which tests clickable, so the two must
    // change together.
    clickable = enabled;
    if (vfx)
        vfx->Show(glow);
}

void UI_Button_PowerUpSlot::ShowFromPowerUpState(PowerUpState state) {
    switch (state) {
    case PowerUpState::Uninitialized:
    case PowerUpState::Done: return;
    case PowerUpState::Available:
        // FireAtWill without an equipped pet takes the unavailable colour, yet it still accepts
        // presses.
        ShowLook(false, !(powerUp->ID() == PowerUpID::FireAtWill && noPetsAvailable), false, true, false);
        return;
    case PowerUpState::WaitForUse:
        ShowLook(true, true, true, false, true);
        // A lasting power-up waits with a full overlay and its whole duration on the timer. An
        // instant one gets its time from RefreshFromPowerUpState.
        if (powerUp->Type() == PowerUp::PowerUpType::Lasting) {
            cooldownImage->SetFillAmount(1);
            ShowTimer(powerUp->EffectDuration());
        }
        return;
    case PowerUpState::InUse: ShowLook(true, true, true, false, true); return;
    case PowerUpState::InCooldown: ShowLook(false, false, true, true, false); return;
    }
    // The listed states all return above, so only a value without a case gets here.
    throw std::out_of_range(fmt::format("No look for the power-up state {}.", static_cast<int>(state)));
}

void UI_Button_PowerUpSlot::RefreshFromPowerUpState(PowerUpState state) {
    const bool instant = powerUp->Type() == PowerUp::PowerUpType::Instant;
    switch (state) {
    case PowerUpState::Uninitialized:
    case PowerUpState::Available:
    case PowerUpState::Done: return;
    case PowerUpState::WaitForUse:
        Bob();
        if (instant)
            ShowTimer(powerUp->RemainingCooldownTimeSpan().TotalSeconds());
        return;
    case PowerUpState::InUse:
        Bob();
        if (instant) {
            ShowTimer(powerUp->RemainingCooldownTimeSpan().TotalSeconds());
        } else {
            // The overlay drains as the effect runs: a completion ratio of 0.25 leaves 0.75
            // filled. The timer counts down likewise, so 10 seconds into a 30-second effect it
            // shows 20.
            cooldownImage->SetFillAmount(1 - powerUp->CurrentExecutionCompletionRatio());
            ShowTimer(powerUp->EffectDuration() - powerUp->CurrentInUseExecutionTime());
        }
        return;
    case PowerUpState::InCooldown: ShowTimer(powerUp->RemainingCooldownTimeSpan().TotalSeconds()); return;
    }
    throw std::out_of_range(fmt::format("No look for the power-up state {}.", static_cast<int>(state)));
}

void UI_Button_PowerUpSlot::Bob() {
    // The height swings between 0 and 16, about once a second, as 6 radians per second make a full
    // turn in roughly 1.05 seconds.
    const auto rise = static_cast<float>(0.5 + 0.5 * std::cos(6 * Engine::Time::Elapsed()));
    animRect->SetAnchoredPosition({0, 16 * rise});
}

void UI_Button_PowerUpSlot::ShowTimer(double seconds) {
    // Negative time is shown as 0, and the cast drops the fraction, so 4.9 seconds read as 4.
    timerText->SetText(Hollowpine::EnhancedUI::SecondsToColonTimer(static_cast<int>(std::max(0.0, seconds))));
}

void UI_Button_PowerUpSlot::Update() {
    if (!initialized)
        return;
    if (lockedMode) {
        if (powerUp->IsUnlocked()) {
            ShowUnlockedFrame();
            // Resetting the remembered state makes the next Update see a change and draw the
            // power-up's real state over the locked look.
            currentState = PowerUpState::Uninitialized;
        }
        return;
    }
    // Setting longPressing makes the event fire once per press, however long the finger stays
    // down.
    if (pressing && !longPressing && Engine::Time::Now() >= startPressTime.AddSeconds(longPressThresholdTime)) {
        longPressing = true;
        onLongPressDetected.Raise(*this);
    }
    // The look has to change before the refresh below, because ShowLook resets the position that
    // Bob then sets.
    if (const PowerUpState state = powerUp->State(); state != currentState) {
        ShowFromPowerUpState(state);
        currentState = state;
    }
    RefreshFromPowerUpState(currentState);
}

void UI_Button_PowerUpSlot::OnPointerDown(const Engine::PointerEvent&) {
    if (!clickable || !initialized)
        return;
    startPressTime = Engine::Time::Now();
    pressing = true;
    longPressing = false;
    pointerInside = true;
    onStartPress.Raise(*this);
}

void UI_Button_PowerUpSlot::OnPointerUp(const Engine::PointerEvent&) {
    if (!pressing)
        return;
    pressing = false;
    // Where the pointer is on release decides the outcome: inside, the press counts and says
    // whether it was long; outside, it is cancelled.
    if (pointerInside) {
        const bool wasLong = std::exchange(longPressing, false);
        onPressReleased.Raise(*this, wasLong);
    } else {
        onCancelPress.Raise(*this);
    }
}

void UI_Button_PowerUpSlot::LockedButtonClicked() {
    PopupManager::Instance()->OpenPopup<Popup_Metagoal>().FocusOnPowerUp(*powerUp);
}

void UI_Button_PowerUpSlot::OnPlayerDataDeleted() {
    if (initialized)
        ShowLockedFrame();
    SetCanvasGroupEnabled(false);
}

void UI_Button_PowerUpSlot::OnTierCountChanged(WorldData& world) {
    // Once the power-up is unlocked, tier changes no longer touch the warning.
    if (initialized && powerUp && !powerUp->IsUnlocked())
        warningAnchor->SetActive(_unlockTier >= 0 && world.TierCount() >= _unlockTier);
}

void UI_Button_PowerUpSlot::OnPetRemovedFromDeck(PetData&, int) {
    // Removing one pet may leave others in the deck, so the player data is asked again.
    SetNoPetsAvailable(!PlayerData::Instance()->HasAnyPetEquipped());
}

}  // namespace Game
