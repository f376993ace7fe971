#include "Game/Effects/World/VFX_TLE_Ambient.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"

namespace Game {

REGISTER(VFX_TLE_Ambient)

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
