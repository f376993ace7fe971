#pragma once

#include <string_view>

namespace Base {

// The application's version, such as "1.8.0".
std::string_view Version();

}  // namespace Base
