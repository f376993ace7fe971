#pragma once

#include "Base/FunctionRef.h"

#include <string>

namespace Engine {

// Replaces each `sign` that is followed by a name, or by a name in braces, with what `lookUp` gives.
// A doubled sign is the sign itself.
std::string Substitute(std::string_view text, char sign, Base::FunctionRef<std::string(std::string_view)> lookUp);

}  // namespace Engine
