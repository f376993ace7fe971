#pragma once

#include "Base/Variant.h"

#include <optional>

// The binary object format MS-NRBF, for the one type that save files hold: a dictionary from texts to values that are
// null, a text, a 32-bit integer or a boolean.
namespace Base::Nrbf {

// Throws NotSupportedError for a value of another kind, and for more than Read would accept.
std::string Write(const VariantDictionary& dictionary);

// Gives nothing when the stream holds an object of another type, and throws FormatError when it is damaged.
// No length or count in the stream makes it allocate more than a few megabytes.
std::optional<VariantDictionary> Read(std::string_view stream);

// The same for a stream that holds one text.
std::string WriteText(std::string_view text);
std::optional<std::string> ReadText(std::string_view stream);

// Both far beyond any real save.
inline constexpr size_t kMaxStreamSize = size_t{8} << 20;
inline constexpr size_t kMaxEntries = 20'000;

}  // namespace Base::Nrbf
