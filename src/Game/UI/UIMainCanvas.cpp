/*
 * Controls the visibility of the HUD, the bottom bar and a white overlay around a time travel. The
 * start of the travel fades HUD and bar out; the stone's explosion then brings in the white,
 * restores both behind it and fades it away. Two routine handles keep these phases apart, and
 * deleting the player data stops both.
 */
#include "Game/UI/UIMainCanvas.h"

#include "Base/Maths.h"
#include "Engine/Time.h"
#include "Engine/UI/Image.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/World/TimeTravel/Greatstone.h"
#include "Hollowpine/Extensions/CanvasGroupExtensions.h"
#include "Hollowpine/UI/SafeArea.h"

namespace Game {

namespace {

constexpr float kHudFadeSeconds = 1;

}  // namespace

REGISTER(UIMainCanvas)

void UIMainCanvas::Init() {
    _gameParametersData = DesignData().GetGameParametersData();
}

void UIMainCanvas::OnEnable() {
    GameManager::onGameLoaded.Add(this, &UIMainCanvas::OnGameLoaded);
    GameManager::onTimeTravelStarted.Add(this, &UIMainCanvas::OnTimeTravelStarted);
    PlayerData::onPlayerDataDeleted.Add(this, &UIMainCanvas::OnPlayerDataDeleted);
    Greatstone::onGreastoneExplosion.Add(this, &UIMainCanvas::OnGreatstoneExplosion);
}

void UIMainCanvas::OnDisable() {
    GameManager::onGameLoaded.RemoveAll(this);
    GameManager::onTimeTravelStarted.RemoveAll(this);
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
    Greatstone::onGreastoneExplosion.RemoveAll(this);
}

void UIMainCanvas::EnableCanvasGroups() {
    Hollowpine::Activate(*mainCanvasGroup);
    Hollowpine::Activate(*topCanvasGroup);
}

void UIMainCanvas::DisableCanvasGroups() {
    SetHudAlpha(0);
}

// Uses Deactivate at every alpha, not just zero, so the groups are already inactive while they are
// still fading. Only EnableCanvasGroups makes them active again.
void UIMainCanvas::SetHudAlpha(float alpha) {
    Hollowpine::Deactivate(*mainCanvasGroup, alpha);
    Hollowpine::Deactivate(*topCanvasGroup, alpha);
}

void UIMainCanvas::ShowBottomBarCanvasGroup() {
    Hollowpine::Activate(*bottomBarCanvasGroup);
}

void UIMainCanvas::HideBottomBarCanvasGroup() {
    Hollowpine::Deactivate(*bottomBarCanvasGroup, 0);
}

void UIMainCanvas::EnableGraphicRaycaster(bool enable) {
    graphicRaycaster->blocksRaycasts = enable;
}

void UIMainCanvas::OnGameLoaded() {
    // A game loaded in the middle of a time travel gets the end state of FadeHud at once, without
    // the fade.
    if (PlayerData::Instance()->IsTimeTravel()) {
        DisableCanvasGroups();
        HideBottomBarCanvasGroup();
    } else {
        EnableCanvasGroups();
    }
    if (safeArea)
        safeArea->ApplySafeArea();
    whiteOverlay->SetEnabled(false);
}

void UIMainCanvas::OnPlayerDataDeleted() {
    // Both routines are stopped before anything is restored, or their next frame would dim the HUD
    // or whiten the screen again.
    hudFade.Stop();
    whiteFade.Stop();
    whiteOverlay->SetEnabled(false);
    EnableCanvasGroups();
    ShowBottomBarCanvasGroup();
}

void UIMainCanvas::OnTimeTravelStarted() {
    RestartRoutine(hudFade, FadeHud());
}

void UIMainCanvas::OnGreatstoneExplosion() {
    RestartRoutine(whiteFade, WhiteOverlay());
}

Engine::Routine UIMainCanvas::FadeHud() {
    // Time is added before alpha is set, so the last pass reaches the end value. With frames of
    // 0.25 seconds alpha goes 0.75, 0.5, 0.25, 0.
    for (float time = 0; time < kHudFadeSeconds;) {
        time += Engine::Time::Delta();
        const float alpha = Base::Lerp(1, 0, time / kHudFadeSeconds);
        SetHudAlpha(alpha);
        // The bar goes too: nothing may be bought while the stone waits.
        Hollowpine::Deactivate(*bottomBarCanvasGroup, alpha);
        co_await NextFrame();
    }
}

Engine::Routine UIMainCanvas::WhiteOverlay() {
    const auto transition = static_cast<float>(_gameParametersData->whiteOverlayTransitionDuration);
    co_await Seconds(_gameParametersData->postGreatstoneExplosionDelay);
    whiteOverlay->SetEnabled(true);
    co_await FadeWhite(0, 1, transition);
    co_await Seconds(_gameParametersData->whiteOverlayDuration);
    // Done while the overlay is fully white, so the player does not see the HUD jump back. The
    // event follows, so its listeners find the HUD and bar active.
    EnableCanvasGroups();
    ShowBottomBarCanvasGroup();
    OnTimeTravelWhiteOverlayCompleted.Raise();
    // Clearing takes half as long as whitening: a transition of 2 seconds clears in 1.
    co_await FadeWhite(1, 0, transition / 2);
    whiteOverlay->SetEnabled(false);
}

Engine::Routine UIMainCanvas::FadeWhite(float from, float to, float seconds) {
    // A length of zero skips the loop, so alpha is not touched and `to` is not applied.
    for (float time = 0; time < seconds;) {
        time += Engine::Time::Delta();
        whiteOverlay->SetAlpha(Base::Lerp(from, to, time / seconds));
        co_await NextFrame();
    }
}

}  // namespace Game
