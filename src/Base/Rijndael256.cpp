/*
 * Encrypts and decrypts text in 32-byte blocks, each held as eight column words. The substitution
 * tables are computed at compile time from arithmetic in GF(2^8). The constructor expands the key
 * into fifteen round keys, which EncryptBlock uses from first to last and DecryptBlock from last
 * to first. Encrypt and Decrypt add the chaining and the padding, and need the same key and vector
 * to undo each other.
 */
#include "Base/Rijndael256.h"

#include "Base/Errors.h"

#include <bit>
#include <cstring>

namespace Base {
namespace {

static_assert(std::endian::native == std::endian::little, "Blocks are copied to and from bytes as they lie.");

using Block = std::array<uint32_t, 8>;
using Substitution = std::array<uint8_t, 256>;
using RowShifts = std::array<size_t, 4>;

// Multiplies each of the four bytes by x in GF(2^8).
constexpr uint32_t Double(uint32_t bytes) {
    // The first mask drops each top bit, so that none is shifted into the next byte. Where a top
    // bit was set, the product folds it back as 0x1b: 0x80 becomes 0x1b.
    return (bytes & 0x7f7f7f7f) << 1 ^ (bytes >> 7 & 0x01010101) * 0x1b;
}

// Each byte's inverse in the field, put through the cipher's affine map.
constexpr Substitution kSubstitution = [] {
    std::array<uint8_t, 255> powersOfThree{1};
    // Times three is the value plus its double: 1, 3, 5 and so on. The 255 powers meet every byte
    // but 0 exactly once.
    for (size_t i = 1; i < powersOfThree.size(); ++i)
        powersOfThree[i] = static_cast<uint8_t>(powersOfThree[i - 1] ^ Double(powersOfThree[i - 1]));

    // Zero has no inverse and appears among no powers, so its entry is set here.
    Substitution table{0x63};
    for (size_t i = 0; i < powersOfThree.size(); ++i) {
        // The inverse of 3^i is 3^(255 - i); the remainder turns 255 into 0 for i = 0, since 1 is
        // its own inverse.
        const uint8_t inverse = powersOfThree[(255 - i) % 255];
        uint8_t mapped = 0x63;
        // Adds the inverse turned left by 0 to 4 bits. For 1 that is 0x1f, and with 0x63 the entry
        // is 0x7c.
        for (int turn = 0; turn <= 4; ++turn)
            mapped ^= std::rotl(inverse, turn);
        table[powersOfThree[i]] = mapped;
    }
    return table;
}();

constexpr Substitution kInverseSubstitution = [] {
    Substitution table{};
    for (size_t i = 0; i < table.size(); ++i)
        table[kSubstitution[i]] = static_cast<uint8_t>(i);
    return table;
}();

constexpr RowShifts kShifts{0, 1, 3, 4};
// Each pair of shifts adds up to 0 or 8 columns, so that the second brings every row back.
constexpr RowShifts kInverseShifts{0, 7, 5, 4};

uint32_t SubstituteRow(uint32_t column, size_t row, const Substitution& table) {
    return uint32_t{table[column >> 8 * row & 0xff]} << 8 * row;
}

uint32_t SubstituteColumn(uint32_t column) {
    uint32_t result = 0;
    for (size_t row = 0; row < 4; ++row)
        result |= SubstituteRow(column, row, kSubstitution);
    return result;
}

// Reads from the old state and writes to a new one, since a column draws on up to four others:
// with kShifts, row 1 of column 7 comes from column 0. Substituting and shifting can be done in
// either order, so this also serves decryption.
Block SubstituteAndShift(const Block& state, const Substitution& table, const RowShifts& shifts) {
    Block result{};
    for (size_t column = 0; column < state.size(); ++column) {
        for (size_t row = 0; row < shifts.size(); ++row)
            result[column] |= SubstituteRow(state[(column + shifts[row]) % state.size()], row, table);
    }
    return result;
}

Block MixColumns(Block state) {
    for (uint32_t& column : state) {
        // Turning by 8 bits brings the next row down, so each byte becomes 2a + 3b + c + d of
        // itself and the three rows after it, cyclically.
        const uint32_t next = std::rotr(column, 8);
        column = Double(column ^ next) ^ next ^ std::rotr(column, 16) ^ std::rotr(column, 24);
    }
    return state;
}

// The inverse matrix is the forward one times the circulant (5, 0, 4, 0).
Block UnmixColumns(Block state) {
    // Doubling twice gives 4(a + c), and adding the column itself gives 5a + 4c, as the circulant
    // asks.
    for (uint32_t& column : state)
        column ^= Double(Double(column ^ std::rotr(column, 16)));
    return MixColumns(state);
}

Block Xor(Block a, const Block& b) {
    for (size_t i = 0; i < a.size(); ++i)
        a[i] ^= b[i];
    return a;
}

Block ToBlock(std::string_view bytes) {
    if (bytes.size() != sizeof(Block))
        throw ArgumentError("A key or a vector has {} bytes, not {}.", sizeof(Block), bytes.size());
    Block block;
    std::memcpy(block.data(), bytes.data(), sizeof(Block));
    return block;
}

void Append(std::string& bytes, const Block& block) {
    bytes.append(reinterpret_cast<const char*>(block.data()), sizeof(Block));
}

}  // namespace

Rijndael256::Rijndael256(std::string_view key) : roundKeys{ToBlock(key)} {
    uint32_t roundConstant = 1;
    for (size_t round = 1; round <= kRounds; ++round) {
        const Block& previous = roundKeys[round - 1];
        // The last column is turned by one row and substituted; the round constant touches only
        // row 0, the lowest byte.
        uint32_t word = SubstituteColumn(std::rotr(previous.back(), 8)) ^ roundConstant;
        for (size_t column = 0; column < kColumns; ++column) {
            // The word runs on from column to column, each adding the same column of the previous
            // key. Halfway, at column 4, it is substituted once more.
            word = previous[column] ^ (column == kColumns / 2 ? SubstituteColumn(word) : word);
            roundKeys[round][column] = word;
        }
        // Doubling in the field keeps the constant within a byte: after 0x80 in round 8 comes 0x1b
        // in round 9.
        roundConstant = Double(roundConstant);
    }
}

std::string Rijndael256::Encrypt(std::string_view plainText, std::string_view vector) const {
    // Between 1 and 32, never 0: 5 bytes get 27 more, and a text of exactly 32 gets a whole block,
    // so that Decrypt always has padding to remove.
    const size_t padding = kBlockSize - plainText.size() % kBlockSize;
    const std::string padded = std::string(plainText).append(padding, static_cast<char>(padding));

    std::string cipherText;
    Block chain = ToBlock(vector);
    for (std::string_view rest = padded; !rest.empty(); rest.remove_prefix(kBlockSize)) {
        chain = EncryptBlock(Xor(chain, ToBlock(rest.substr(0, kBlockSize))));
        Append(cipherText, chain);
    }
    return cipherText;
}

std::string Rijndael256::Decrypt(std::string_view cipherText, std::string_view vector) const {
    // Empty input is refused too, because the padding is read from the last byte.
    if (cipherText.empty() || cipherText.size() % kBlockSize != 0)
        throw FormatError("The cipher text is not a whole number of blocks.");

    std::string plainText;
    Block chain = ToBlock(vector);
    for (; !cipherText.empty(); cipherText.remove_prefix(kBlockSize)) {
        const Block block = ToBlock(cipherText.substr(0, kBlockSize));
        Append(plainText, Xor(chain, DecryptBlock(block)));
        // The next block is chained to the cipher text, not to the plain text just recovered.
        chain = block;
    }

    const size_t padding = static_cast<uint8_t>(plainText.back());
    // The range is tested first, so the comparison covers at most one block, and every padding
    // byte must hold the count.
    if (padding == 0 || padding > kBlockSize || !plainText.ends_with(std::string(padding, plainText.back())))
        throw FormatError("The padding is wrong: the data is damaged, or has another key.");
    plainText.resize(plainText.size() - padding);
    return plainText;
}

Rijndael256::Block Rijndael256::EncryptBlock(Block state) const {
    state = Xor(state, roundKeys.front());
    for (size_t round = 1; round < kRounds; ++round)
        state = Xor(MixColumns(SubstituteAndShift(state, kSubstitution, kShifts)), roundKeys[round]);
    // The last round leaves out the column mixing, which is why DecryptBlock starts without
    // unmixing.
    return Xor(SubstituteAndShift(state, kSubstitution, kShifts), roundKeys.back());
}

Rijndael256::Block Rijndael256::DecryptBlock(Block state) const {
    state = SubstituteAndShift(Xor(state, roundKeys.back()), kInverseSubstitution, kInverseShifts);
    for (size_t round = kRounds - 1; round > 0; --round)
        state = SubstituteAndShift(UnmixColumns(Xor(state, roundKeys[round])), kInverseSubstitution, kInverseShifts);
    return Xor(state, roundKeys.front());
}

}  // namespace Base
