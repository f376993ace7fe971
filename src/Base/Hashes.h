#pragma once

#include <string>
#include <string_view>

// Digests, derived keys and unguessable bytes. All give raw bytes; ToHex makes them readable.
namespace Base::Hashes {

enum class Digest { Sha1, Sha256 };
enum class LetterCase { Lower, Upper };

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string Pbkdf2(Digest digest, std::string_view password, std::string_view salt, int iterations, size_t size);

// From the system's source, so no seed repeats them: for salts and tokens, never for play.
std::string SecureRandom(size_t size);

// Compares secrets in a time that does not tell where they differ.
bool SecureEquals(std::string_view a, std::string_view b);

std::string ToHex(std::string_view bytes, LetterCase letters = LetterCase::Lower);

}  // namespace Base::Hashes
