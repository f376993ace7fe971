/*
 * Shows the gold and damage boosts side by side, with a shard bonus that lights up while both run.
 * The popup's Init sets up each item and the shard display; after that they follow the events of
 * TempBoostsManager by themselves, from OnEnable to OnDisable. State is read afresh from the
 * manager and the player data at each Refresh, so the items hold no copy of it. Only the shard
 * display remembers something, namely whether its effect has been played for the current pairing.
 */
#include "Game/Popups/PowerUps/Popup_TemporaryAllBoost.h"

#include "Base/Text.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/TimeData.h"
#include "Game/Online/Adverts/UIAdButton.h"
#include "Game/Popups/PowerUps/Popup_TemporaryBoost.h"
#include "Game/PowerUps/TempBoostsManager.h"
#include "Game/UI/Widgets/MovingArrows.h"
#include "Game/UI/Widgets/TLECurrencyDisplay.h"
#include "Hollowpine/Extensions/CanvasGroupExtensions.h"
#include "Hollowpine/UI/EnhancedUI.h"
#include "QZR/Localization/Localization.h"

#include <cmath>

namespace Game {

using QZR::Localization;

REGISTER(TempBoostDisplayItem)
REGISTER(TempBoostShardDisplayItem)
REGISTER(Popup_TemporaryAllBoost)

namespace {

// Up and back in a second, easing at both ends.
float Float() {
    // Stays between 0 and 1: at 0 seconds it gives 0, at half a second 0.5, at one second 1, and
    // at two seconds 0 again.
    return static_cast<float>(0.5 - 0.5 * std::cos(Engine::Time::Elapsed() * 3.14159265));
}

}  // namespace

// ---- One boost ------------------------------------------------------------------------------------------------------

void TempBoostDisplayItem::OnEnable() {
    // Enabling only subscribes and draws nothing: what changed while the item was disabled shows
    // at the next Refresh.
    TempBoostsManager::onTempBoostEnabled.Add(this, &TempBoostDisplayItem::Refresh);
    TempBoostsManager::onTempBoostTimerRefreshed.Add(this, &TempBoostDisplayItem::Refresh);
    TempBoostsManager::onTempBoostDisabled.Add(this, &TempBoostDisplayItem::Refresh);
    TempBoostsManager::onTempBoostDurationExtended.Add(this, &TempBoostDisplayItem::OnExtended);
}

void TempBoostDisplayItem::OnDisable() {
    TempBoostsManager::onTempBoostEnabled.RemoveAll(this);
    TempBoostsManager::onTempBoostTimerRefreshed.RemoveAll(this);
    TempBoostsManager::onTempBoostDisabled.RemoveAll(this);
    TempBoostsManager::onTempBoostDurationExtended.RemoveAll(this);
}

// The event comes for either boost, so the type is compared before the shine plays; otherwise both
// items would shine for one extension.
void TempBoostDisplayItem::OnExtended(BoostType type) {
    Refresh();
    if (type == boostType && shineVFX)
        shineVFX->Play();
}

void TempBoostDisplayItem::Update() {
    if (effectMultiplicator) {
        const bool running = TempBoostsManager::Instance()->Enabled(boostType);
        // A boost that is not running gets a nudge of 0, which puts the multiplier back in its
        // place instead of leaving it wherever the motion stopped.
        effectMultiplicator->SetNudge({0, running ? effectMultiplicatorMovementAmplitude * Float() : 0});
    }
}

void TempBoostDisplayItem::Init() {
    // Any type but Gold counts as damage, here and in the choice of the free-use flag.
    adButton->SetAdType(boostType == BoostType::Gold ? AdsManager::AdType::TempBoost_Gold
                                                     : AdsManager::AdType::TempBoost_Damage);
    Refresh();
}

void TempBoostDisplayItem::Refresh() {
    const PlayerData& player = *PlayerData::Instance();
    const bool freeUsed =
        boostType == BoostType::Gold ? player.TempBoostGoldFreeUsed() : player.TempBoostDamageFreeUsed();
    const TempBoostsManager& boosts = *TempBoostsManager::Instance();
    const bool running = boosts.Enabled(boostType);
    const int seconds = boosts.Seconds(boostType);
    // Exactly one of the two buttons is active: the free one until its use is spent, the advert
    // one from then on.
    freeButton->Owner().SetActive(!freeUsed);
    adButton->Owner().SetActive(freeUsed);
    for (const auto& image : images)
        image->SetColor(running ? enabledColor : disabledColor);
    if (arrows) {
        if (running)
            arrows->ActivateMovingArrows();
        else
            arrows->DeactivateMovingArrows();
    }
    // A running boost shows its time left, an idle one the minutes that a use would give, put in
    // place of %minutes% in the localized text.
    timerText->SetText(running ? Hollowpine::EnhancedUI::SecondsToColonTimer(seconds)
                               : Base::Replace(Localization::Localize(minutesKeyID), "%minutes%",
                                               std::to_string(TempBoostsManager::ExtendMinutes())));
    buttonText->SetText(Localization::Localize(running ? extendKeyID : activateKeyID));
    auto& parameters = *TimeData::GetGameParametersData();
    // One more use would pass the most a boost may have left.
    const bool full = running && seconds > parameters.tempBoostMaxDuration - parameters.TempBoostExtendDuration();
    // The comparison is strict, so a use that lands exactly on the maximum is allowed. Were the
    // maximum 3600 seconds and a use 900, the button would still work at 2700 seconds left and
    // stop at 2701. An idle boost does not count as full, whatever its seconds say.
    Hollowpine::SetInteractable(*adButtonCanvasGroup, !full, 0.5f);
}

void TempBoostDisplayItem::FreeButtonClicked() {
    PlayerData& player = *PlayerData::Instance();
    if (boostType == BoostType::Gold)
        player.SetFTUETempBoostGoldFreeUsed(true);
    else
        player.SetFTUETempBoostDamageFreeUsed(true);
    TempBoostsManager::RefreshEndTime(boostType);
    player.SaveData();
    TimeData::Instance()->SaveData();
    // Comes last, since it reads the flag set above: the free button now gives way to the advert
    // button.
    Refresh();
}

// ---- The shard bonus ------------------------------------------------------------------------------------------------

void TempBoostShardDisplayItem::OnEnable() {
    TempBoostsManager::onTempBoostEnabled.Add(this, &TempBoostShardDisplayItem::OnEnabled);
    TempBoostsManager::onTempBoostDisabled.Add(this, &TempBoostShardDisplayItem::OnDisabled);
}

void TempBoostShardDisplayItem::OnDisable() {
    TempBoostsManager::onTempBoostEnabled.RemoveAll(this);
    TempBoostsManager::onTempBoostDisabled.RemoveAll(this);
}

void TempBoostShardDisplayItem::Init() {
    // If both boosts run already when the popup is set up, the effect counts as played, so it
    // greets only a pairing that starts while the popup is there.
    vfxHasBeenPlayed = TempBoostsManager::Instance()->AllBoostEnabled();
    Refresh();
}

void TempBoostShardDisplayItem::Refresh() {
    const bool both = TempBoostsManager::Instance()->AllBoostEnabled();
    for (const auto& image : images)
        image->SetColor(both ? enabledColor : disabledColor);
    godrays->Owner().SetActive(both);
}

void TempBoostShardDisplayItem::OnEnabled() {
    Refresh();
    // The event comes for each boost. The first of the pair finds the other still off and stops
    // here; the second plays the effect, and further events find it played.
    if (vfxHasBeenPlayed || !TempBoostsManager::Instance()->AllBoostEnabled())
        return;
    vfxHasBeenPlayed = true;
    punch = 0;
    if (shineVFX)
        shineVFX->Play();
}

void TempBoostShardDisplayItem::OnDisabled() {
    Refresh();
    // Either boost's end breaks the pair, so the next pairing may play the effect again.
    vfxHasBeenPlayed = false;
    punch = 1;
    // Refresh has switched the rays off, and Update stops without them, so a swell cut short would
    // otherwise leave the shard enlarged.
    imageInner->Owner().SetLocalScale(Base::Vec3(1));
}

void TempBoostShardDisplayItem::Update() {
    // The rays are active only while both boosts run, so they serve as the sign that there is
    // something to animate.
    if (!godrays->Owner().IsActiveInHierarchy())
        return;
    // The rays turn once every ten seconds; the shard swells as the pair starts, and settles.
    godrays->Owner().SetLocalEulerAngles({0, 0, static_cast<float>(std::fmod(Engine::Time::Elapsed() * 36, 360.0))});
    // punch runs from 0 to 1 in half a second, and 1 means at rest. The factor (1 - punch) brings
    // the peak forward: the swell reaches about 0.58 of innerImageScaleMax near punch 0.36, is
    // down to half of it at 0.5, and ends at 0, which returns the scale to 1.
    if (punch < 1) {
        punch = std::min(1.0f, punch + Engine::Time::Delta() / 0.5f);
        const float swell = innerImageScaleMax * std::sin(punch * 3.14159265f) * (1 - punch);
        imageInner->Owner().SetLocalScale(Base::Vec3(1 + swell));
    }
}

// ---- The popup ------------------------------------------------------------------------------------------------------

void Popup_TemporaryAllBoost::Init() {
    for (const auto& item : boostItems)
        item->Init();
    shardDisplay->Init();
    const PlayerData& player = *PlayerData::Instance();
    // The popup's own boostType picks the flag here, apart from the types that the items carry.
    ShowBoostTLEReward(*tleCurrencyDisplay, boostType == BoostType::Gold ? player.TempBoostGoldFreeUsed()
                                                                         : player.TempBoostDamageFreeUsed());
}

// The state is read at each click, so the button works again as soon as the tutorial has moved on.
void Popup_TemporaryAllBoost::CloseButtonClicked() {
    // The tutorial's step asks for a boost: it cannot be left before one is started.
    if (PlayerData::Instance()->CurrentFTUEState() == FTUEState::ActivateTempBoost)
        return;
    Popup::CloseButtonClicked();
}

}  // namespace Game
