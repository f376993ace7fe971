/*
 * Converts between a calendar date and its list of year, month and day, with validation and
 * reading sharing one conversion so that they agree on what counts as a date.
 */
#include "Game/Data/RawDateData.h"

#include "Base/Errors.h"
#include "Engine/Time.h"

namespace Game {
namespace {

std::optional<Base::DateTime> ToDateTime(const std::vector<int>& date) {
    if (date.size() != 3)
        return std::nullopt;
    // The constructor does the calendar check: {2026, 2, 30} has three numbers but names no day,
    // so it gives nullopt.
    try {
        return Base::DateTime(date[0], date[1], date[2]);
    } catch (const Base::RangeError&) {
        return std::nullopt;
    }
}

}  // namespace

std::vector<int> RawDateData::FromDateTime(Base::DateTime dateTime) {
    return {dateTime.Year(), dateTime.Month(), dateTime.Day()};
}

bool RawDateData::IsValidDate() const {
    return ToDateTime(date).has_value();
}

Base::DateTime RawDateData::GetDateTimeValue() const {
    return ToDateTime(date).value_or(Engine::Time::Now());
}

std::string RawDateData::ToString() const {
    std::string text = fmt::format("date : {}", date.size());
    for (size_t i = 0; i < date.size(); ++i)
        text += fmt::format("date[{}] = {}", i, date[i]);
    return text;
}

}  // namespace Game
