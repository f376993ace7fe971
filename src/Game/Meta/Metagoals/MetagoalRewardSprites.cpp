/*
 * Turns a reward into scene objects: it picks a template by the reward's type, instantiates it
 * under the given parent and fills in the picture or amount. Place makes the reward's own element,
 * while PlaceFeatureTile makes the tile of the feature it opens. Both are const and keep no record
 * of what they made, so the caller has to hold on to the result in order to remove it. Both report
 * a reward with nothing to show by an empty result.
 */
#include "Game/Meta/Metagoals/MetagoalRewardSprites.h"

#include "Base/Log.h"
#include "Engine/Assets/Template.h"
#include "Engine/Rendering/Sprite.h"
#include "Game/Meta/Metagoals/UIMetagoalRewardPanelDiamonReward.h"
#include "Game/Meta/Metagoals/UIMetagoalRewardPanelKeyReward.h"
#include "Game/Meta/Metagoals/UIMetagoalRewardPanelReward.h"
#include "Game/Meta/Metagoals/UI_UnlockFeaturePanel.h"
#include "Game/Meta/Rewards/MetaReward.h"
#include "Game/Pets/PetData.h"
#include "Game/PowerUps/Runes/RunesList.h"
#include "Game/UI/Pets/PetFrameAtlasSprites.h"
#include "Game/World/Biomes/BiomesList.h"
#include "Game/World/Biomes/SpecialBiome.h"

namespace Game {

REGISTER(MetagoalRewardSprites)

Engine::SceneObject* MetagoalRewardSprites::Placed::Object() const {
    // A cell is a component, so its owner is the object to destroy later; diamonds and keys are
    // stored as objects already. Null means that nothing was placed.
    if (cell)
        return &cell->Owner();
    return element ? element.Get() : nullptr;
}

MetagoalRewardSprites::Placed MetagoalRewardSprites::Place(const MetaReward& reward,
                                                           Engine::SceneObject& parent) const {
    using enum MetaRewardType;
    // Instantiates one of the cell templates under the parent. It is called after the lookups that
    // may fail, so a missing pet, rune or biome leaves no blank cell behind.
    const auto cellOf = [&parent](const Base::Ref<Engine::Template>& from) -> UIMetagoalRewardPanelReward& {
        return from->Instantiate<UIMetagoalRewardPanelReward>(parent);
    };
    Placed placed;
    switch (reward.RewardType()) {
    case HardCurrency: {
        auto& diamonds = diamondRewardTemplate->Instantiate<UIMetagoalRewardPanelDiamonReward>(parent);
        diamonds.SetAmount(reward.RewardAmount());
        placed.element = diamonds.Owner();
        break;
    }
    case Keys01:
    case Keys02:
    case Keys03: {
        auto& key = keyRewardTemplate->Instantiate<UIMetagoalRewardPanelKeyReward>(parent);
        // The index counts from Keys01, which gives 0; Keys02 gives 1 and Keys03 gives 2 as long
        // as the three stay consecutive in the enum.
        key.SetKeyIndex(static_cast<int>(reward.RewardType()) - static_cast<int>(Keys01));
        placed.element = key.Owner();
        break;
    }
    case UnlockPet: {
        const auto pet = reward.GetPetData();
        if (!pet) {
            Base::Log::Error("No PetData for MetaGoalReward.");
            break;
        }
        auto& cell = cellOf(petRewardTemplate);
        cell.SetIcon(petFrameAtlasSprites->GetPetArt(pet->ID()));
        cell.SetFrame(petFrameAtlasSprites->GetFrameSprite(pet->GetRarity()));
        placed.cell = cell;
        break;
    }
    case UnlockRune: {
        const auto rune = runeList->GetRuneByID(static_cast<int>(reward.RuneStat()));
        if (!rune)
            break;
        auto& cell = cellOf(runeRewardTemplate);
        cell.SetIcon(rune->Icon());
        placed.cell = cell;
        break;
    }
    case UnlockPowerUp: {
        auto& cell = cellOf(powerUpRewardTemplate);
        // The enum value is the position in powerUpIcons, so the order of that list must follow
        // the power-up ids. A value past its end makes at() throw.
        cell.SetIcon(powerUpIcons.at(static_cast<size_t>(reward.PowerUp())));
        placed.cell = cell;
        break;
    }
    case DailyShopDealSlot: {
        // Deal slots and biomes borrow the power-up template, then hide its frame and effect so
        // that the plain icon remains.
        auto& cell = cellOf(powerUpRewardTemplate);
        cell.SetIcon(unlockDailySlotIcon);
        cell.HideFrame();
        cell.HideEffect();
        placed.cell = cell;
        break;
    }
    case UnlockBiome: {
        Base::Log::Info("DISPLAY BIOME REWARD: {}", reward.Index());
        // For this type the reward's index is the ID of a special biome.
        const auto biome = biomeList->GetSpecialBiomeByID(reward.Index());
        if (!biome)
            break;
        auto& cell = cellOf(powerUpRewardTemplate);
        cell.SetIcon(biome->worldIcon);
        cell.HideFrame();
        cell.HideEffect();
        placed.cell = cell;
        break;
    }
    default: break;
    }
    // Still empty, and so false as a bool, for types without a case and for failed lookups.
    return placed;
}

Engine::OptionalRef<UI_UnlockFeaturePanel> MetagoalRewardSprites::PlaceFeatureTile(const MetaReward& reward,
                                                                                   Engine::SceneObject& parent) const {
    using Feature = UI_UnlockFeaturePanel::Feature;
    // Decides whether the reward opens a feature at all; the rune list is passed along for that
    // decision.
    const auto unlock = UI_UnlockFeaturePanel::FeatureOf(reward, *runeList);
    if (!unlock)
        return {};
    Base::OptionalRef<Engine::Sprite> picture;
    switch (unlock->feature) {
    case Feature::PowerUp:
    // A rune's feature is pictured by the power-up named in the unlock, not by the rune's own
    // icon.
    case Feature::RunePowerUp: picture = powerUpIcons.at(static_cast<size_t>(unlock->powerUp)); break;
    case Feature::DailyDeal: picture = unlockDailySlotIcon; break;
    case Feature::Biome: {
        const auto biome = biomeList->GetSpecialBiomeByID(reward.Index());
        // Leaves before the template is instantiated, so no tile without a picture appears.
        if (!biome)
            return {};
        picture = biome->worldIcon;
        break;
    }
    }
    auto& tile = featureTileTemplate->Instantiate<UI_UnlockFeaturePanel>(parent);
    tile.SetFeature(unlock->feature, picture);
    return tile;
}

}  // namespace Game
