/*
 * Looks up the biome's display name, and rejects data with an unknown name key or a topping
 * percentage that can exceed 100.
 */
#include "Game/World/Biomes/Biome.h"

#include "Base/Errors.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Sprite.h"
#include "Hollowpine/Audio/CustomMusic.h"
#include "QZR/Localization/Localization.h"

// The header's extern declaration makes other sources link to this instantiation, so it has to
// stay.
template const Base::Type& Base::TypeOf<Game::Biome>();

namespace Game {

REGISTER(SkyboxParameters)

std::string Biome::BiomeName() const {
    return QZR::Localization::Localize(biomeNameKeyID);
}

void Biome::Check() const {
    QZR::Localization::RequireKnownKey(biomeNameKeyID);
    if (extraVoxelsProbability.MaxValue() > 100)
        throw Base::RangeError("There cannot be more toppings than top cells.");
}

}  // namespace Game
