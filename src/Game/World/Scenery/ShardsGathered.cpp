/*
 * Gathers an amount of shards from the events of the world and pops it up in a short animation.
 * Tier skips only add to shardsGathered; a destroyed world of a shards biome, an exploding core
 * and a closed tier skip popup also start the display. A new world sets the sum to 0, and so does
 * Hide when the animation has run out. A display that is restarted midway has not reached Hide, so
 * its sum is still there to be added to.
 */
#include "Game/World/Scenery/ShardsGathered.h"

#include "Base/Maths.h"
#include "Engine/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/Earnings.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Design/GameProgressionData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/WorldData.h"
#include "Game/Popups/TierSkip/Popup_TierSkip.h"
#include "Game/UI/UIParameters.h"
#include "Game/World/Biomes/Biome.h"
#include "Game/World/Boss/WorldCore.h"
#include "Game/World/WorldManager.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"
#include "Hollowpine/Maths/BigIntegerDisplay.h"

namespace Game {

using Base::BigInteger;

REGISTER(ShardsGathered)

void ShardsGathered::OnEnable() {
    WorldManager::onWorldCreated.Add(this, &ShardsGathered::OnWorldCreated);
    WorldManager::onWorldDestroyed.Add(this, &ShardsGathered::OnWorldDestroyed);
    WorldData::onTierSkipped.Add(this, &ShardsGathered::OnTierSkipped);
    WorldCore::onWorldCoreExplosion.Add(this, &ShardsGathered::OnWorldCoreExplosion);
    Popup_TierSkip::onTierSkipPopupClosed.Add(this, &ShardsGathered::OnTierSkipPopupClosed);
}

void ShardsGathered::OnDisable() {
    WorldManager::onWorldCreated.RemoveAll(this);
    WorldManager::onWorldDestroyed.RemoveAll(this);
    WorldData::onTierSkipped.RemoveAll(this);
    WorldCore::onWorldCoreExplosion.RemoveAll(this);
    Popup_TierSkip::onTierSkipPopupClosed.RemoveAll(this);
}

BigInteger ShardsGathered::GetShardsAtTier(int tier) {
    const BigInteger shards = DesignData().GetGameProgression()->ComputeShardsEarningsPerTier(tier);
    return GameManager::Instance()->GetEarnings().Shards(shards);
}

// Both ends are included: from 10 to 13 pays for four tiers. The bonuses are applied once, to the
// sum.
BigInteger ShardsGathered::GetShardsFromTierToTier(int from, int to) {
    const BigInteger shards = DesignData().GetGameProgression()->ComputeShardsEarningsPerTier(from, to);
    return GameManager::Instance()->GetEarnings().Shards(shards);
}

BigInteger ShardsGathered::GetShardsGatheredFromShardsBiome() {
    return GameManager::Instance()->GetShardsGatheredFromShardsBiome();
}

void ShardsGathered::OnWorldDestroyed(int /*world*/, int /*tier*/, bool isBoss, int /*seconds*/) {
    // A boss is left to OnWorldCoreExplosion, which would otherwise add its shards to an amount
    // already shown.
    if (isBoss || !GameManager::Instance()->IsOnShardsBiome())
        return;
    shardsGathered = GetShardsGatheredFromShardsBiome();
    Display();
}

void ShardsGathered::OnWorldCoreExplosion(WorldCore& /*core*/, int tier, Biome& biome) {
    // Adds to the sum, so that tiers skipped since the world was created show in the same number.
    // A warp biome pays for its own tier and each one it leaps over, up to the tier it lands on.
    if (biome.IsWarpBiome())
        shardsGathered += GetShardsFromTierToTier(tier, tier + GameManager::Instance()->GetEarnings().WarpTiers());
    else
        shardsGathered += biome.IsShardsBiome() ? GetShardsGatheredFromShardsBiome() : GetShardsAtTier(tier);
    Display();
}

void ShardsGathered::Hide() {
    // The animation leaves the scale wherever its curve ends, so it is put back to 1 here.
    Owner().SetLocalScale(Base::Vec3(1));
    canvasGroup->alpha = 0;
    shardsGathered = 0;
}

void ShardsGathered::OnTierSkipPopupClosed(int adsNumber, const Base::BigInteger& shards) {
    // Without a watched ad or any shards there is nothing to show, and the sum stays as it was.
    if (adsNumber <= 0 || shards <= 0)
        return;
    // Replaces the sum, including what OnTierSkipped has added to it.
    shardsGathered = shards;
    Display();
}

void ShardsGathered::Display() {
    Hollowpine::StopAndStartCoroutine(this, display, DisplayAnim());
}

Engine::Routine ShardsGathered::DisplayAnim() {
    // The text is set once, so a new world that zeroes the sum during the animation does not
    // change the number on screen.
    shardsCount->SetText(UIParameters::Instance()->GetBigIntegerDisplay().GetFullCleanDisplay(shardsGathered));
    Engine::Layout::RebuildNow(*layout);
    for (float time = 0; time < displayAnim.Duration();) {
        time += Engine::Time::Delta();
        const float amount = displayAnim.Evaluate(time);
        Owner().SetLocalScale(Base::Vec3(amount));
        // The curve may swing above 1 for a bounce: 1.2 enlarges the display to 1.2 but keeps the
        // opacity at 1.
        canvasGroup->alpha = Base::Clamp01(amount);
        co_await Engine::NextFrame();
    }
    Hide();
}

}  // namespace Game
