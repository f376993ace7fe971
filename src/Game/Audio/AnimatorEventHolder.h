#pragma once

#include "Base/Event.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

// Lets an animation ask for a sound: <call at="0.4" do="PlaySound(GiftBoxBounce)"/>.
class AnimatorEventHolder : public Engine::Behaviour {
public:
    enum class Sound { GiftBoxBounce };

    static inline Base::Event<Sound> onSoundRequest;

    void PlaySound(Sound sound) { onSoundRequest.Raise(sound); }

    DESCRIBE(AnimatorEventHolder, Engine::Behaviour, PlaySound)
};

}  // namespace Game
