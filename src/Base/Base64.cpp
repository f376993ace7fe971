/*
 * Converts bytes to Base64 text and back. Both directions pass the bits through a 32-bit integer,
 * highest first: Encode takes three bytes at a time, while Decode takes one digit at a time and
 * gives out a byte whenever eight bits are waiting.
 */
#include "Base/Base64.h"

#include "Base/Errors.h"

#include <cstdint>

namespace Base::Base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kWhiteSpace = " \t\r\n";

}  // namespace

std::string Encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        uint32_t bits = 0;
        for (size_t i = 0; i < 3; ++i)
            bits = bits << 8 | (i < group.size() ? static_cast<uint8_t>(group[i]) : 0u);
        // A group of n bytes yields n + 1 digits, then padding: "A" is 0x41, so bits is 0x410000,
        // the first two digits are both 16, and the text is "QQ==".
        for (size_t i = 0; i < 4; ++i)
            text += i <= group.size() ? kAlphabet[bits >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

std::string Decode(std::string_view text) {
    std::string bytes;
    uint32_t bits = 0;
    int bitCount = 0;
    size_t digits = 0;
    size_t padding = 0;
    for (const char c : text) {
        if (kWhiteSpace.find(c) != std::string_view::npos)
            continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const size_t value = kAlphabet.find(c);
        if (value == std::string_view::npos || padding > 0)
            throw FormatError("The text holds a character that is not Base64.");
        ++digits;
        bits = bits << 6 | static_cast<uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            // Bits given out earlier still stand above these eight; the cast drops them.
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    // The limit on padding is needed as well: "A===" has four characters, but its single digit
    // cannot make a byte.
    if (padding > 2 || (digits + padding) % 4 != 0)
        throw FormatError("The Base64 text has the wrong length.");
    return bytes;
}

}  // namespace Base::Base64
