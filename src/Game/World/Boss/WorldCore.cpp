/*
 * Plays the core's explosion as one routine: a short delay, a swelling with rising sound, then the
 * event that reports the tier and biome. A finished explosion and a cancelled one both end in
 * EndExplosion, while Show and Hide drop the routine without that event. The biome is kept from
 * the first moment, so a cancel during the delay can report it as well.
 */
#include "Game/World/Boss/WorldCore.h"

#include "Base/Maths.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Time.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/WorldData.h"
#include "Game/Online/Adverts/AdsManager.h"
#include "Game/World/Biomes/Biome.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

namespace Game {

namespace {

constexpr float kSwell = 0.25f;
constexpr float kFirstPitch = 0.2f;
constexpr float kLastPitch = 1.5f;
constexpr float kLastVolume = 0.8f;

}  // namespace

REGISTER(WorldCore)

void WorldCore::Show() {
    Hollowpine::DestroyCoroutine(this, explosion);
    view->SetActive(true);
    // An explosion leaves the view swollen, and Hide does not undo that.
    view->SetLocalScale(Base::Vec3(1));
    meshRenderer->material = transparentMaterial;
}

void WorldCore::Hide() {
    Hollowpine::DestroyCoroutine(this, explosion);
    currentBiome = {};
    moonRaysVFX->StopAndClear();
    glowVFX->StopAndClear();
    loopAudioSource->Stop();
    view->SetActive(false);
}

void WorldCore::Explode(Biome& biome) {
    Hollowpine::StopAndStartCoroutine(this, explosion, CoExplode(biome));
}

void WorldCore::CancelExplosation() {
    if (IsExploding() && currentBiome)
        EndExplosion(*currentBiome);
}

Engine::Routine WorldCore::CoExplode(Base::Ref<Biome> biome) {
    onWorldCoreStartsExploding.Raise(explosionDuration);
    currentBiome = biome;
    meshRenderer->material = defaultMaterial;
    co_await Seconds(delayBeforeExplosion);

    moonRaysVFX->Play();
    glowVFX->Play();
    // Decided once, as the swelling starts. A change of the setting or an advert later on is not
    // looked at here.
    if (!AdsManager::AnyAdIsDisplaying() && GameParametersData::SoundsEnabled())
        loopAudioSource->Play();
    for (float time = 0; time < explosionDuration;) {
        time += Engine::Time::Delta();
        // Halfway through, the scale is 1.125, the pitch 0.85 and the volume 0.4.
        const float progress = time / explosionDuration;
        view->SetLocalScale(Base::Vec3(1 + kSwell * progress));
        loopAudioSource->pitch = Base::Lerp(kFirstPitch, kLastPitch, progress);
        loopAudioSource->volume = kLastVolume * progress;
        co_await NextFrame();
    }
    // Let go first, because EndExplosion calls Hide, which would otherwise destroy the routine
    // that is still running here.
    explosion = {};
    EndExplosion(*biome);
}

void WorldCore::EndExplosion(Biome& biome) {
    // Hidden before the event, so that a listener which shows the core for the next tier is not
    // undone.
    Hide();
    onWorldCoreExplosion.Raise(*this, WorldData::Instance()->TierCount(), biome);
}

}  // namespace Game
