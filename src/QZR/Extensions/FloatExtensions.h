#pragma once

#include "Hollowpine/Extensions/NumberExtensions.h"

// Mind the names, as in the toolkit's, which these are: Min(value, min) gives the larger of the two, and
// Max(value, max) the smaller. RoundValue takes a tie to the even multiple.
namespace QZR::FloatExtensions {

using Hollowpine::Max;
using Hollowpine::Min;
using Hollowpine::RoundValue;

}  // namespace QZR::FloatExtensions
