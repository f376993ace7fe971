#pragma once

#include "Base/TimeSpan.h"

#include <string>

namespace QZR::TimeSpanExtensions {

// "1h1m40s", "2m5s" or "42s", from the span rounded up to whole seconds: 119.5 s shows 2m0s.
std::string GetHMSString(Base::TimeSpan timeSpan);

}  // namespace QZR::TimeSpanExtensions
