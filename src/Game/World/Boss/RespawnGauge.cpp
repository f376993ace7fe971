/*
 * Runs the gauge of a boss world as a contest between two forces: a routine adds health ten times
 * a second, and each dying block takes some away. When the gauge is empty, the stun routine stops
 * the refill, uses the same bar as a countdown, and then starts the refill again from full. Show
 * and Hide first cancel whatever is running, so each boss begins from the same state. The stun
 * flag keeps Update and block deaths off the bar during the countdown.
 */
#include "Game/World/Boss/RespawnGauge.h"

#include "Base/Maths.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Design/GameProgressionData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/WorldData.h"
#include "Game/UI/Overlays.h"
#include "Game/World/Voxels/TerrainVoxel.h"
#include "Game/World/WorldManager.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"
#include "Hollowpine/Extensions/BigIntegerExtensions.h"

namespace Game {

using Base::BigInteger;
using Hollowpine::DestroyCoroutine;
using Hollowpine::StopAndStartCoroutine;

namespace {

constexpr int kTicksPerSecond = 10;
constexpr float kFlashSeconds = 0.1f;
constexpr float kTrailRate = 8;
constexpr float kStunnedOpacity = 0.5f;

void SetFill(Engine::RectTransform& bar, float ratio) {
    bar.SetAnchorMax({ratio, bar.AnchorMax().y});
}

}  // namespace

REGISTER(RespawnGauge)

void RespawnGauge::OnEnable() {
    GameManager::onGameLoaded.Add(this, &RespawnGauge::OnGameLoaded);
    GameManager::onTimeTravelStarted.Add(this, &RespawnGauge::Hide);
    WorldManager::onWorldDisplayed.Add(this, &RespawnGauge::OnWorldDisplayed);
    WorldManager::onWorldDestroyed.Add(this, &RespawnGauge::Hide);
    TerrainVoxel::onTerrainVoxelDeath.Add(this, &RespawnGauge::OnTerrainVoxelDeath);
}

void RespawnGauge::OnDisable() {
    GameManager::onGameLoaded.RemoveAll(this);
    GameManager::onTimeTravelStarted.RemoveAll(this);
    WorldManager::onWorldDisplayed.RemoveAll(this);
    WorldManager::onWorldDestroyed.RemoveAll(this);
    TerrainVoxel::onTerrainVoxelDeath.RemoveAll(this);
}

void RespawnGauge::Update() {
    // During a stun the countdown writes the bar, and a refresh from the health would overwrite
    // it.
    if (!visible || stun)
        return;
    RefreshFill();
    const float trail = fillHitRectTransform->AnchorMax().x;
    // Closes a share of the gap each frame. With a trail at 1, a fill of 0.5 and a frame of 0.02
    // seconds, the share is 0.16 and the trail moves to 0.92.
    SetFill(*fillHitRectTransform, Base::Lerp(trail, fillAmount, Engine::Time::Delta() * kTrailRate));
    RefreshHealVFX();
}

void RespawnGauge::OnGameLoaded() {
    if (!PlayerData::Instance()->IsTimeTravel() && WorldData::Instance()->IsWorldBoss())
        Show();
    else
        Hide();
}

void RespawnGauge::OnWorldDisplayed(const WorldManager& world) {
    if (world.IsBoss())
        Show();
    else
        Hide();
}

void RespawnGauge::OnTerrainVoxelDeath(const TerrainVoxel& voxel, AttackHit::Origin) {
    if (!visible || stun)
        return;
    // A block costs its full health, whatever the last hit dealt. The cap keeps the gauge from
    // going negative: 30 left against a block of 50 ends at 0.
    HP -= std::min(HP, voxel.MaxHP());
    RefreshFill();
    // While maxHP is 0 the fill reads 1, so a gauge without a measure can flash but not stun.
    if (fillAmount > 0)
        return StopAndStartCoroutine(this, hitAnim, CoHitAnim());
    // A flash still running would go on colouring the fill over the look of the stun.
    CancelHitAnim();
    StopAndStartCoroutine(this, stunTimer, CoStunTimer());
}

void RespawnGauge::Show() {
    visible = true;
    const GameProgressionData& progression = *DesignData().GetGameProgression();
    const BigInteger& worldHP = WorldManager::Instance()->WorldHP();
    const int tier = WorldData::Instance()->TierCount();
    // Both amounts must be known before StartRegen, whose routine fills HP from the one and works
    // out its step from the other.
    maxHP = progression.ComputeGaugeRegenHP(worldHP, tier);
    regenPerSeconds = progression.ComputeGaugeRegenRefill(worldHP, tier);
    CancelHitAnim();
    // Ends a stun left over from before without raising onStunEnded, and sets both bars to full.
    CancelStunTimer();
    StartRegen();
    canvasGroup->SetAlpha(1);
}

void RespawnGauge::Hide() {
    visible = false;
    StopRegen();
    CancelHitAnim();
    CancelStunTimer();
    // Hidden by opacity alone, so the behaviour stays enabled and still hears the events that show
    // it again.
    canvasGroup->SetAlpha(0);
    healVFX->Stop();
}

void RespawnGauge::StartRegen() {
    StopAndStartCoroutine(this, regen, CoRegen());
}

void RespawnGauge::StopRegen() {
    DestroyCoroutine(this, regen);
}

Engine::Routine RespawnGauge::CoRegen() {
    HP = maxHP;
    // The division drops fractions, so a refill of 5 a second would give a step of 0 and never
    // move. The minimum of 1 turns it into 10 a second, while 1234 gives a step of 123.
    const BigInteger step = std::max<BigInteger>(regenPerSeconds / kTicksPerSecond, 1);
    while (true) {
        co_await Seconds(1.0 / kTicksPerSecond);
        HP = std::min<BigInteger>(HP + step, maxHP);
    }
}

Engine::Routine RespawnGauge::CoHitAnim() {
    onHit.Raise();
    for (float time = 0; time < kFlashSeconds;) {
        time += Engine::Time::Delta();
        // The colour climbs to the hit colour over the flash, then drops back at once in
        // CancelHitAnim.
        fill->SetColor(Base::Lerp(fillColor, hitColor, time / kFlashSeconds));
        co_await NextFrame();
    }
    CancelHitAnim();
}

void RespawnGauge::CancelHitAnim() {
    DestroyCoroutine(this, hitAnim);
    fill->SetColor(fillColor);
}

Engine::Routine RespawnGauge::CoStunTimer() {
    // Set before the event, so that listeners and Update already find the gauge stunned.
    SetStun(true);
    StopRegen();
    healVFX->Stop();
    onStunStarted.Raise();

    const float duration = GameManager::Instance()->BossStunTime();
    for (float remaining = duration; remaining > 0; remaining -= Engine::Time::Delta()) {
        // The bar grows as the stun runs out. With 2 of 5 seconds left it stands at 0.6. The label
        // rounds up, so 1.2 seconds show as 2 and the countdown does not show 0. A duration of 0
        // skips the loop, and with it the division.
        SetFill(*fillRectTransform, (duration - remaining) / duration);
        timer->SetText(std::to_string(Base::CeilToInt(remaining)));
        co_await NextFrame();
    }
    CancelStunTimer();
    StartRegen();
    // Raised last, when the stun flag is already cleared and the refill restarted.
    onStunEnded.Raise();
}

void RespawnGauge::CancelStunTimer() {
    DestroyCoroutine(this, stunTimer);
    SetStun(false);
}

void RespawnGauge::SetStun(bool value) {
    stun = value;
    icon->Owner().SetActive(!stun);
    timer->Owner().SetActive(stun);
    // Both bars jump together, so the trail does not slide across when a stun starts or ends.
    fillAmount = stun ? 0 : 1;
    SetFill(*fillRectTransform, fillAmount);
    SetFill(*fillHitRectTransform, fillAmount);
    fill->SetColor(fillColor.WithAlpha(stun ? kStunnedOpacity : 1));
}

void RespawnGauge::RefreshFill() {
    // A game that is loaded on a boss shows the gauge before there is a world to measure.
    fillAmount = maxHP > 0 ? Hollowpine::FloatRational(HP, maxHP) : 1;
    SetFill(*fillRectTransform, fillAmount);
}

void RespawnGauge::RefreshHealVFX() {
    // Particles already in the air are cleared too, not just the supply. Once the overlay is gone,
    // the check below starts them again.
    if (AnyOverlayVisible())
        return healVFX->StopAndClear();
    if (!healVFX->IsEmitting())
        healVFX->Play();
    const float width = fillRectMaxX->Owner().Position().x - fillRectMinX->Owner().Position().x;
    healVFX->rate = fillAmount * maxHealVFXRate;
    // Half of the filled width, turned from world units into the particle system's own. A width of
    // 6, half full, at 2 world units each gives 0.75.
    healVFX->radius = fillAmount * width / 2 / healVFX->WorldPerUnit();
}

bool RespawnGauge::AnyOverlayVisible() {
    return Overlays::CoverHud();
}

}  // namespace Game
