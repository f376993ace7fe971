// The event's names in the texts of the screens that speak of it.
#include "Game/Events/TLEManager.h"

#include "Base/Text.h"
#include "Game/Events/TLEParametersData.h"
#include "QZR/Localization/Localization.h"

namespace Game {

namespace {

// A placeholder that is absent costs no look-up, so a text without it does not need the key to be known. The names are
// written as they stand inside a sentence ("Smash planets to gather pearls"); one that opens the text takes a capital.
std::string Fill(std::string text, std::string_view placeholder, const std::string& key) {
    if (text.find(placeholder) == std::string::npos)
        return text;
    const std::string name = QZR::Localization::Localize(key);
    const bool opens = text.starts_with(placeholder);
    text = Base::Replace(text, placeholder, name);
    return opens ? QZR::Localization::Capitalize(text) : text;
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
