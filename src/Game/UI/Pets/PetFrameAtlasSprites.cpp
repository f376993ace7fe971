/*
 * Looks up the sprites of pet frames: the frame by rarity, the art and the egg by pet ID.
 */
#include "Game/UI/Pets/PetFrameAtlasSprites.h"

#include "Engine/Rendering/Sprite.h"

namespace Game {

using SpriteRef = Base::Ref<Engine::Sprite>;

namespace {

// With 5 sprites, index 9 gives sprite 4 and index -2 gives sprite 0. An empty list has no nearest
// sprite, and at(0) throws.
SpriteRef Nearest(const std::vector<SpriteRef>& sprites, int index) {
    return sprites.at(std::max(0, std::min(index, static_cast<int>(sprites.size()) - 1)));
}

}  // namespace

REGISTER(PetFrameAtlasSprites)

SpriteRef PetFrameAtlasSprites::GetFrameSprite(PetRarity rarity) const {
    // The order must follow the values of PetRarity, because the rarity is used as the index.
    const std::array frames{frameCommon, frameRare, frameEpic, frameLegendary};
    return IsRarity(rarity) ? frames[static_cast<size_t>(rarity)] : SpriteRef();
}

SpriteRef PetFrameAtlasSprites::GetPetArt(int petID) const {
    return Nearest(petArts, petID);
}

SpriteRef PetFrameAtlasSprites::GetEggIcon(int petID) const {
    return Nearest(eggIcons, petID);
}

}  // namespace Game
