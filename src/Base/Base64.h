#pragma once

#include <string>
#include <string_view>

// Bytes as text: the standard alphabet with padding (RFC 4648).
namespace Base::Base64 {

std::string Encode(std::string_view bytes);

// Passes over white space; anything else that is out of place throws FormatError.
std::string Decode(std::string_view text);

}  // namespace Base::Base64
