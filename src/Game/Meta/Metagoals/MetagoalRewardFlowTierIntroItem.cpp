/*
 * Draws a tier badge in one of two colour sets and plays its optional shine, which is left alone
 * when no particle system is assigned.
 */
#include "Game/Meta/Metagoals/MetagoalRewardFlowTierIntroItem.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

namespace Game {

REGISTER(MetagoalRewardFlowTierIntroItem)

void MetagoalRewardFlowTierIntroItem::SetTier(int tier) {
    _counter->SetText(std::to_string(tier));
}

void MetagoalRewardFlowTierIntroItem::SetState(bool active) {
    _edge->SetColor(active ? _activeEdge : _disableEdge);
    _background->SetColor(active ? _activeBackground : _disableBackground);
    _counter->SetColor(active ? _activeCounter : _disableCounter);
}

void MetagoalRewardFlowTierIntroItem::TriggerShineVFX() {
    if (!_shine)
        return;
    // Particles of an earlier run are removed first, so the shine starts afresh on each trigger.
    _shine->Clear();
    _shine->Play();
}

void MetagoalRewardFlowTierIntroItem::ShutDownShineVFX() {
    if (_shine)
        _shine->StopAndClear();
}

}  // namespace Game
