/*
 * Places a damage label over each voxel whose hit is reported while the panel is enabled. Start
 * fills the pool, hits arrive through WorldManager's event, and PlayAnim moves on one label per
 * hit.
 */
#include "Game/Pets/World/DamagesPanel.h"

#include "Engine/Assets/Template.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Pets/World/UIDamage.h"
#include "Game/World/Voxels/DestructibleVoxel.h"
#include "Game/World/WorldManager.h"

namespace Game {

REGISTER(DamagesPanel)

void DamagesPanel::Start() {
    while (std::ssize(list) < poolLength)
        list.emplace_back(labelTemplate->Instantiate<UIDamage>(Owner()));
}

void DamagesPanel::OnEnable() {
    WorldManager::onHitApplied.Add(this, &DamagesPanel::OnHitApplied);
}

void DamagesPanel::OnDisable() {
    WorldManager::onHitApplied.Remove(this, &DamagesPanel::OnHitApplied);
}

void DamagesPanel::OnHitApplied(DestructibleVoxel& voxel, const AttackHit& hit) {
    PlayAnim(voxel, hit.m_AttackDamage);
}

// Through screen pixels, since in a wide window the panel does not cover the camera's whole view.
void DamagesPanel::PlayAnim(const BaseVoxel& voxel, const AttackDamage& damage) {
    // An empty pool has no label to index and would make the modulo below divide by zero.
    if (list.empty())
        return;
    const Base::Vec2 local = rectTransform->ToLocal(gameCamera->WorldToScreenPoint(voxel.Center()));
    // The label's position counts from the rectangle's minimum corner.
    list[index]->PlayAnim(local - rectTransform->GetRect().min, damage);
    index = (index + 1) % list.size();
}

}  // namespace Game
