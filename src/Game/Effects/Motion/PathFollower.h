#pragma once

#include "Hollowpine/Core/PosedBehaviour.h"

namespace Game {

// Glides after a point that goes round a loop of anchors. The pace comes from where the anchors stood at the start.
class PathFollower : public Hollowpine::PosedBehaviour {
public:
    Base::Vec3 GetTargetPosition() const;

    bool isEnabled = true;

private:
    void Start() override { CacheDistances(); }
    void LateUpdate() override;

    void CacheDistances();
    Base::Vec3 Corner(size_t index) const { return anchors[index % anchors.size()]->Position(); }

    std::vector<Engine::Ref<Engine::SceneObject>> anchors;
    float speed = 8;
    float smoothLerpRate = 8;
    float distanceOffset = 0;  // a part of the loop

    std::vector<float> distances;
    float totalDistance = 0;

    DESCRIBE(PathFollower, PosedBehaviour, anchors, speed, smoothLerpRate, distanceOffset, isEnabled)
};

}  // namespace Game
