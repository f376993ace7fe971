/*
 * Pairs a plain struct of backend fields with a content class for each kind of offer. The shared
 * template answers for the id, category, start, phases and required version, reading the fields by
 * member name, so each struct must have m_TLEId, m_RequiredMinVersion, m_StartTime and
 * m_DurationInSeconds. The derived classes add the name and the data object.
 */
#pragma once

#include "Base/Reflection/Describe.h"
#include "Game/Events/Backend/BackendContent.h"
#include "Game/Events/Backend/ICustomTLEContent.h"

// The shop's three kinds of backend content. Each is one phase named "Promo", and its data object is the offer's
// record (a Game::TimeLimitedOfferPtr).
namespace Game::Backend {

// The member names serve as the JSON keys too, so renaming one changes what the backend has to
// send.
struct TimeLimitedOfferFields {
    std::string m_TLEId;
    std::string m_TLOName;
    std::string m_RequiredMinVersion;
    std::string m_StartTime;
    // Counted from m_StartTime; 86400 makes the offer last one day.
    int64_t m_DurationInSeconds = 0;

    DESCRIBE_RECORD(TimeLimitedOfferFields, m_TLEId, m_TLOName, m_RequiredMinVersion, m_StartTime, m_DurationInSeconds)
};

struct ShopOfferPromotionFields {
    std::string m_TLEId;
    // Stands where the other two kinds have m_TLOName, which is why GetTLEName is left to the
    // derived classes.
    std::string m_PromoName;
    std::string m_RequiredMinVersion;
    std::string m_StartTime;
    int64_t m_DurationInSeconds = 0;
    std::string m_OfferName;  // the shop's offer, by its name (DiamondsToEggs002) or its number
    int m_PromoPrice = 0;
    // Passed on as it comes; it is not worked out from m_PromoPrice, so the backend has to keep
    // the two in agreement.
    std::string m_PromoPercentageOffText;

    DESCRIBE_RECORD(ShopOfferPromotionFields, m_TLEId, m_PromoName, m_RequiredMinVersion, m_StartTime,
                    m_DurationInSeconds, m_OfferName, m_PromoPrice, m_PromoPercentageOffText)
};

struct PetFamilyOfferFields {
    std::string m_TLEId;
    std::string m_TLOName;
    std::string m_RequiredMinVersion;
    std::string m_StartTime;
    int64_t m_DurationInSeconds = 0;
    // One price for each rarity. GetDataObject hands them on by position, from common to
    // legendary, and as all four are int a swapped pair would still compile.
    int m_CommonPrice = 0;
    int m_RarePrice = 0;
    int m_EpicPrice = 0;
    int m_LegendaryPrice = 0;
    // May also hold the family's number as text.
    std::string m_Family;  // Dragon, Drake ...

    DESCRIBE_RECORD(PetFamilyOfferFields, m_TLEId, m_TLOName, m_RequiredMinVersion, m_StartTime, m_DurationInSeconds,
                    m_CommonPrice, m_RarePrice, m_EpicPrice, m_LegendaryPrice, m_Family)
};

// What the three have in common: the window and its one phase.
template <class Fields>
class TimeLimitedOfferContent : public ContentObject, public ICustomTLEContent {
public:
    // The category is not part of the JSON; each derived class passes its own fixed one.
    TimeLimitedOfferContent(Fields fields, TLECategory category) : fields(std::move(fields)), category(category) {}

    std::string GetTLEId() const override { return fields.m_TLEId; }
    TLECategory GetTLECategory() const override { return category; }
    // The start is kept as text and parsed anew on each call, GetTLEEndTime included.
    Base::DateTime GetTLEStartTime() const override { return ParseContentStartTime(fields.m_StartTime); }
    std::vector<std::unique_ptr<ICustomTLEPhase>> GetEventPhases() const override;
    std::string GetRequiredMinVersion() const override { return fields.m_RequiredMinVersion; }
    Base::DateTime GetTLEEndTime() const;
    const Fields& GetFields() const { return fields; }

protected:
    Fields fields;
    TLECategory category;
};

class TimeLimitedOfferScriptable : public TimeLimitedOfferContent<TimeLimitedOfferFields> {
public:
    // The key of the factory registered at startup; content is matched to this class by it, so it
    // must stay equal to the type name used in the data.
    static constexpr std::string_view kTypeName = "TimeLimitedOffer";
    explicit TimeLimitedOfferScriptable(TimeLimitedOfferFields fields)
        : TimeLimitedOfferContent(std::move(fields), TLECategory::TLO) {}
    std::string GetTLEName() const override { return fields.m_TLOName; }
    std::any GetDataObject() const override;
};

// Throws FormatError for a shop offer that does not exist.
class ShopOfferPromotionScriptable : public TimeLimitedOfferContent<ShopOfferPromotionFields> {
public:
    static constexpr std::string_view kTypeName = "ShopOfferPromotion";
    explicit ShopOfferPromotionScriptable(ShopOfferPromotionFields fields);
    std::string GetTLEName() const override { return fields.m_PromoName; }
    std::any GetDataObject() const override;
};

// Throws FormatError for a family that does not exist.
class PetFamilyOfferScriptable : public TimeLimitedOfferContent<PetFamilyOfferFields> {
public:
    static constexpr std::string_view kTypeName = "PetFamilyOffer";
    explicit PetFamilyOfferScriptable(PetFamilyOfferFields fields);
    std::string GetTLEName() const override { return fields.m_TLOName; }
    std::any GetDataObject() const override;
};

}  // namespace Game::Backend
