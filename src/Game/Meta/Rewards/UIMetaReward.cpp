/*
 * Fills one reward widget. Init takes the icon, a clear glow and the amount text as a start, lets
 * the reward type change them, and writes them to the controls at the end. A pet to unlock is
 * drawn differently, as art in a frame with a button and without an amount. Init turns interaction
 * off, and it stays off until SetButtonInteractable is called. The copy of the reward is kept
 * because a later click reports its pet.
 */
#include "Game/Meta/Rewards/UIMetaReward.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/TextGradient.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Meta/Rewards/MetaRewardAtlasSprites.h"
#include "Game/Pets/Eggs/EggRewardProbabilities.h"
#include "Game/Pets/PetData.h"
#include "Game/UI/Pets/PetFrameAtlasSprites.h"
#include "Game/UI/UIParameters.h"

namespace Game {

REGISTER(UIMetaReward)

namespace {

// White with an alpha of 0, so the glow cannot be seen unless a case below sets another colour.
constexpr Base::Color kClear{1, 1, 1, 0};
constexpr float kArtInset = 25;
constexpr float kFrameWidth = 108;
constexpr float kEventLootFrameScale = 0.85f;

// Takes a plain number because it serves both pet and chest rarities, which are different enums.
// Both must number common to legendary as 0 to 3.
Base::Color RarityGlow(const UIParameters& style, int rarity) {
    switch (rarity) {
    case 0: return style.metaRewardEggCommonGlowColor;
    case 1: return style.metaRewardEggRareGlowColor;
    case 2: return style.metaRewardEggEpicGlowColor;
    case 3: return style.metaRewardEggLegendaryGlowColor;
    default: return Base::kWhite;
    }
}

std::string RarityText(const UIParameters& style, int rarity, const std::string& text) {
    switch (rarity) {
    case 0: return style.EncapsulateWithLightGreenTag(text);
    case 1: return style.EncapsulateWithLightBlueTag(text);
    case 2: return style.EncapsulateWithLightPinkTag(text);
    case 3: return UIParameters::GradientText(text, *style.StyleOf(PetRarity::Legendary).textGradient);
    default: return text;
    }
}

}  // namespace

void UIMetaReward::Init(const MetaReward& value, bool isLargeReward) {
    using enum MetaRewardType;
    reward = value;
    const UIParameters& style = *UIParameters::Instance();
    Base::OptionalRef<Engine::Sprite> icon = metaRewardAtlas->GetRewardIcon(reward);
    Base::Color glowColor = kClear;
    std::string amount = reward.GetAmountText();
    canvasGroup->interactable = false;
    // Init may run again on the same widget. Without this, the handler of an earlier pet would
    // stay on a diamond reward, and a second pet would add it once more.
    petArtButton->onClick.Remove(this, &UIMetaReward::OnPetButtonClicked);

    switch (reward.RewardType()) {
    case HardCurrency:
        glowColor = style.metaRewardDiamondGlowColor;
        amount = style.EncapsulateWithLightBlueTag(amount);
        break;
    case Eggs: {
        // -1 matches no case in the two helpers, so eggs without a pet get a white glow and an
        // uncoloured amount.
        const int rarity = reward.GetPetData() ? static_cast<int>(reward.GetPetData()->GetRarity()) : -1;
        glowColor = RarityGlow(style, rarity);
        amount = RarityText(style, rarity, amount);
        break;
    }
    case RandomEggs:
        // A chest of all rarities has no single colour, so it keeps the clear glow and the plain
        // amount, as does a reward without a chest.
        if (const auto& chest = reward.EggsProbabilities();
            chest && chest->_rarity != EggRewardProbabilities::Rarity::All) {
            glowColor = RarityGlow(style, static_cast<int>(chest->_rarity));
            amount = RarityText(style, static_cast<int>(chest->_rarity), amount);
        }
        break;
    case Keys01:
        glowColor = style.metaRewardKey01GlowColor;
        amount = style.EncapsulateWithKey01Tag(amount);
        break;
    case Keys02:
        glowColor = style.metaRewardKey02GlowColor;
        amount = style.EncapsulateWithKey02Tag(amount);
        break;
    case Keys03:
        glowColor = style.metaRewardKey03GlowColor;
        amount = style.EncapsulateWithKey03Tag(amount);
        break;
    case TLECurrency:
        glowColor = style.tleCurrencyGlowColor;
        amount = style.EncapsulateWithTLECurrencyTag(amount);
        break;
    case UnlockPet: break;
    // The empty text is still written below, which wipes the amount of an earlier reward.
    default: amount.clear(); break;
    }

    // An unlock whose pet is not found is shown the ordinary way, with the amount and without a
    // frame or click handler.
    const bool isPet = reward.Is(UnlockPet) && reward.GetPetData();
    if (isPet) {
        const auto pet = reward.GetPetData();
        // Replaces the egg icon that the atlas gives for a pet unlock.
        icon = petAtlas->GetPetArt(pet->ID());
        Engine::RectTransform& art = *rewardImage->Owner().Get<Engine::RectTransform>();
        // Only the vertical offsets are set, 25 in from the bottom and from the top. They are
        // fixed values and not added to the old ones, so a repeated Init does not shrink the art
        // further.
        art.SetOffsets({art.OffsetMin().x, kArtInset}, {art.OffsetMax().x, -kArtInset});
        Engine::RectTransform& frame = *petFrameBackground->Owner().Get<Engine::RectTransform>();
        // The width goes first because the next line reads the horizontal offsets back to keep it.
        // The height of 0 does not last, as that line sets the vertical offsets to 10 and -16.
        frame.SetSizeDelta({kFrameWidth, 0});
        frame.SetOffsets({frame.OffsetMin().x, 10}, {frame.OffsetMax().x, -16});
        const bool eventLoot = MetaReward::isEventLootActive && MetaReward::isEventLootActive();
        // The scale is set for each pet, so a frame once reduced to 0.85 returns to 1 when the
        // event is over or the reward is a large one.
        petFrameBackground->Owner().SetLocalScale(Base::Vec3(eventLoot && !isLargeReward ? kEventLootFrameScale : 1));
        petFrameBackground->SetSprite(petAtlas->GetFrameSprite(pet->GetRarity()));
        petArtButton->onClick.Add(this, &UIMetaReward::OnPetButtonClicked);
    }
    rewardImage->SetSprite(icon);
    glow->SetColor(glowColor);
    // Both are set whichever way the reward is drawn, so that a reused widget shows nothing of its
    // last one.
    rewardAmountFrame->SetActive(!isPet);
    petFrameBackground->SetEnabled(isPet);
    if (!isPet)
        rewardAmount->SetText(amount);
}

void UIMetaReward::SetButtonInteractable(bool interactable) {
    canvasGroup->interactable = interactable;
}

void UIMetaReward::OnPetButtonClicked() {
    // The pet is looked up at the click, from the reward of the latest Init.
    onPetButtonClicked.Raise(reward.GetPetData());
}

}  // namespace Game
