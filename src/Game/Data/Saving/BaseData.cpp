/*
 * Turns saved values into typed ones, either from text or from variants that already carry a type.
 * The text readers split on one shared separator and hand the pieces to an element parser: the
 * array forms return a requested number of elements, while the list forms take their length from
 * the text. Scalar readers give the caller's fallback when parsing fails, so a damaged field need
 * not stop a load.
 */
#include "Game/Data/Saving/BaseData.h"

#include "Base/Parse.h"

#include <cmath>

namespace Game::BaseData {
namespace {

// `parse` reads each piece, and `missing` makes the element of an index that the text does not reach.
template <class Parse, class Missing>
auto ParseArray(std::string_view text, int size, Parse parse, Missing missing) {
    const std::vector<std::string> pieces = Base::Split(text, kElementSeparator);
    std::vector<decltype(missing(0))> array;
    // The size decides, not the text: surplus pieces are ignored and absent ones come from
    // `missing`. "7,8" read with size 3 gives 7, 8 and missing(2).
    for (int i = 0; i < size; ++i)
        array.push_back(i < std::ssize(pieces) ? parse(pieces[static_cast<size_t>(i)]) : missing(i));
    return array;
}

// For where a missing piece reads as an empty one does.
template <class Parse>
auto ParseArray(std::string_view text, int size, Parse parse) {
    return ParseArray(text, size, parse, [&](int) { return parse(""); });
}

// "31/12/2026 23:59:59" or "31.12.2026 23:59:59" as "12/31/2026 23:59:59"; empty for any other text.
std::string SwapDayAndMonth(std::string_view text) {
    text = Base::Trim(text);
    const size_t first = text.find_first_of("/.-");
    // Looks for the same mark again, so "31/12.2026" doesn't qualify. The npos test keeps
    // text[first] from reading out of bounds when there is no mark at all.
    const size_t second = first == std::string_view::npos ? first : text.find(text[first], first + 1);
    if (second == std::string_view::npos)
        return {};
    return fmt::format("{}/{}/{}", text.substr(first + 1, second - first - 1), text.substr(0, first),
                       text.substr(second + 1));
}

}  // namespace

std::string SerializeCompanionsLoadouts(std::span<const CompanionsLoadout> loadouts) {
    return GetSerializedList(loadouts);
}

// Does no conversion: the number 1 or the text "True" gives the fallback.
bool TryCastBool(const Base::Variant& value, bool fallback) {
    return value.Is<bool>() ? value.Get<bool>() : fallback;
}

// Null gives 0, not the fallback. Bools become 1 or 0, text is parsed, and remaining kinds that
// aren't numbers give the fallback.
int TryCastInt32(const Base::Variant& value, int fallback) {
    if (value.IsNull())
        return 0;
    if (const auto* flag = value.TryGet<bool>())
        return *flag ? 1 : 0;
    if (const auto* text = value.TryGet<std::string>())
        return TryParseInt(*text, fallback);
    if (!value.IsNumber())
        return fallback;
    // Rounds instead of truncating; in the default rounding mode halves go to the even neighbour,
    // so 2.5 gives 2 and 3.5 gives 4.
    const double whole = std::nearbyint(value.ToDouble());
    // Must precede the cast, since converting a double outside int's range is undefined. NaN fails
    // both comparisons and so gives the fallback too.
    const bool fits = whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(whole) : fallback;
}

// Only a variant that holds a BigInteger is taken; one that holds a plain int gives the fallback.
Base::BigInteger TryCastBigInt(const Base::Variant& value, const Base::BigInteger& fallback) {
    return value.Is<Base::BigInteger>() ? value.Get<Base::BigInteger>() : fallback;
}

int TryParseInt(std::string_view text, int fallback) {
    return Base::TryParseInt(text).value_or(fallback);
}

bool TryParseBool(std::string_view text, bool fallback) {
    return Base::TryParseBool(text).value_or(fallback);
}

Base::BigInteger TryParseBigInt(std::string_view text, const Base::BigInteger& fallback) {
    return Base::BigInteger::TryParse(text).value_or(fallback);
}

Base::DateTime TryParseSimpleDateTime(std::string_view text, Base::DateTime fallback) {
    // No locale that writes dates with points puts the month first.
    const bool isDayFirst = text.substr(0, 3).find('.') != std::string_view::npos;
    // A point within the first three characters, as in "31.12.2026" or "1.2.2026", skips this
    // direct reading, because "01.02.2026" could otherwise pass with day and month exchanged.
    // "2026.12.31" has its first point later and is tried as it stands.
    if (const auto date = Base::DateTime::TryParse(text); date && !isDayFirst)
        return *date;
    // Reached by day-first texts and by those that the direct reading refused, such as
    // "31/12/2026" where the month is expected first.
    return Base::DateTime::TryParse(SwapDayAndMonth(text)).value_or(fallback);
}

Base::DateTime TryParseDateTime(std::string_view text) {
    return TryParseSimpleDateTime(text);
}

std::vector<int> TryParseIntArray(std::string_view text, int size, int fallback) {
    return ParseArray(text, size, [=](std::string_view piece) { return TryParseInt(piece, fallback); });
}

std::vector<bool> TryParseBoolArray(std::string_view text, int size, bool fallback) {
    return ParseArray(text, size, [=](std::string_view piece) { return TryParseBool(piece, fallback); });
}

std::vector<PetInfo> TryParsePetInfoArray(std::string_view text, int size) {
    // A pet beyond the end of the text gets its index as ID: two pieces read with size 4 add pets
    // 2 and 3.
    return ParseArray(text, size, PetInfo::Parse, [](int index) { return PetInfo{.ID = index}; });
}

std::vector<DailyDealInfo> TryParseDailyDealInfoArray(std::string_view text, int size) {
    return ParseArray(text, size, DailyDealInfo::Parse);
}

std::vector<DailyMissionData> TryParseDailyMissionDataArray(std::string_view text, int size) {
    return ParseArray(text, size, DailyMissionData::Parse);
}

std::vector<CompanionsLoadout> TryParseCompanionsLoadoutArray(std::string_view text, int size) {
    return ParseArray(text, size, CompanionsLoadout::Parse);
}

std::vector<MailInfo> TryParseMailInfoList(std::string_view text) {
    // The optional matches the kind of parser that TryParseIntList passes as well. It always holds
    // a value, so this parser never reports a piece as unreadable.
    return TryParseList(text, [](std::string_view piece) { return std::optional(MailInfo::Parse(piece)); });
}

std::vector<std::string> TryParseStringList(std::string_view text) {
    // Empty text means no elements; splitting it could yield one empty piece, which a caller would
    // take for an element.
    return text.empty() ? std::vector<std::string>() : Base::Split(text, kElementSeparator);
}

std::vector<int> TryParseIntList(std::string_view text) {
    return TryParseList(text, Base::TryParseInt);
}

std::vector<int> TryCastIntArray(const std::any& value, int size) {
    return TryCastArray<int>(value, size);
}

std::vector<bool> TryCastBoolArray(const std::any& value, int size) {
    return TryCastArray<bool>(value, size);
}

std::vector<PetInfo> TryCastPetInfoArray(const std::any& value, int size) {
    return TryCastArray<PetInfo>(value, size);
}

std::vector<DailyDealInfo> TryCastDailyDealInfoArray(const std::any& value, int size) {
    return TryCastArray<DailyDealInfo>(value, size);
}

std::vector<DailyMissionData> TryCastDailyMissionDataArray(const std::any& value, int size) {
    // Passes an element with ID -1 explicitly, where the other array casts name only the type.
    return TryCastArray(value, size, DailyMissionData{.ID = -1});
}

std::vector<CompanionsLoadout> TryCastCompanionsLoadoutArray(const std::any& value, int size) {
    return TryCastArray<CompanionsLoadout>(value, size);
}

}  // namespace Game::BaseData
