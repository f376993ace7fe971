/*
 * Moves the trail with a lone finger and turns the start and end of that touch into a swipe, with
 * an optional hand that fades in and out. Separately it chooses between the plain trail and the
 * thunder trail. Power-up events set thunderSwipeEnabled, while popup and page events only hide or
 * restore the thunder, so it returns after a popup only if the power-up is still in use.
 */
#include "Game/Core/Touch/TouchTrail.h"

#include "Base/Maths.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Engine/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/Touch/TouchManager_Orbix.h"
#include "Game/Popups/Popup.h"
#include "Game/PowerUps/PowerUpsManager.h"
#include "Game/UI/Overlays.h"
#include "Game/UI/Pages/PagesPanel.h"

namespace Game {

REGISTER(TouchTrail)

void TouchTrail::Start() {
    handImage->SetEnabled(displayHandIcon);
    // Begins fully transparent at the outer size, the look that the default hiding animation ends
    // with.
    SetHandLook(0, handOutSize);
}

void TouchTrail::OnEnable() {
    Popup::onPopupOpening.Add(this, &TouchTrail::HideThunderSwipe);
    // A popup still counts as visible while it is closing.
    Popup::onPopupClosed.Add(this, &TouchTrail::RestoreThunderSwipe);
    PagesPanel::onShowPages.Add(this, &TouchTrail::HideThunderSwipe);
    PagesPanel::onHidePages.Add(this, &TouchTrail::RestoreThunderSwipe);
    // The lambdas are registered under `this`, which lets RemoveAll(this) in OnDisable find them.
    PowerUpsManager::onPowerUpInUse.Add(this, [this](PowerUp& powerUp) { OnPowerUpInUse(powerUp.ID()); });
    PowerUpsManager::onPowerUpEndUse.Add(this, [this](PowerUp& powerUp) { OnPowerUpEndUse(powerUp.ID()); });
}

void TouchTrail::OnDisable() {
    Popup::onPopupOpening.RemoveAll(this);
    Popup::onPopupClosed.RemoveAll(this);
    PagesPanel::onShowPages.RemoveAll(this);
    PagesPanel::onHidePages.RemoveAll(this);
    PowerUpsManager::onPowerUpInUse.RemoveAll(this);
    PowerUpsManager::onPowerUpEndUse.RemoveAll(this);
}

void TouchTrail::LateUpdate() {
    // With no finger or with several, the trail stays where it is and the swipe state is left
    // alone.
    if (touchManager->TouchCount() != 1)
        return;
    const Hollowpine::TouchInfo& finger = *touchManager->GetTouchInfo(0);
    // In a wide window the canvas does not begin at the screen's corner.
    const Base::Vec2 canvasCorner = Engine::RectOf(*rootCanvas).WorldCorners()[0];
    // Turns screen pixels into canvas units. With a finger at x 700, a canvas corner at x 100 and
    // a scale factor of 2, the anchored x is 300.
    rectTransform->SetAnchoredPosition((finger.position - canvasCorner) / rootCanvas->ScaleFactor());

    if (finger.phase == Engine::TouchPhase::Began) {
        // Clearing comes after the move. Otherwise a line would be drawn from where the last
        // finger lifted to where this one landed.
        for (const auto& trail : rectTransform->Owner().GetAllInChildren<Engine::TrailRenderer>())
            trail->Clear();
        if (!swipe)
            Swipe();
    } else if (swipe && TouchManager_Orbix::TouchEnded(finger)) {
        StopSwipe();
    }
}

void TouchTrail::Swipe() {
    swipe = true;
    if (displayHandIcon)
        RestartRoutine(handRoutine, AnimateHand(true));
}

void TouchTrail::StopSwipe() {
    swipe = false;
    if (displayHandIcon)
        RestartRoutine(handRoutine, AnimateHand(false));
}

Engine::Routine TouchTrail::AnimateHand(bool show) {
    const Base::Curve& curve = show ? showHandCurve : hideHandCurve;
    // Starting from the present look rather than a fixed one lets a hide that interrupts a
    // half-finished show carry on without a jump.
    const float startAlpha = handImage->Alpha();
    const float startScale = handRectTransform->Owner().LocalScale().x;
    for (float time = 0; time < curve.Duration();) {
        // Time advances before the curve is read, so the last pass reaches the curve's end instead
        // of stopping a frame short.
        time += Engine::Time::Delta();
        // The hiding curve falls from 1 to 0, so it is turned round to give progress. With the
        // default curve at time 0.25 it reads 0.75 and progress is 0.25, which takes a full hand
        // to alpha 0.75 and scale 2.25.
        const float progress = show ? curve.Evaluate(time) : 1 - curve.Evaluate(time);
        SetHandLook(Base::LerpUnclamped(startAlpha, show ? 1.0f : 0.0f, progress),
                    Base::LerpUnclamped(startScale, show ? handSize : handOutSize, progress));
        co_await NextFrame{};
    }
}

void TouchTrail::SetHandLook(float alpha, float scale) {
    handImage->SetColor({1, 1, 1, alpha});
    handRectTransform->Owner().SetLocalScale(Base::Vec3(scale));
}

void TouchTrail::ShowThunderSwipe(bool visible) {
    trailRenderer->SetEnabled(!visible);
    thunderTrailGroup->SetActive(visible);
}

void TouchTrail::RestoreThunderSwipe() {
    // Closing a page while a popup is still open must not bring the thunder back, hence the check
    // on both.
    if (thunderSwipeEnabled && !Overlays::AnyPopupOrPage())
        ShowThunderSwipe(true);
}

void TouchTrail::OnPowerUpInUse(PowerUpID powerUp) {
    if (powerUp != PowerUpID::ThunderSwipe)
        return;
    // The flag is set even when a popup or page keeps the thunder hidden, so that their closing
    // can show it later.
    thunderSwipeEnabled = true;
    RestoreThunderSwipe();
}

void TouchTrail::OnPowerUpEndUse(PowerUpID powerUp) {
    if (powerUp != PowerUpID::ThunderSwipe)
        return;
    // With the flag cleared, a popup that closes later no longer restores the thunder.
    thunderSwipeEnabled = false;
    HideThunderSwipe();
}

}  // namespace Game
