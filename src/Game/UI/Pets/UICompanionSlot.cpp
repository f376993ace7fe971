/*
 * Shows the state of a deck slot and colours its price by what the player can pay. SetStatus and,
 * while the slot is enabled, each change of the diamonds lead to CheckButton.
 */
#include "Game/UI/Pets/UICompanionSlot.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/UI/UIParameters.h"
#include "Hollowpine/Extensions/StringExtensions.h"

namespace Game {

REGISTER(UICompanionSlot)

void UICompanionSlot::OnEnable() {
    PlayerData::onDiamondsChanged.Add(this, &UICompanionSlot::CheckButton);
}

void UICompanionSlot::OnDisable() {
    PlayerData::onDiamondsChanged.RemoveAll(this);
}

// Changes the text but not its colour, which follows at the next CheckButton; so set the price
// before the status.
void UICompanionSlot::SetPrice(int value) {
    price = value;
    unlockPrice->SetText(Hollowpine::SpaceSeparate(std::to_string(price)));
}

void UICompanionSlot::SetStatus(Status value) {
    status = value;
    // At most one of the three is shown, and none for Assigned.
    notAssign->SetActive(status == Status::Unassigned);
    fullyLocked->SetActive(status == Status::FullLock);
    locked->SetActive(status == Status::Locked);
    CheckButton(PlayerData::Instance()->Diamonds());
}

void UICompanionSlot::CheckButton(int diamonds) {
    buttonImage->SetEnabled(status == Status::Locked);
    // Having exactly the price is enough: at a price of 100, 99 diamonds show red and 100 white.
    unlockPrice->SetColor(diamonds < price ? UIParameters::Instance()->textColorRed : Base::kWhite);
}

}  // namespace Game
