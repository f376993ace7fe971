/*
 * Supplies the title, card and egg handling that the family offer displays build on. A display
 * clears the cards and eggs, then claims a card per pet and fills the egg images by index. The
 * title is written separately: SetFamily stores a key, and OnLocalizationChanged applies it, both
 * on request and when the language changes.
 */
#include "Game/UI/Shop/Offers/UI_PetOfferDisplay.h"

#include "Base/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/UI/Events/UI_TLE_MiniPetCard.h"
#include "Game/UI/Pets/PetFrameAtlasSprites.h"
#include "Game/UI/Text/TextLocalizer_QX.h"
#include "Game/UI/Widgets/UI_HCButton.h"

namespace Game {

REGISTER(UI_PetOfferDisplay)

void UI_PetOfferDisplay::OnCreate() {
    eventSystem.Listen({this, &UI_PetOfferDisplay::OnLocalizationChanged});
}

void UI_PetOfferDisplay::SetFamily(PetCategory family) {
    _familyPluralLocKey = PetsList::Instance()->GetFamilyInfoByCategory(family).familyPluralLocKey;
}

// The family's name fills the title's first placeholder, in the current language.
void UI_PetOfferDisplay::OnLocalizationChanged() {
    // Before the first SetFamily there is no key, so the title is localized with its placeholder
    // untouched.
    if (familyTextLocalizer->HasReplacements() && !_familyPluralLocKey.empty()) {
        LocalizableReplacer& replacement = familyTextLocalizer->replacements.front();
        replacement.replaceWith = _familyPluralLocKey;
        replacement.isLocalizedKey = true;
    }
    familyTextLocalizer->ForceLocalize();
}

void UI_PetOfferDisplay::ClearPetCards() {
    for (const auto& card : miniPetCards)
        card->Owner().SetActive(false);
    // A new offer may report a shortage again.
    cardsShort = false;
}

void UI_PetOfferDisplay::ClearEggsDisplay() {
    for (const auto& image : eggsImages)
        image->Owner().SetActive(false);
}

Engine::Ref<UI_TLE_MiniPetCard> UI_PetOfferDisplay::GetFirstAvailableMiniPetCard() const {
    for (const auto& card : miniPetCards) {
        // Being inactive is the only mark of a free card, so a card switched off elsewhere counts
        // as free too.
        if (!card->Owner().IsActive())
            return card;
    }
    return {};
}

Engine::Ref<UI_TLE_MiniPetCard> UI_PetOfferDisplay::InitPetCard(const Base::Ref<PetData>& pet, PetRarity rarity) {
    const auto card = GetFirstAvailableMiniPetCard();
    if (!card) {
        // The exchange sets the flag and returns its old value, so only the first shortage is
        // logged: with 4 cards and 6 pets, the fifth pet logs and the sixth is dropped silently.
        if (!std::exchange(cardsShort, true))
            Base::Log::Error("{} has {} pet cards, too few for its offer; the rest is left out.", Owner().Name(),
                             miniPetCards.size());
        return {};
    }
    // This is what claims the card; until it is active, the next search would return the same one.
    card->Owner().SetActive(true);
    card->Init(pet, rarity);
    return card;
}

void UI_PetOfferDisplay::ShowEgg(size_t index, const PetData& pet) {
    if (index >= eggsImages.size())
        return;
    eggsImages[index]->Owner().SetActive(true);
    eggsImages[index]->SetSprite(atlas->GetEggIcon(pet.ID()));
}

}  // namespace Game
