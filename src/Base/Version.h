#pragma once

#include <string>
#include <string_view>

namespace Base {

// The application's version, such as "1.8.0".
std::string_view Version();
// What a program's --version prints, in the form of GNU's tools: "orbix (Orbix) 1.8.0", the copyright and the licence.
std::string VersionNotice(std::string_view program);

}  // namespace Base
