#pragma once

#include "Hollowpine/Extensions/ListExtensions.h"

// Repeated items of a list, blanked or removed in place; the first of each value stays, and so does every empty
// item. These are the toolkit's.
namespace QZR::ListExtensions {

using Hollowpine::EmptyDuplicates;
using Hollowpine::RemoveDuplicates;

}  // namespace QZR::ListExtensions
