#pragma once

#include "Base/Event.h"
#include "QZR/Events/MessageBus.h"

namespace Game {

class PetAttackProjectileLogic;
struct PetAttackHit;

// What pets announce as they fight, and the messages that keep a reward's reveal from playing.
struct PetEvents {
    static inline Base::Event<PetAttackProjectileLogic&> onPetProjectileFired;
    static inline Base::Event<const PetAttackHit&> onPetAttackHit;

    // Sent with false just before an unlock that must stay silent, and with true just after it.
    struct SetVisualsShouldPlayPetUnlock : QZR::Message {
        explicit SetVisualsShouldPlayPetUnlock(bool playVisuals) : m_PlayVisuals(playVisuals) {}
        const bool m_PlayVisuals;
    };

    struct SetVisualsShouldPlayEggsRewards : QZR::Message {
        explicit SetVisualsShouldPlayEggsRewards(bool playVisuals) : m_PlayVisuals(playVisuals) {}
        const bool m_PlayVisuals;
    };
};

}  // namespace Game
