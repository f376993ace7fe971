/*
 * Turns skip and warp events into a short message on a ribbon. The skip and warp handlers each
 * pick a sprite, put a number into a localized text and hand the result to ShowPlayText, which
 * replays the animation and restarts the timer that ends it. The texts are looked up at creation
 * and again at each change of language, so the handlers only have to fill in a placeholder.
 */
#include "Game/UI/Hud/UISkipPanel.h"

#include "Base/Text.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/WorldData.h"
#include "QZR/Localization/Localization.h"

namespace Game {

REGISTER(UISkipPanel)

namespace {

constexpr float kShownSeconds = 2;
constexpr char kShow[] = "Show";

}  // namespace

void UISkipPanel::OnCreate() {
    eventSystem.Listen({this, &UISkipPanel::OnLocalizationChanged});
    // Fills the texts at once, so that a skip has something to show before any change of language.
    OnLocalizationChanged();
}

void UISkipPanel::OnDestroy() {
    eventSystem.StopListening();
}

void UISkipPanel::OnEnable() {
    GameManager::onGameLoaded.Add(this, &UISkipPanel::OnGameLoaded);
    WorldData::onWorldSkipped.Add(this, &UISkipPanel::OnWorldSkipped);
    WorldData::onTierSkipped.Add(this, &UISkipPanel::OnTierSkipped);
    GameManager::onWarp.Add(this, &UISkipPanel::OnWarp);
}

void UISkipPanel::OnDisable() {
    // Mirrors OnEnable event by event: a subscription added there needs its removal here.
    GameManager::onGameLoaded.RemoveAll(this);
    WorldData::onWorldSkipped.RemoveAll(this);
    WorldData::onTierSkipped.RemoveAll(this);
    GameManager::onWarp.RemoveAll(this);
}

void UISkipPanel::OnLocalizationChanged() {
    worldSkipLocaText = QZR::Localization::Localize(worldSkipKeyID);
    tierSkipLocaText = QZR::Localization::Localize(tierSkipKeyID);
    warpLocaText = QZR::Localization::Localize(warpKeyID);
}

void UISkipPanel::OnGameLoaded() {
    // At rest: the end of "Show" is the ribbon put away.
    animator->Play(kShow, 1);
}

void UISkipPanel::ShowPlayText(const std::string& text) {
    skipText->SetText(text);
    // An earlier HideAfter may have switched the animator off, so it is enabled before it plays.
    animator->SetEnabled(true);
    animator->Play(kShow, 0);
    // A second message takes over the timer: if it comes 1.5 s after the first, the animator stops
    // at 3.5 s and not at 2 s, which would cut it short.
    RestartRoutine(hiding, HideAfter(kShownSeconds));
}

Engine::Routine UISkipPanel::HideAfter(float seconds) {
    co_await Seconds(seconds);
    animator->SetEnabled(false);
}

void UISkipPanel::OnWorldSkipped(int world) {
    ribbonImage->SetSprite(ribbonWorldSkipSprite);
    ShowPlayText(Base::Replace(worldSkipLocaText, "%worldCount%", std::to_string(world)));
}

void UISkipPanel::OnTierSkipped(int tier) {
    ribbonImage->SetSprite(ribbonTierSkipSprite);
    ShowPlayText(Base::Replace(tierSkipLocaText, "%tierCount%", std::to_string(tier)));
}

void UISkipPanel::OnWarp() {
    // The tiers that a warp skips, not the tier it reaches.
    ribbonImage->SetSprite(ribbonTierSkipSprite);
    // The event carries no number, so the count comes from the game parameters. The placeholder is
    // %tiersCount%, not the %tierCount% of a tier skip.
    ShowPlayText(Base::Replace(warpLocaText, "%tiersCount%",
                               std::to_string(DesignData().GetGameParametersData()->warpZoneSkipCount)));
}

}  // namespace Game
