#pragma once

#include "Base/Reflection/Type.h"

// Walks over described values.
namespace Base {

// Copies every described field, to any depth. References and authored listeners pass through `remap`.
void CopyDescribed(Place to, Place from, FunctionRef<Object*(Object*)> remap);

// The way to the first required reference that is empty ("pools[2].effect"), or nothing.
std::optional<std::string> FindUnbound(Place record);

}  // namespace Base
