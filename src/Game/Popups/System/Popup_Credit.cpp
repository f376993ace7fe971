/*
 * Builds the credits when the popup is created: a row is made from the template for each section,
 * filled, and laid out with the others.
 */
#include "Game/Popups/System/Popup_Credit.h"

#include "Engine/Assets/Template.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Popups/System/CreditTitleAndName.h"
#include "QZR/Localization/Localization.h"

namespace Game {

REGISTER(Popup_Credit)

void Popup_Credit::OnCreate() {
    Popup::OnCreate();
    for (const CreditTileAndNameString& section : allCreditTileAndNames) {
        auto& row = titleAndNameObject->Instantiate<CreditTitleAndName>(titleAndNameScrollContent->Owner());
        // Compares addresses, so an earlier section with an equal title still keeps its own.
        const bool isLast = &section == &allCreditTileAndNames.back();
        row.SetTitle(isLast ? QZR::Localization::Localize(lastTextCreditID) : section.tite);
        row.ActivateNames(static_cast<int>(section.names.size()));
        row.SetNames(section.names);
    }
    // The scroll position is relative to the content's size, which the new rows have just changed.
    Engine::Layout::RebuildNow(*titleAndNameScrollContent);
    titleAndNameScrollRect->SetVerticalNormalizedPosition(0);
}

}  // namespace Game
