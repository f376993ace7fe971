// The event's names in the texts of the screens that speak of it.
#include "Game/Events/TLEManager.h"

#include "Base/Text.h"
#include "Game/Events/TLEParametersData.h"
#include "QZR/Localization/Localization.h"

namespace Game {

namespace {

// A placeholder that is absent costs no look-up, so a text without it does not need the key to be known.
std::string Fill(std::string text, std::string_view placeholder, const std::string& key) {
    if (text.find(placeholder) != std::string::npos)
        text = Base::Replace(text, placeholder, QZR::Localization::Localize(key));
    return text;
}

}  // namespace

std::string TLEManager::FillTLENameString(std::string_view text) const {
    return Fill(std::string(text), "%tleName%", GetTLEParametersData().eventNameKey);
}

std::string TLEManager::FillTLECurrencyNameString(std::string_view text) const {
    const TLEParametersData& parameters = GetTLEParametersData();
    return Fill(Fill(std::string(text), "%tleCurrencyName%", parameters.currencyNameKey), "%tleCurrencyNamePlural%",
                parameters.currencyNamePluralKey);
}

std::string TLEManager::FillTLEFamilyNameString(std::string_view text) const {
    const TLEParametersData& parameters = GetTLEParametersData();
    return Fill(Fill(std::string(text), "%familyName%", parameters.unlockableFamilyNameKey), "%familyNamePlural%",
                parameters.unlockableFamilyNamePluralKey);
}

std::string TLEManager::FillTLETabNameString(std::string_view text) const {
    return Fill(std::string(text), "%tleTabName%", GetTLEParametersData().tabNameKey);
}

}  // namespace Game
