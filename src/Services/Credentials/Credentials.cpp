/*
 * Keeps named strings in a map in memory and mirrors them to two files in the data folder: a
 * random key and the values, a JSON object sealed under that key. The first call of any accessor
 * opens the store and loads both files. From then on reads are answered from the map, and each
 * real change seals and writes the whole map again. Errors while loading or writing go to the log
 * through Base::Log::Guarded. Shutdown drops the store without writing, as each change has had its
 * own write by then.
 */
#include "Services/Credentials/Credentials.h"

#include "Base/Errors.h"
#include "Base/Files.h"
#include "Base/Hashes.h"
#include "Base/Log.h"
#include "Base/Reflection/Describe.h"
#include "Base/Reflection/Json.h"
#include "Engine/Application.h"
#include "Engine/Runtime.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <map>

namespace Services::Credentials {
namespace {

using Base::Files::Path;

// The value file's layout rests on these sizes, so a change to one makes stored files unreadable.
// Twelve bytes is also the nonce length that OpenSSL assumes for GCM, which is why none is set on
// the context.
constexpr size_t kKeySize = 32;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// AES-256 in GCM, which also tells a damaged or foreign file from ours: nonce, cipher text, tag.
std::string Seal(std::string_view key, std::string_view plainText) {
    // Fresh for each call: the key stays the same from write to write, and GCM no longer protects
    // anything once a nonce repeats under one key.
    const std::string nonce = Base::Hashes::SecureRandom(kNonceSize);
    // Room for all three parts at once: a text of 10 bytes becomes 12 + 10 + 16 = 38.
    std::string sealed = nonce + std::string(plainText.size() + kTagSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data() + kNonceSize);
    const Context context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int length = 0;
    int last = 0;
    // GCM gives as many bytes as it takes, so the tag belongs right behind the plain text's
    // length. It can be fetched only after the final step.
    if (!context ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr,
                           reinterpret_cast<const unsigned char*>(key.data()),
                           reinterpret_cast<const unsigned char*>(nonce.data())) != 1 ||
        EVP_EncryptUpdate(context.get(), out, &length, reinterpret_cast<const unsigned char*>(plainText.data()),
                          static_cast<int>(plainText.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), out + length, &last) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, out + plainText.size()) != 1)
        throw Base::Error("The credentials cannot be enciphered.");
    return sealed;
}

// Gives nothing for a text that is too short, was altered, or was sealed under another key.
std::optional<std::string> Open(std::string_view key, std::string_view sealed) {
    // An empty text seals to exactly 28 bytes. With fewer, the subtraction below would wrap
    // around.
    if (sealed.size() < kNonceSize + kTagSize)
        return std::nullopt;
    const std::string_view nonce = sealed.substr(0, kNonceSize);
    const std::string_view cipherText = sealed.substr(kNonceSize, sealed.size() - kNonceSize - kTagSize);
    std::string tag(sealed.substr(sealed.size() - kTagSize));
    std::string plainText(cipherText.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(plainText.data());
    const Context context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int length = 0;
    int last = 0;
    // The tag has to be set before the final step, which compares it. Until that succeeds the
    // plain text is unproven, so it is handed out only when the whole chain held.
    const bool isOpen =
        context &&
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr,
                           reinterpret_cast<const unsigned char*>(key.data()),
                           reinterpret_cast<const unsigned char*>(nonce.data())) == 1 &&
        EVP_DecryptUpdate(context.get(), out, &length, reinterpret_cast<const unsigned char*>(cipherText.data()),
                          static_cast<int>(cipherText.size())) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1 &&
        EVP_DecryptFinal_ex(context.get(), out + length, &last) == 1;
    return isOpen ? std::optional(std::move(plainText)) : std::nullopt;
}

struct Store {
    Path folder;
    std::string key;
    std::map<std::string, std::string, std::less<>> values;

    Path KeyFile() const { return folder / "credentials.key"; }
    Path ValueFile() const { return folder / "credentials.dat"; }

    // The key is written once, with its generation; the values with theirs at every change. Either file of each pair
    // may be damaged, so the values are whole when one of the two keys opens them.
    void Load() {
        std::vector<std::string> keys;
        for (const Path& file : {KeyFile(), Base::Files::GenerationOf(KeyFile())}) {
            std::error_code error;
            // Passes over a key file that is missing or cut short; the overload with an error code
            // does not throw for it.
            if (!Base::Files::IsFolder(file) && std::filesystem::file_size(file, error) == kKeySize && !error)
                keys.push_back(Base::Files::Read(file));
        }
        nlohmann::json json;
        // Tells whether some key opens these bytes to a JSON object. It also leaves that object in
        // `json` and the key in `key`, which the code after the read relies on.
        const auto opens = [&](const std::string& sealed) {
            for (const std::string& candidate : keys) {
                json = Base::ParseJsonQuietly(Open(candidate, sealed).value_or("")).value;
                if (json.is_object()) {
                    key = candidate;
                    return true;
                }
            }
            return false;
        };
        const auto found = Base::Files::ReadWithGeneration(ValueFile(), "[Credentials] The stored credentials", opens);
        // With no key set, the next Write draws a new one, and the values start out empty.
        if (found.kept == Base::Files::Kept::Missing || found.kept == Base::Files::Kept::Damaged) {
            key.clear();
            return;
        }
        // A key file that is not the one that opened the values is put right from its generation.
        Base::Files::ReadWithGeneration(KeyFile(), "[Credentials] The key",
                                        [&](const std::string& bytes) { return bytes == key; });
        // An entry that is not a string is skipped, and so is gone from the file after the next
        // write.
        for (const auto& [name, value] : json.items()) {
            if (value.is_string())
                values[name] = value.get<std::string>();
        }
    }

    void Write() {
        // Within a first write the key goes before the values. In the other order, a run that
        // ended between the two would leave values that no key opens.
        if (key.size() != kKeySize) {
            key = Base::Hashes::SecureRandom(kKeySize);
            Base::Files::WriteWithGeneration(KeyFile(), key);
        }
        Base::Files::WriteWithGeneration(ValueFile(), Seal(key, nlohmann::json(values).dump()));
    }
};

std::optional<Store> store;

// The store exists before Load runs, so a load that fails leaves an empty store in use and is not
// tried again at each call.
Store& Opened() {
    if (!store) {
        store.emplace().folder = Engine::Application::DataFolder();
        Base::Log::Guarded("[Credentials] Cannot read the stored credentials", [] { store->Load(); });
    }
    return *store;
}

// When this fails, the map keeps the change for the rest of the run.
void Write() {
    Base::Log::Guarded("[Credentials] Cannot store the credentials", [] { Opened().Write(); });
}

void Close() {
    store.reset();
}

AT_STARTUP(Engine::Runtime::onShutdown.Add(&Close));

}  // namespace

std::string Get(std::string_view name) {
    const auto& values = Opened().values;
    const auto found = values.find(name);
    return found == values.end() ? "" : found->second;
}

// Tells a stored empty value from a missing one, which Get answers alike.
bool Has(std::string_view name) {
    return Opened().values.contains(name);
}

void Set(std::string_view name, std::string_view value) {
    auto& values = Opened().values;
    // An unchanged value costs no write, so callers may set the same one repeatedly.
    if (const auto found = values.find(name); found != values.end() && found->second == value)
        return;
    values.insert_or_assign(std::string(name), std::string(value));
    Write();
}

void Delete(std::string_view name) {
    auto& values = Opened().values;
    const auto found = values.find(name);
    if (found == values.end())
        return;
    values.erase(found);
    Write();
}

}  // namespace Services::Credentials
