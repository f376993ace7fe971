/*
 * Registers a loader for each of the two audio extensions, which differ only in the kind that the
 * score is parsed as, and derives a clip's length from its score.
 */
#include "Engine/Audio/AudioClip.h"

#include "Base/Files.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/Score.h"

namespace Engine {
namespace {

template <Score::Kind kind>
std::unique_ptr<AudioClip> Load(const std::filesystem::path& file) {
    return std::make_unique<AudioClip>(
        std::make_shared<const Score>(Score::Parse(Base::Files::Read(file), kind, file.string())));
}

}  // namespace

REGISTER_ASSET(AudioClip, "audio", ".sound", Load<Score::Kind::Sound>)
REGISTER_ASSET(AudioClip, "audio", ".music", Load<Score::Kind::Music>)

float AudioClip::Length() const {
    // The cast makes this a floating-point division, which keeps the fraction of a second.
    return static_cast<float>(score->SampleCount()) / Score::kSampleRate;
}

}  // namespace Engine
