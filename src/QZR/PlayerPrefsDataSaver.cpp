/*
 * Moves byte streams in and out of the preferences as Base64 text, with optional zlib compression.
 */
#include "QZR/PlayerPrefsDataSaver.h"

#include "Base/Base64.h"
#include "Base/Compression.h"
#include "Engine/Storage/Preferences.h"

namespace QZR::PlayerPrefsDataSaver::Save::Detail {

using Base::Compression::Format;

size_t Store(std::string_view key, std::string_view stream, Packing packing) {
    const std::string bytes =
        packing == Packing::Zip ? Base::Compression::Compress(Format::Zlib, stream) : std::string(stream);
    Engine::Preferences::SetString(key, Base::Base64::Encode(bytes));
    // Counted before Base64: 300 bytes returned means 400 characters stored.
    return bytes.size();
}

std::optional<std::string> Fetch(std::string_view key, Packing packing) {
    if (!Engine::Preferences::HasKey(key))
        return std::nullopt;
    // The packing is not recorded with the value, so it must be the one given to Store.
    const std::string bytes = Base::Base64::Decode(Engine::Preferences::GetString(key));
    return packing == Packing::Zip ? Base::Compression::Decompress(Format::Zlib, bytes) : bytes;
}

}  // namespace QZR::PlayerPrefsDataSaver::Save::Detail
