#pragma once

#include "Base/Nrbf.h"

// Whole objects in the preference store: serialised, compressed (the Zip pair) and written as Base64. An object is a
// text or a VariantDictionary. Reading gives nothing for a missing key or another kind of object, and throws
// FormatError for a damaged value.
namespace QZR::PlayerPrefsDataSaver::Save {

namespace Detail {

enum class Packing { Plain, Zip };

size_t Store(std::string_view key, std::string_view stream, Packing packing);
std::optional<std::string> Fetch(std::string_view key, Packing packing);

inline std::string Serialize(std::string_view text) {
    return Base::Nrbf::WriteText(text);
}

inline std::string Serialize(const Base::VariantDictionary& dictionary) {
    return Base::Nrbf::Write(dictionary);
}

template <class T>
std::optional<T> Deserialize(const std::optional<std::string>& stream) {
    if (!stream)
        return std::nullopt;
    if constexpr (std::is_same_v<T, std::string>)
        return Base::Nrbf::ReadText(*stream);
    else
        return Base::Nrbf::Read(*stream);
}

}  // namespace Detail

// Returns how many bytes it was compressed to.
template <class T>
size_t ZipSaveData(std::string_view key, const T& value) {
    return Detail::Store(key, Detail::Serialize(value), Detail::Packing::Zip);
}

template <class T>
std::optional<T> ZipGetData(std::string_view key) {
    return Detail::Deserialize<T>(Detail::Fetch(key, Detail::Packing::Zip));
}

template <class T>
void SaveData(std::string_view key, const T& value) {
    Detail::Store(key, Detail::Serialize(value), Detail::Packing::Plain);
}

template <class T>
std::optional<T> GetData(std::string_view key) {
    return Detail::Deserialize<T>(Detail::Fetch(key, Detail::Packing::Plain));
}

}  // namespace QZR::PlayerPrefsDataSaver::Save
