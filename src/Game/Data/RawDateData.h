#pragma once

#include "Base/DateTime.h"
#include "Base/Reflection/Describe.h"

namespace Game {

// A date as remote data writes it: {"date": [year, month, day]}.
struct RawDateData {
    static std::vector<int> FromDateTime(Base::DateTime dateTime);

    // Three numbers that name a day of the calendar.
    bool IsValidDate() const;
    // Midnight of that day; the present for a record that is not valid.
    Base::DateTime GetDateTimeValue() const;
    std::string ToString() const;

    std::vector<int> date;

    DESCRIBE_RECORD(RawDateData, date)
};

}  // namespace Game
