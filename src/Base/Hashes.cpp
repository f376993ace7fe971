#include "Base/Hashes.h"

#include "Base/Errors.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Base::Hashes {
namespace {

unsigned char* Writable(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string Hash(const EVP_MD* algorithm, std::string_view bytes) {
    std::string digest(static_cast<size_t>(EVP_MD_get_size(algorithm)), '\0');
    if (EVP_Digest(bytes.data(), bytes.size(), Writable(digest), nullptr, algorithm, nullptr) != 1)
        throw Error("The {} digest is not available.", EVP_MD_get0_name(algorithm));
    return digest;
}

}  // namespace

std::string Md5(std::string_view bytes) {
    return Hash(EVP_md5(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Hash(EVP_sha256(), bytes);
}

std::string Pbkdf2(Digest digest, std::string_view password, std::string_view salt, int iterations, size_t size) {
    std::string key(size, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          iterations, digest == Digest::Sha1 ? EVP_sha1() : EVP_sha256(), static_cast<int>(size),
                          Writable(key)) != 1)
        throw Error("The key derivation failed.");
    return key;
}

std::string SecureRandom(size_t size) {
    std::string bytes(size, '\0');
    if (RAND_bytes(Writable(bytes), static_cast<int>(size)) != 1)
        throw Error("The system has no secure random bytes.");
    return bytes;
}

bool SecureEquals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string ToHex(std::string_view bytes, LetterCase letters) {
    const std::string_view digits = letters == LetterCase::Lower ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text += digits[byte / 16];
        text += digits[byte % 16];
    }
    return text;
}

}  // namespace Base::Hashes
