/*
 * Turns an amount into label text, with or without a localized sentence around it, and keeps the
 * amount so that later additions build on it.
 */
#include "Game/UI/Widgets/TLECurrencyDisplay.h"

#include "Base/Text.h"
#include "Engine/UI/Label.h"
#include "Game/Events/TLEManager.h"
#include "Hollowpine/Extensions/StringExtensions.h"
#include "QZR/Localization/Localization.h"

namespace Game {

REGISTER(TLECurrencyDisplay)

void TLECurrencyDisplay::SetAmount(int amount) {
    currentAmount = amount;
    const std::string figure = Hollowpine::SpaceSeparate(std::to_string(amount));
    if (textKeyID.empty()) {
        amountText->SetText(figure);
        return;
    }
    const std::string& key = amount == 1 && !textOneKeyID.empty() ? textOneKeyID : textKeyID;
    std::string text = Base::Replace(QZR::Localization::Localize(key), "%amount%", figure);
    // The figure is already in place here; without a manager the text is shown with no currency
    // name filled in.
    if (const auto events = TLEManager::Instance())
        text = events->FillTLECurrencyNameString(text);
    amountText->SetText(text);
}

}  // namespace Game
