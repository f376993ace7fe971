/*
 * Sets a pixel density multiplier on each image from the length to fill and the width of its
 * sprite, and does so again when the quality changes.
 */
#include "Game/UI/Widgets/UITileStretch.h"

#include "Base/Maths.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Game/Core/GameManager.h"

namespace Game {
namespace {

constexpr float kStandardLength = 960;

}  // namespace

REGISTER(UITileStretch)

void UITileStretch::OnEnable() {
    GameManager::onQualityChanged.Add(this, &UITileStretch::OnQualityChanged);
}

void UITileStretch::OnDisable() {
    GameManager::onQualityChanged.Remove(this, &UITileStretch::OnQualityChanged);
}

void UITileStretch::OnQualityChanged() {
    RefreshDisplay(kStandardLength);
}

void UITileStretch::RefreshDisplay(float newLength) {
    length = newLength;
    if (length <= 0)
        return;
    for (const auto& image : images) {
        const float width = image->GetSprite()->Size().x;
        // For length 960 and width 100, 9.6 rounds to 10 tiles of 96, a multiplier of about 1.04.
        // At least one tile is kept, so a short length never divides by zero.
        const float tileCount = std::max(Base::Round(length / width), 1.0f);
        image->pixelsPerUnitMultiplier = width / (length / tileCount);
    }
}

}  // namespace Game
