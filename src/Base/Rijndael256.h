#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Base {

// Rijndael with a 256-bit block and a 256-bit key, chained (CBC) and padded (PKCS7): the cipher of the save files.
// It is not AES, whose block is 128 bits, and no library that we keep offers it. Its table look-ups depend on the key,
// so it is no choice for anything that must stay secret from the machine that it runs on.
class Rijndael256 {
public:
    static constexpr size_t kBlockSize = 32;  // also that of the key and of the vector

    explicit Rijndael256(std::string_view key);

    std::string Encrypt(std::string_view plainText, std::string_view vector) const;
    // Throws FormatError when the length or the padding is wrong, as a wrong key nearly always makes it.
    std::string Decrypt(std::string_view cipherText, std::string_view vector) const;

private:
    static constexpr size_t kColumns = 8;
    static constexpr size_t kRounds = 14;
    using Block = std::array<uint32_t, kColumns>;  // row 0 is a column's lowest byte

    Block EncryptBlock(Block state) const;
    Block DecryptBlock(Block state) const;

    std::array<Block, kRounds + 1> roundKeys;
};

}  // namespace Base
