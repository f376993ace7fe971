#pragma once

#include <cstdint>
#include <string_view>

// The codes and names of the format, for its reader and its writer.
namespace Base::Nrbf {

enum class Record : uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClass = 4,
    LibraryClass = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
};

enum class MemberType : uint8_t { Primitive = 0, String = 1, Object = 2, SystemClass = 3, LibraryClass = 4 };
enum class Primitive : uint8_t { Boolean = 1, Int32 = 8 };
enum class ArrayShape : uint8_t { Single = 0 };

inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;

inline constexpr std::string_view kDictionaryClass = "System.Collections.Generic.Dictionary`2";
inline constexpr std::string_view kTextClass = "System.String";
inline constexpr std::string_view kObjectClass = "System.Object";

}  // namespace Base::Nrbf
