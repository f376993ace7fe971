// Encoding a full profile should cost at most twice the key derivation that the format demands.
#include "Base/Hashes.h"
#include "Game/Data/Saving/BaseData.h"
#include "Game/Data/Saving/EncryptExtension.h"

#include <benchmark/benchmark.h>

namespace {

namespace Codec = Game::EncryptExtension;

// The size and the make-up of a late game's profile.
Base::VariantDictionary FullProfile() {
    Base::VariantDictionary profile;
    std::vector<Game::BaseData::PetInfo> pets;
    for (int id = 0; id < 45; ++id)
        pets.push_back({id, id * 7 % 50, id * 131 % 900, true, true});
    profile.Add("petInfos", Game::BaseData::GetSerializedArray(pets));
    profile.Add("metagoalRewardsClaimed", Game::BaseData::GetSerializedArray(std::vector(120, true)));
    for (const char* amount : {"gold", "shards", "tesseracts", "lifetimeTesseracts"})
        profile.Add(amount, Base::BigInteger::Pow(7, 100 + 20 * static_cast<int>(profile.size())).ToString());
    for (int i = 0; profile.size() < 104; ++i) {
        const std::string key = "field" + Base::Hashes::ToHex(Base::Hashes::Md5(std::to_string(i))).substr(0, 14);
        profile.Add(key, i % 2 == 0 ? Base::Variant(i * 977) : Base::Variant(i % 3 == 0));
    }
    return profile;
}

void DeriveKey(benchmark::State& state) {
    const std::string salt = Codec::Generate256BitsOfRandomEntropy();
    for ([[maybe_unused]] auto step : state)
        benchmark::DoNotOptimize(Base::Hashes::Pbkdf2(Base::Hashes::Digest::Sha1, Codec::PassPhrase(), salt, 1000, 32));
}
BENCHMARK(DeriveKey);

void EncodeProfile(benchmark::State& state) {
    const Base::VariantDictionary profile = FullProfile();
    for ([[maybe_unused]] auto step : state)
        benchmark::DoNotOptimize(Codec::BinaryCompressAndEncrypt(profile));
}
BENCHMARK(EncodeProfile);

void DecodeProfile(benchmark::State& state) {
    const std::string text = Codec::BinaryCompressAndEncrypt(FullProfile());
    for ([[maybe_unused]] auto step : state)
        benchmark::DoNotOptimize(Codec::BinaryDecompressAndDecrypt(text));
}
BENCHMARK(DecodeProfile);

}  // namespace
