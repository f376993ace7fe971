#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

class BaseVoxel;
class DestructibleVoxel;
class UIDamage;
struct AttackDamage;
struct AttackHit;

// Shows each hit's damage over its block, on a ring of labels: the newest number takes over the oldest.
class DamagesPanel : public Engine::Behaviour {
public:
    void PlayAnim(const BaseVoxel& voxel, const AttackDamage& damage);

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnHitApplied(DestructibleVoxel& voxel, const AttackHit& hit);

    Engine::Ref<Engine::Camera> gameCamera;
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::Template> labelTemplate;
    int poolLength = 8;
    std::vector<Engine::Ref<UIDamage>> list;
    size_t index = 0;

    DESCRIBE(DamagesPanel, Engine::Behaviour, gameCamera, rectTransform, labelTemplate, poolLength)
};

}  // namespace Game
