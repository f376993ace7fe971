#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace Base {

// What a broken invariant throws: `throw RangeError("Slot {} is locked.", index)`. A lone text is taken as it stands.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
        : runtime_error(fmt::vformat(format, fmt::make_format_args(first, rest...))) {}
};

// The kinds that a caller can tell apart.
// clang-format off
struct ArgumentError : Error { using Error::Error; };
struct CastError : Error { using Error::Error; };
struct DivideByZeroError : Error { using Error::Error; };
struct FileError : Error { using Error::Error; };
struct FormatError : Error { using Error::Error; };
struct InvalidOperationError : Error { using Error::Error; };
struct NotSupportedError : Error { using Error::Error; };
struct NullError : Error { using Error::Error; };
struct OverflowError : Error { using Error::Error; };
struct RangeError : Error { using Error::Error; };
// clang-format on

}  // namespace Base
