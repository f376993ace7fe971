#pragma once

#include "Base/BigInteger.h"
#include "Base/DateTime.h"

#include <vector>

namespace Formulon {

enum class MidpointRounding { ToEven, AwayFromZero };

// The settings that an expression hands to every operator and function. The built-in ones read none of them.
struct ExpressionContext {
    Base::BigInteger Scale = 6;
    MidpointRounding Rd = MidpointRounding::ToEven;
    Base::DateTime DateSystem{1899, 12, 30};
    std::string DateFormat = "yyyy-MM-dd";
    std::string DatetimeFormat = "yyyy-MM-dd HH:mm";
    std::string TimeFormat = "hh\\:mm";
    std::vector<int> Weekends;
    std::vector<Base::DateTime> Holidays;
};

}  // namespace Formulon
