#include "Game/UI/Widgets/TLECurrencyDisplay.h"

#include "Base/Text.h"
#include "Engine/UI/Label.h"
#include "Hollowpine/Extensions/StringExtensions.h"
#include "QZR/Localization/Localization.h"

namespace Game {

REGISTER(TLECurrencyDisplay)

void TLECurrencyDisplay::SetAmount(int amount) {
    currentAmount = amount;
    const std::string figure = Hollowpine::SpaceSeparate(std::to_string(amount));
    amountText->SetText(textKeyID.empty() ? figure
                                          : Base::Replace(QZR::Localization::Localize(textKeyID), "%amount%", figure));
}

}  // namespace Game
