/*
 * Converts between locale names, Language values and text-table codes. The code table is indexed
 * by the enumerator's number in both directions, so its order and length must change together with
 * the enum.
 */
#include "QZR/Localization/Language.h"

#include "Base/Text.h"
#include "Engine/Application.h"

#include <algorithm>

namespace QZR::LocalizationHelpers {
namespace {

// In the order of the enumerators.
// clang-format off
constexpr std::string_view kCodes[] = {
    "AF", "AR", "EU", "BY", "BG", "CA", "ZH", "CS", "DA", "NL",
    "EN", "ET", "FO", "FI", "FR", "DE", "EL", "IW", "HU", "IS",
    "ID", "IT", "JP", "KR", "LV", "LT", "NO", "PL", "PT", "RO",
    "RU", "SH", "SK", "SL", "ES", "SV", "TH", "TR", "UK", "VN",
    "CHS", "CHT",
};
// clang-format on
static_assert(std::size(kCodes) == static_cast<size_t>(Language::Unknown));

// The locales whose language is not simply its code.
constexpr std::pair<std::string_view, Language> kLocales[] = {
    {"be", Language::Belarusian},
    {"bs", Language::SerboCroatian},
    {"he", Language::Hebrew},
    {"hr", Language::SerboCroatian},
    {"ja", Language::Japanese},
    {"ko", Language::Korean},
    {"nb", Language::Norwegian},
    {"nn", Language::Norwegian},
    {"sr", Language::SerboCroatian},
    {"vi", Language::Vietnamese},
    {"zh_HK", Language::ChineseTraditional},
    {"zh_TW", Language::ChineseTraditional},
    {"zh", Language::ChineseSimplified},
};

}  // namespace

std::string_view ToIsoCode(Language language) {
    const auto index = static_cast<size_t>(language);
    // Unknown's number equals the table's size, so it falls outside and gives "EN".
    return index < std::size(kCodes) ? kCodes[index] : "EN";
}

Language FromLocale(std::string_view locale) {
    const std::string_view withCountry = locale.substr(0, locale.find_first_of(".@:"));
    const std::string_view alone = withCountry.substr(0, withCountry.find('_'));
    // The first match wins, so zh_TW and zh_HK must stand before the bare zh, which also matches
    // them through the part before the underscore.
    for (const auto& [name, language] : kLocales) {
        if (name == withCountry || name == alone)
            return language;
    }
    // "de_DE.UTF-8" is cut to "de_DE" and then "de"; "DE" stands at index 15, which is German. A
    // code that isn't found gives the end index, which is Unknown.
    return static_cast<Language>(std::ranges::find(kCodes, Base::ToUpperAscii(alone)) - std::begin(kCodes));
}

Language DeviceLanguage() {
    const std::string& locale = Engine::Application::Locale();
    return locale.empty() ? Language::Unknown : FromLocale(locale);
}

}  // namespace QZR::LocalizationHelpers
