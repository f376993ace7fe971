/*
 * Measures a closed loop of anchors, then eases the object towards a point that travels round it
 * with time.
 */
#include "Game/Effects/Motion/PathFollower.h"

#include "Base/Maths.h"
#include "Engine/Time.h"

namespace Game {

REGISTER(PathFollower)

void PathFollower::CacheDistances() {
    // Corner wraps its index, so the last side runs back to the first anchor.
    for (size_t i = 0; i < anchors.size(); ++i)
        totalDistance += distances.emplace_back(glm::distance(Corner(i), Corner(i + 1)));
}

Base::Vec3 PathFollower::GetTargetPosition() const {
    // Also covers an empty anchor list, where Corner would divide by zero.
    if (totalDistance <= 0)
        return Position();
    const double travelled = distanceOffset * totalDistance + Engine::Time::Elapsed() * speed;
    // With sides 3, 4 and 5, a travelled 17 leaves 5, which is 2 along the second side.
    auto along = static_cast<float>(std::fmod(travelled, totalDistance));
    for (size_t i = 0; i < distances.size(); ++i) {
        if (along < distances[i])
            return Base::Lerp(Corner(i), Corner(i + 1), Base::InverseLerp(0, distances[i], along));
        along -= distances[i];
    }
    return Position();
}

void PathFollower::LateUpdate() {
    if (isEnabled)
        SetPosition(Base::Lerp(Position(), GetTargetPosition(), Engine::Time::Delta() * smoothLerpRate));
}

}  // namespace Game
