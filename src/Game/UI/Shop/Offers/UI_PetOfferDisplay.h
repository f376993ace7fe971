#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Pets/PetTypes.h"
#include "QZR/Localization/LocalizationEvents.h"

namespace Game {

class PetFrameAtlasSprites;
class TextLocalizer_QX;
class UI_HCButton;
class UI_TLE_MiniPetCard;

// What the displays of the offers that sell a group of pets share: a title that names the family, a small card for
// each pet, a row of their eggs and a price in diamonds. They hold no offer: their owner gives them the pets and the
// price, and hears the display's onOfferBought on an affordable press, just before the button asks to confirm.
class UI_PetOfferDisplay : public Engine::Behaviour {
public:
    void OnLocalizationChanged();

protected:
    void OnCreate() override;

    void SetFamily(PetCategory family);
    void ClearPetCards();
    void ClearEggsDisplay();
    Engine::Ref<UI_TLE_MiniPetCard> GetFirstAvailableMiniPetCard() const;
    // None once every card is in use, which the display reports once for the offer it was given.
    Engine::Ref<UI_TLE_MiniPetCard> InitPetCard(const Base::Ref<PetData>& pet, PetRarity rarity);
    // Image `index` of the row shows the pet's egg; an index past the row is left out.
    void ShowEgg(size_t index, const PetData& pet);

    std::vector<Engine::Ref<UI_TLE_MiniPetCard>> miniPetCards;
    std::vector<Engine::Ref<Engine::Image>> eggsImages;
    Engine::Ref<TextLocalizer_QX> familyTextLocalizer;
    Engine::Ref<UI_HCButton> purchaseButton;
    Engine::Ref<PetFrameAtlasSprites> atlas;
    std::string _familyPluralLocKey;
    bool cardsShort = false;
    QZR::LocalizationEvents eventSystem;

    DESCRIBE(UI_PetOfferDisplay, Engine::Behaviour, miniPetCards, eggsImages, familyTextLocalizer, purchaseButton,
             atlas)
};

}  // namespace Game
