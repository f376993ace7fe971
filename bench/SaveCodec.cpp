// Encoding a full profile should cost at most twice the key derivation that the format demands.
#include "Base/Hashes.h"
#include "Game/Data/Saving/EncryptExtension.h"
#include "Support/Game/LateProfile.h"

#include <benchmark/benchmark.h>

namespace {

namespace Codec = Game::EncryptExtension;

Base::VariantDictionary FullProfile() {
    return Testing::LateProfile(45, 28, 120);
}

// Gives the time to hold EncodeProfile against, so both should be read from the same run.
void DeriveKey(benchmark::State& state) {
    // Drawn before the loop, so that gathering entropy stays out of the timing and each pass
    // derives from the same salt.
    const std::string salt = Codec::Generate256BitsOfRandomEntropy();
    // The result is otherwise unused; DoNotOptimize keeps the compiler from dropping the work.
    for ([[maybe_unused]] auto step : state)
        benchmark::DoNotOptimize(Base::Hashes::Pbkdf2(Base::Hashes::Digest::Sha1, Codec::PassPhrase(), salt, 1000, 32));
}
BENCHMARK(DeriveKey);

void EncodeProfile(benchmark::State& state) {
    // Built once, untimed: the loop measures the encoding alone.
    const Base::VariantDictionary profile = FullProfile();
    for ([[maybe_unused]] auto step : state)
        benchmark::DoNotOptimize(Codec::BinaryCompressAndEncrypt(profile));
}
BENCHMARK(EncodeProfile);

void DecodeProfile(benchmark::State& state) {
    // The encoder makes the input, so a change of format reaches both sides together.
    const std::string text = Codec::BinaryCompressAndEncrypt(FullProfile());
    for ([[maybe_unused]] auto step : state)
        benchmark::DoNotOptimize(Codec::BinaryDecompressAndDecrypt(text));
}
BENCHMARK(DecodeProfile);

}  // namespace
