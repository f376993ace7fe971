/*
 * Decides which feature a reward opens and shows it as a tile. FeatureOf needs no tile: it maps
 * the reward's type to a kind of feature, and for a rune goes through the rune's stat effect to
 * the power-up behind it. SetFeature then gives the tile that kind's frame and the picture, while
 * width, place, fade and tick are set apart from it and survive a change of frame.
 */
#include "Game/Meta/Metagoals/UI_UnlockFeaturePanel.h"

#include "Engine/Assets/Template.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Meta/Rewards/MetaReward.h"
#include "Game/PowerUps/Runes/RuneStat.h"
#include "Game/PowerUps/Runes/RunesList.h"

namespace Game {

REGISTER(UI_UnlockFeaturePanel)

namespace {

constexpr float kLeftMargin = 16;

// The power-up whose strength, length or cooldown the effect changes; none for the effects on all of them.
std::optional<PowerUpID> PowerUpStrengthenedBy(StatEffect::Effect effect) {
    using enum StatEffect::Effect;
    switch (effect) {
    case MeteorExtraDamage:
    case MeteorCooldownReduction: return PowerUpID::Meteor;
    case FireAtWillExtraDuration:
    case FireAtWillExtraDamage:
    case FireAtWillCooldownReduction: return PowerUpID::FireAtWill;
    case GoldenTouchDuration:
    case GoldenTouchMultiplier:
    case GoldenTouchCooldownReduction: return PowerUpID::GoldenTouch;
    case DragonKingDamage:
    case DragonKingDuration:
    case DragonKingCooldownReduction: return PowerUpID::DragonKing;
    case ThunderSwipeDamageMultiplier:
    case ThunderSwipeDuration:
    case ThunderSwipeCooldownReduction: return PowerUpID::ThunderSwipe;
    default: return std::nullopt;
    }
}

}  // namespace

std::optional<UI_UnlockFeaturePanel::Unlock> UI_UnlockFeaturePanel::FeatureOf(const MetaReward& reward,
                                                                              const RunesList& runes) {
    using enum MetaRewardType;
    switch (reward.RewardType()) {
    case UnlockPowerUp: return Unlock{Feature::PowerUp, reward.PowerUp()};
    // Biome and DailyDeal leave `powerUp` at its default, so two unlocks of such a kind compare
    // equal.
    case UnlockBiome: return Unlock{Feature::Biome};
    case DailyShopDealSlot: return Unlock{Feature::DailyDeal};
    // A rune counts only through its effect: one with ThunderSwipeDuration gives RunePowerUp with
    // ThunderSwipe. An ID without a rune, a rune without an effect and an effect tied to no single
    // power-up all end in nullopt.
    case UnlockRune: {
        const auto rune = runes.GetRuneByID(static_cast<int>(reward.RuneStat()));
        const auto effect = rune ? rune->GetStatEffect() : nullptr;
        if (const auto powerUp = effect ? PowerUpStrengthenedBy(effect->GetEffect()) : std::nullopt)
            return Unlock{Feature::RunePowerUp, *powerUp};
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

void UI_UnlockFeaturePanel::SetFeature(Feature feature, const Engine::OptionalRef<Engine::Sprite>& sprite) {
    // Only the shown kind's frame is made: the others, switched off, would be three quarters of the tile's objects.
    if (!frame || shown != feature) {
        if (frame)
            frame->DestroyImmediately();
        const Engine::Ref<Engine::Template> source = feature == Feature::PowerUp       ? framePowerUp
                                                     : feature == Feature::Biome       ? frameBiome
                                                     : feature == Feature::RunePowerUp ? frameRunePowerUp
                                                                                       : frameDailyDeal;
        frame = &source->Instantiate(&Owner());
        frame->SetSiblingIndex(0);
    }
    shown = feature;
    // Set even when the frame is kept, since two features of the same kind can have different
    // pictures.
    picture->SetSprite(sprite);
}

void UI_UnlockFeaturePanel::SetShrink(bool shrink, int index) {
    const auto width = static_cast<float>(shrink ? shrinkedWidth : defaultWidth);
    rectTransform->SetSizeDelta({width, rectTransform->SizeDelta().y});
    // With the default widths, the tile at index 2 starts at 16 + 256 * 2 = 528, or at 16 + 192 *
    // 2 = 400 when shrunk. The place comes from this tile's own width alone, so the tiles of a
    // strip must share one shrink state to sit edge to edge.
    rectTransform->SetAnchoredPosition({kLeftMargin + width * static_cast<float>(index), 0});
}

void UI_UnlockFeaturePanel::SetCanvasGroupAlpha(float alpha) {
    canvasGroup->SetAlpha(alpha);
}

void UI_UnlockFeaturePanel::SetCheckMarkVisibility(bool visible) {
    checkmark->SetEnabled(visible);
}

}  // namespace Game
