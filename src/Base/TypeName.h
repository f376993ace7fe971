#pragma once

#include <string>
#include <typeinfo>

namespace Base {

// With its namespaces, joined by dots: "Hollowpine.AudioManager". The game's own namespace is left out.
const std::string& FullTypeName(const std::type_info& type);
// The last part alone: "AudioManager".
std::string_view ShortTypeName(const std::type_info& type);

}  // namespace Base
