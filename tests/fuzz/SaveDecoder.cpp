// The decoder of save files. The first byte picks the layer that the rest enters at, since random bytes would never
// get through the cipher and the checksums on their own.
#include "Base/Nrbf.h"
#include "Base/Rijndael256.h"
#include "Game/Data/Saving/EncryptExtension.h"

namespace {

namespace Codec = Game::EncryptExtension;

// Makes the input an edit of a good stream, so that no corpus is needed to reach past the long type names.
std::string OverAGoodStream(std::string_view edit) {
    static const std::string good = Base::Nrbf::Write({{"a", "text"}, {"b", 1}, {"c", true}, {"d", nullptr}});
    std::string stream = good;
    for (; edit.size() >= 3; edit.remove_prefix(3)) {
        const size_t at = static_cast<uint8_t>(edit[0]) * size_t{256} + static_cast<uint8_t>(edit[1]);
        stream[at % stream.size()] = edit[2];
    }
    return stream;
}

std::optional<Base::VariantDictionary> Decode(uint8_t layer, std::string_view bytes) {
    static const std::string key(Base::Rijndael256::kBlockSize, 'k');
    switch (layer) {
    case 0: return Codec::BinaryDecompressAndDecrypt(bytes);
    case 1: return Codec::BinaryDecompressAndDecrypt(Codec::Encrypt(bytes));
    case 2: return Codec::DeSerialize(Base::Rijndael256(key).Decrypt(bytes, key));
    case 3: return Codec::DeSerialize(bytes);
    default: return layer % 2 == 0 ? Base::Nrbf::Read(bytes) : Base::Nrbf::Read(OverAGoodStream(bytes));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    std::optional<Base::VariantDictionary> dictionary;
    try {
        dictionary = Decode(data[0], {reinterpret_cast<const char*>(data) + 1, size - 1});
    } catch (const Base::FormatError&) {
        return 0;
    }
    if (dictionary && Base::Nrbf::Read(Base::Nrbf::Write(*dictionary)) != dictionary)
        std::abort();
    return 0;
}
