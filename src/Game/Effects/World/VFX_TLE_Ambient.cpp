/*
 * Switches the event's particles and the two flares together, so that exactly one flare is enabled
 * after each change. Init subscribes to the event manager's signals and then looks at the present
 * state once; after that the signals drive it until OnDestroy.
 */
#include "Game/Effects/World/VFX_TLE_Ambient.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Game/Events/TLEManager.h"

namespace Game {

REGISTER(VFX_TLE_Ambient)

void VFX_TLE_Ambient::Init() {
    TLEManager::onTLEDatesRefreshed.Add(this, &VFX_TLE_Ambient::CheckShouldDisplayVFX);
    TLEManager::onTLEInitLoot.Add(this, &VFX_TLE_Ambient::DisplayVFX);
    TLEManager::onTLEInitShop.Add(this, &VFX_TLE_Ambient::DisplayVFX);
    TLEManager::onTLEEnd.Add(this, &VFX_TLE_Ambient::HideVFX);
    // The signals tell of later changes, so an event that is already running is picked up here.
    CheckShouldDisplayVFX();
}

void VFX_TLE_Ambient::OnDestroy() {
    // The signals belong to the class and outlive this component; a listener left behind would be
    // called on a destroyed object.
    TLEManager::onTLEDatesRefreshed.RemoveAll(this);
    TLEManager::onTLEInitLoot.RemoveAll(this);
    TLEManager::onTLEInitShop.RemoveAll(this);
    TLEManager::onTLEEnd.RemoveAll(this);
}

void VFX_TLE_Ambient::CheckShouldDisplayVFX() {
    // No manager counts as no event: the usual flare is shown.
    const auto events = TLEManager::Instance();
    if (events && events->TLEisLootOrShopActive())
        DisplayVFX();
    else
        HideVFX();
}

void VFX_TLE_Ambient::DisplayVFX() {
    m_ParticleSystem->Play();
    ShowEventFlare(true);
}

void VFX_TLE_Ambient::HideVFX() {
    m_ParticleSystem->StopAndClear();
    ShowEventFlare(false);
}

void VFX_TLE_Ambient::ShowEventFlare(bool shown) {
    m_LenseFlareTLE->SetEnabled(shown);
    m_LenseFlareDefault->SetEnabled(!shown);
}

}  // namespace Game
