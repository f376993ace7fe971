#pragma once

#include <string>
#include <string_view>

// Deflated bytes in their two wrappings.
namespace Base::Compression {

enum class Format { Gzip, Zlib };  // RFC 1952, RFC 1950

inline constexpr size_t kDefaultLimit = size_t{16} << 20;

std::string Compress(Format format, std::string_view bytes);

// Reads one member and ignores what follows it. Throws FormatError when it is damaged, cut short, or holds more than
// `limit` bytes: a few kilobytes from outside can unfold into gigabytes.
std::string Decompress(Format format, std::string_view bytes, size_t limit = kDefaultLimit);

}  // namespace Base::Compression
