/*
 * Turns the backend's JSON for three kinds of shop offer into content objects, and those into the
 * offer records. At startup each kind registers a factory under its type name. The factory reads
 * the fields and calls the constructor, which for the shop promotion and the family offer also
 * refuses a name that it cannot resolve. GetDataObject can therefore build its record from names
 * already checked.
 */
#include "Game/Shop/TimeLimitedOfferContents.h"

#include "Base/Errors.h"
#include "Base/Reflection/Json.h"
#include "Game/Shop/TimeLimitedOffers.h"

#include <nlohmann/json.hpp>

#include <array>

namespace Game::Backend {
namespace {

constexpr std::string_view kPhaseName = "Promo";

class PromoPhase : public ICustomTLEPhase {
public:
    explicit PromoPhase(int64_t seconds) : seconds(seconds) {}
    std::string GetPhaseName() const override { return std::string(kPhaseName); }
    int64_t GetDurationInSeconds() const override { return seconds; }

private:
    int64_t seconds;
};

// In the order of FamilyIndex.
constexpr std::array<std::pair<std::string_view, PetCategory>, kPetFamilyCount> kFamilies{{
    {"Dragon", PetCategory::Dragon},
    {"Drake", PetCategory::Drake},
    {"Blob", PetCategory::Blob},
    {"Phoenix", PetCategory::Phoenix},
    {"Wyvern", PetCategory::Wyvern},
    {"Kirin", PetCategory::Kirin},
    {"Drabbit", PetCategory::Drabbit},
    {"Sylvan", PetCategory::Sylvan},
    {"Leviathan", PetCategory::Leviathan},
}};

// Takes the exact name, case included, or the enum's value in plain decimal. The number is
// compared as text, so a padded one such as "07" matches nothing and throws.
PetCategory ParseFamily(std::string_view text) {
    for (const auto& [name, family] : kFamilies) {
        if (name == text || std::to_string(static_cast<int>(family)) == text)
            return family;
    }
    throw Base::FormatError("Unknown pet family '{}'.", text);
}

// The backend may name the shop's offer and the family by number.
nlohmann::json WithNamesAsText(nlohmann::json json) {
    // The fields are strings, so an integer has to become text before ReadJson: {"m_Family": 3}
    // turns into {"m_Family": "3"}. A key that is absent or already text is left alone, which lets
    // all three kinds share this step.
    for (const char* key : {"m_OfferName", "m_Family"}) {
        if (const auto found = json.find(key); found != json.end() && found->is_number_integer())
            *found = std::to_string(found->get<int>());
    }
    return json;
}

// A new kind needs a kTypeName, a GetFields and a constructor from its fields, and then a line in
// RegisterContents.
template <class Content>
void RegisterContent() {
    ContentTypes::Register(std::string(Content::kTypeName), [](const nlohmann::json& json) {
        // GetFields returns a const reference; stripping that gives the plain struct to fill. The
        // declval is never evaluated, so no Content is built here.
        typename std::remove_cvref_t<decltype(std::declval<Content>().GetFields())> fields;
        Base::ReadJson(Base::PlaceOfValue(fields), WithNamesAsText(json));
        return std::make_unique<Content>(std::move(fields));
    });
}

void RegisterContents() {
    RegisterContent<TimeLimitedOfferScriptable>();
    RegisterContent<ShopOfferPromotionScriptable>();
    RegisterContent<PetFamilyOfferScriptable>();
}
AT_STARTUP(RegisterContents());

}  // namespace

template <class Fields>
std::vector<std::unique_ptr<ICustomTLEPhase>> TimeLimitedOfferContent<Fields>::GetEventPhases() const {
    std::vector<std::unique_ptr<ICustomTLEPhase>> phases;
    phases.push_back(std::make_unique<PromoPhase>(fields.m_DurationInSeconds));
    return phases;
}

template <class Fields>
Base::DateTime TimeLimitedOfferContent<Fields>::GetTLEEndTime() const {
    // The one phase has the same length, so both end together: a start at 10:00 with 3600 seconds
    // ends at 11:00.
    return GetTLEStartTime().AddSeconds(static_cast<double>(fields.m_DurationInSeconds));
}

// The two bodies above are not in the header, so each Fields type must be instantiated here;
// without its line, the content class would fail to link.
template class TimeLimitedOfferContent<TimeLimitedOfferFields>;
template class TimeLimitedOfferContent<ShopOfferPromotionFields>;
template class TimeLimitedOfferContent<PetFamilyOfferFields>;

std::any TimeLimitedOfferScriptable::GetDataObject() const {
    // std::any gives back only the exact type put in, so the pointer is converted to
    // TimeLimitedOfferPtr first. A shared_ptr to the derived record would not be found by a cast
    // to TimeLimitedOfferPtr.
    return TimeLimitedOfferPtr(
        std::make_shared<SimpleTimeLimitedOffer>(fields.m_TLEId, fields.m_TLOName, GetTLEStartTime(), GetTLEEndTime()));
}

ShopOfferPromotionScriptable::ShopOfferPromotionScriptable(ShopOfferPromotionFields fields)
    : TimeLimitedOfferContent(std::move(fields), TLECategory::Promo) {
    // Reads this->fields because the parameter of the same name has been moved from. The check
    // lets GetDataObject dereference the parsed offer directly.
    if (!ParseOfferName(this->fields.m_OfferName))
        throw Base::FormatError("Unknown shop offer '{}'.", this->fields.m_OfferName);
}

std::any ShopOfferPromotionScriptable::GetDataObject() const {
    return TimeLimitedOfferPtr(std::make_shared<ShopPromotion>(fields.m_TLEId, fields.m_PromoName, GetTLEStartTime(),
                                                               GetTLEEndTime(), *ParseOfferName(fields.m_OfferName),
                                                               fields.m_PromoPrice, fields.m_PromoPercentageOffText));
}

PetFamilyOfferScriptable::PetFamilyOfferScriptable(PetFamilyOfferFields fields)
    : TimeLimitedOfferContent(std::move(fields), TLECategory::PFO) {
    // The result is dropped on purpose: the call makes an unknown family throw while the content
    // is being built, not later in GetDataObject.
    ParseFamily(this->fields.m_Family);
}

std::any PetFamilyOfferScriptable::GetDataObject() const {
    const FamilyPromotion::Prices prices{fields.m_CommonPrice, fields.m_RarePrice, fields.m_EpicPrice,
                                         fields.m_LegendaryPrice};
    return TimeLimitedOfferPtr(std::make_shared<FamilyPromotion>(
        fields.m_TLEId, fields.m_TLOName, GetTLEStartTime(), GetTLEEndTime(), ParseFamily(fields.m_Family), prices));
}

}  // namespace Game::Backend
