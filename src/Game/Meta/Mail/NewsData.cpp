/*
 * Reads a news item from JSON, and turns arrays of numbers into dates by way of RawDateData.
 */
#include "Game/Meta/Mail/NewsData.h"

#include "Base/Reflection/Json.h"
#include "Game/Data/RawDateData.h"

namespace Game {

NewsData NewsData::CreateFromJSON(std::string_view text) {
    return Base::FromJson<NewsData>(text);
}

Base::DateTime NewsData::GetDateTimeFromIntArray(const std::vector<int>& array) {
    return RawDateData{array}.GetDateTimeValue();
}

}  // namespace Game
