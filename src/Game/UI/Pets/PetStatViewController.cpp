/*
 * Fills a stat row with a pet's first active effect, its first passive effect or its average
 * damage a second, as _statType says. Draw passes the pet to DrawEffect or DrawAverageDPS. Both
 * set the icon, gather the texts for this level and the next in a StatTexts, and leave it to
 * UpdateIfUpgradable to write the row. An effect of the Stacking type gets a whole sentence as its
 * description, built from localized templates.
 */
#include "Game/UI/Pets/PetStatViewController.h"

#include "Base/Format.h"
#include "Base/Log.h"
#include "Base/Text.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/PetGameData.h"
#include "Game/PowerUps/StatEffectAtlasSprites.h"
#include "Game/UI/Pets/PetStatView.h"
#include "Game/UI/UIParameters.h"
#include "QZR/Localization/Localization.h"

namespace Game {

using QZR::Localization;

namespace {

// The text at the current level, the text at the next one, and the difference. The second is only
// compared with the first and never shown.
struct StatTexts {
    std::string value;
    std::string next;
    std::string added;
};

StatTexts EffectTexts(const PetData& pet, bool isActive) {
    if (isActive) {
        return {pet.GetActiveEffectTextAtIndex(0), pet.GetNextActiveEffectTextAtIndex(0),
                pet.GetAddedActiveEffectTextAtIndex(0)};
    }
    return {pet.GetPassiveEffectTextAtIndex(0), pet.GetNextPassiveEffectTextAtIndex(0),
            pet.GetAddedPassiveEffectTextAtIndex(0)};
}

// The row shows what the next level adds, when there is one and it changes the text.
void UpdateIfUpgradable(const PetData& pet, PetStatView& view, const StatTexts& texts, std::string_view description) {
    // The shown texts are compared, not the numbers, so a gain that disappears in the formatting
    // counts as none.
    const bool grows = pet.CanLevelUp() && texts.next != texts.value;
    view.SetValues(grows ? texts.value + " <color=green>" + texts.added + "</color>" : texts.value, description, grows);
}

}  // namespace

REGISTER(PetStatViewController)

void PetStatViewController::Check() const {
    Localization::RequireKnownKey(_petEffectStackingMainSentenceLoc);
    Localization::RequireKnownKey(_averageDPSLock);
    // Covers the types that are listed; a type with no entry is logged when GetStackingTypeLoc
    // looks for it.
    for (const StackingTypeLoc& entry : _petEffectStackingTypeLocs)
        Localization::RequireKnownKey(entry.loc);
}

void PetStatViewController::Draw(const PetData& pet, PetStatView& view) const {
    if (_statType == PetStatType::AVERAGE_DPS_WITH_ATTACK_SPEED)
        DrawAverageDPS(pet, view);
    else
        DrawEffect(pet, view, _statType == PetStatType::ACTIVE);
    // A passive row is not dimmed here, whether or not its pet is in the deck.
    if (_statType != PetStatType::PASSIVE)
        view.UpdateActivePanel(pet.IsInDeck());
}

void PetStatViewController::DrawEffect(const PetData& pet, PetStatView& view, bool isActive) const {
    const PetGameData& design = pet.GetPetGameData();
    const auto statEffect =
        isActive ? design.GetStatEffectAtActiveEffectsIndex(0) : design.GetStatEffectAtPassiveEffectsIndex(0);
    // Without such an effect the icon and texts stay as they were; Draw still sets the dimming of
    // an active row.
    if (!statEffect)
        return;
    // Relies on the design having effect data at index 0 whenever it has a stat effect there.
    const PetEffectData& effect = *(isActive ? design.GetActiveEffectAtIndex(0) : design.GetPassiveEffectAtIndex(0));
    // For a stacking effect this text is not the whole description but takes the place of
    // %EffectName% in the sentence.
    std::string description = statEffect->Info();
    // A locked pet is at level 0, and is shown as it would be at level 1.
    if (effect.m_EffectTypeEnum == PetEffectData::EffectTypeEnum::Stacking)
        description = StackingSentence(effect, description, std::max(pet.Level(), 1));
    view.SetIcon(statAtlas->GetStatEffectIcon(statEffect));
    UpdateIfUpgradable(pet, view, EffectTexts(pet, isActive), description);
}

void PetStatViewController::DrawAverageDPS(const PetData& pet, PetStatView& view) const {
    const auto perSecond = [](const Base::BigInteger& damage) {
        return UIParameters::Instance()->GetBigIntegerDisplay().GetFullCleanDisplay(damage) + "/s";
    };
    // The added text brings its own plus sign, since UpdateIfUpgradable puts only a space before
    // it: "120/s" and "+15/s" read "120/s +15/s", the second part in green.
    const StatTexts texts{perSecond(pet.GetCurrentLevelBaseAverageDPS()), perSecond(pet.GetNextLevelBaseAverageDPS()),
                          "+" + perSecond(pet.GetAddedBaseAverageDPS())};
    view.SetIcon(statAtlas->GetStatEffectIcon(StatEffect::Effect::PetDamage));
    UpdateIfUpgradable(pet, view, texts, Localization::Localize(_averageDPSLock));
}

std::string PetStatViewController::StackingSentence(const PetEffectData& effect, std::string_view name,
                                                    int level) const {
    std::string text = Localization::Localize(_petEffectStackingMainSentenceLoc);
    // Each replacement works on the result of the one before, so a later placeholder inside the
    // effect's name would be filled in as well.
    text = Base::Replace(text, "%EffectName%", name);
    text = Base::Replace(text, "%EffectValue%", Base::ToString(effect.GetStackingEffectValueFloat(level, 1), "0.###"));
    return Base::Replace(text, "%StackCondition%", GetStackingTypeLoc(effect.m_StackingTypeEnum));
}

std::string PetStatViewController::GetStackingTypeLoc(PetEffectStackingTypeEnum type) const {
    const auto entry = std::ranges::find(_petEffectStackingTypeLocs, type, &StackingTypeLoc::stackingType);
    if (entry != _petEffectStackingTypeLocs.end())
        return Localization::Localize(entry->loc);
    // The row is still drawn, with nothing in place of %StackCondition%.
    Base::Log::Error("PetEffectStackingTypeEnum '{}' not found.", Base::ToString(type));
    return {};
}

}  // namespace Game
