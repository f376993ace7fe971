#pragma once

#include "Engine/Assets/Asset.h"

namespace Engine {

struct Score;

// Something to hear: assets/audio/**/NAME.sound or NAME.music (docs/sound.md). Loading only reads the notes; they are
// synthesised when a device first plays them.
class AudioClip : public Asset {
public:
    explicit AudioClip(std::shared_ptr<const Score> score) : score(std::move(score)) {}

    // In seconds.
    float Length() const;
    const std::shared_ptr<const Score>& GetScore() const { return score; }

private:
    std::shared_ptr<const Score> score;

    DESCRIBE(AudioClip, Asset)
};

}  // namespace Engine
