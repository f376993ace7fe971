#include "QZR/GameData/GameDataHashes.h"

#include "Base/Files.h"
#include "Base/Hashes.h"
#include "Base/Text.h"

namespace QZR::GameData {

std::string GetMD5Hash(std::string_view bytes) {
    return Base::Hashes::ToHex(Base::Hashes::Md5(bytes), Base::Hashes::LetterCase::Upper);
}

std::string GetHashVersion(const std::filesystem::path& path) {
    if (Base::Files::IsFolder(path))
        return GetMD5Hash(Base::Join(Base::Files::ListFiles(path), "", GetHashVersion));
    return Base::Files::Exists(path) ? GetMD5Hash(Base::Files::Read(path)) : "";
}

}  // namespace QZR::GameData
