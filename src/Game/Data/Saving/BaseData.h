#pragma once

#include "Base/Format.h"
#include "Base/Log.h"
#include "Base/Reflection/Enum.h"
#include "Base/Reflection/Json.h"
#include "Base/Text.h"
#include "Base/Variant.h"
#include "Game/Data/Saving/SaveRecords.h"

#include <algorithm>
#include <any>

// The text forms of the values in a save dictionary, and the way back. No reader throws: what is missing, unreadable
// or of the wrong kind gives the fallback.
namespace Game::BaseData {

// Stands for "never".
inline constexpr Base::DateTime dateTimeReset;

// Writing.

// Numbers, booleans, texts, records or enumerators (by name), joined by ",".
template <class Range>
std::string GetSerializedList(const Range& elements) {
    using Element = std::ranges::range_value_t<Range>;
    return Base::Join(elements, {&kElementSeparator, 1}, [](const Element& element) {
        if constexpr (std::is_enum_v<Element>)
            return Base::EnumName(element);
        else
            return Base::ToString(element);
    });
}

template <class Range>
std::string GetSerializedArray(const Range& elements) {
    return GetSerializedList(elements);
}

template <class T>
std::string GetJsonList(const std::vector<T>& list) {
    return Base::ToJson(list);
}

std::string SerializeCompanionsLoadouts(std::span<const CompanionsLoadout> loadouts);

// Reading a dictionary's value.

// Only a boolean counts, not the text "True".
bool TryCastBool(const Base::Variant& value, bool fallback = false);
// Takes any number that fits (rounded), decimal text and booleans. Null gives 0, not the fallback.
int TryCastInt32(const Base::Variant& value, int fallback = 0);
Base::BigInteger TryCastBigInt(const Base::Variant& value, const Base::BigInteger& fallback = 0);

// Reading a text.

int TryParseInt(std::string_view text, int fallback = 0);
bool TryParseBool(std::string_view text, bool fallback = false);
Base::BigInteger TryParseBigInt(std::string_view text, const Base::BigInteger& fallback = 0);
// Also takes the day-first forms that saves from other locales hold.
Base::DateTime TryParseSimpleDateTime(std::string_view text, Base::DateTime fallback = dateTimeReset);
Base::DateTime TryParseDateTime(std::string_view text);

// These give exactly `size` elements, however many the text holds.
std::vector<int> TryParseIntArray(std::string_view text, int size, int fallback = 0);
std::vector<bool> TryParseBoolArray(std::string_view text, int size, bool fallback = false);
// A missing pet has its index as its id.
std::vector<PetInfo> TryParsePetInfoArray(std::string_view text, int size);
std::vector<DailyDealInfo> TryParseDailyDealInfoArray(std::string_view text, int size);
std::vector<DailyMissionData> TryParseDailyMissionDataArray(std::string_view text, int size);
std::vector<CompanionsLoadout> TryParseCompanionsLoadoutArray(std::string_view text, int size);

// What `parse` makes of each piece, less those for which it gives an empty optional.
template <class Parse>
auto TryParseList(std::string_view text, Parse parse) {
    std::vector<typename std::invoke_result_t<Parse, std::string>::value_type> list;
    for (const std::string& piece : Base::Split(text, kElementSeparator)) {
        if (auto element = parse(piece))
            list.push_back(std::move(*element));
    }
    return list;
}

// The empty text is one record with an empty id.
std::vector<MailInfo> TryParseMailInfoList(std::string_view text);
std::vector<std::string> TryParseStringList(std::string_view text);
std::vector<int> TryParseIntList(std::string_view text);

// Text that is no such list is logged.
template <class T>
std::vector<T> TryParseJsonList(std::string_view text) {
    std::vector<T> list;
    if (!Base::Trim(text).empty())
        Base::Log::Guarded("Cannot read a saved list", [&] { list = Base::FromJson<std::vector<T>>(text); });
    return list;
}

// Reading an array that was handed over as it is, in place of its text. A short one is lengthened to `size` with
// `filler`, a long one is not cut, and anything else gives `size` blank elements.
template <class T>
std::vector<T> TryCastArray(const std::any& value, int size, const T& filler = {}) {
    const auto wanted = static_cast<size_t>(std::max(size, 0));
    const auto* given = std::any_cast<std::vector<T>>(&value);
    if (!given)
        return std::vector<T>(wanted);
    std::vector<T> array = *given;
    array.resize(std::max(wanted, array.size()), filler);
    return array;
}

std::vector<int> TryCastIntArray(const std::any& value, int size);
std::vector<bool> TryCastBoolArray(const std::any& value, int size);
std::vector<PetInfo> TryCastPetInfoArray(const std::any& value, int size);
std::vector<DailyDealInfo> TryCastDailyDealInfoArray(const std::any& value, int size);
std::vector<DailyMissionData> TryCastDailyMissionDataArray(const std::any& value, int size);
std::vector<CompanionsLoadout> TryCastCompanionsLoadoutArray(const std::any& value, int size);

}  // namespace Game::BaseData
