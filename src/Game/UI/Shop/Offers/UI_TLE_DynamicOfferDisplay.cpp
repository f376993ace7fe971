/*
 * Runs the price button and the countdown of a time-limited event's offer. Listen follows the
 * diamonds and the event's dates, and OnDestroy ends that. Each Update, while refreshing is set,
 * compares the end date with the clock and either writes the time left or raises onOfferTimedOut.
 */
#include "Game/UI/Shop/Offers/UI_TLE_DynamicOfferDisplay.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/PetGameData.h"
#include "Game/UI/Events/UI_TLE_MiniPetCard.h"
#include "Game/UI/Pets/PetFrameAtlasSprites.h"
#include "Game/UI/Text/TextLocalizer_QX.h"
#include "Game/UI/Widgets/UI_HCButton.h"
#include "Hollowpine/UI/EnhancedUI.h"

namespace Game {

REGISTER(UI_TLE_DynamicOfferDisplay)

void UI_TLE_DynamicOfferDisplay::Listen() {
    // Removing before adding lets Listen be called again without doubling the handlers.
    PlayerData::onDiamondsChanged.RemoveAll(this);
    PlayerData::onDiamondsChanged.Add(this, &UI_TLE_DynamicOfferDisplay::OnDiamondsChanged);
    TLEManager::onTLEDatesRefreshed.RemoveAll(this);
    TLEManager::onTLEDatesRefreshed.Add(this, &UI_TLE_DynamicOfferDisplay::RefreshEndDate);
}

void UI_TLE_DynamicOfferDisplay::OnDestroy() {
    PlayerData::onDiamondsChanged.RemoveAll(this);
    TLEManager::onTLEDatesRefreshed.RemoveAll(this);
}

void UI_TLE_DynamicOfferDisplay::UpdatePurchaseButton() {
    purchaseButton->SetPrice(diamondsPrice);
}

void UI_TLE_DynamicOfferDisplay::TogglePurchaseButton(bool show) {
    purchaseButton->Owner().SetActive(show);
}

void UI_TLE_DynamicOfferDisplay::RefreshEndDate() {
    // A copy of the event's end date, which Update counts towards; it follows a moved date only
    // when this runs.
    offerEndtime = TLEManager::Instance()->GetTLEParametersData().TLECompleteEndDate;
}

// The device's clock: set forward, it ends the countdown early, though only the event manager ends the offer.
bool UI_TLE_DynamicOfferDisplay::RefreshRemainingTime(Base::DateTime offerEndTime) {
    // The cast drops the fraction: 61.7 seconds left shows as 61, and 0.9 becomes 0, which already
    // counts as over.
    const auto seconds = static_cast<int64_t>((offerEndTime - Engine::Time::UtcNow()).TotalSeconds());
    // Returns before the text is written, so the label never shows zero or a negative time and
    // keeps its last value.
    if (seconds < 1)
        return true;
    remainingTimeText->SetText(Hollowpine::EnhancedUI::SecondsToLargeTimer(static_cast<int>(seconds), false));
    return false;
}

void UI_TLE_DynamicOfferDisplay::Update() {
    // When refreshing is off, the text is not touched either. Nothing here clears the flag, so the
    // event is raised on each Update after the end until refreshing is cleared or the date moves.
    if (refreshing && RefreshRemainingTime(offerEndtime))
        onOfferTimedOut.Raise();
}

// Every card gives the whole row its pet's egg, so the row ends with the egg of the last card.
void UI_TLE_DynamicOfferDisplay::ShowEggsOf(const PetData& pet) {
    for (const auto& image : eggsImages) {
        image->Owner().SetActive(true);
        image->SetSprite(pet.EggIcon());
    }
}

}  // namespace Game
