/*
 * Accumulates the yaw in a field, 100 degrees a second wrapped at 360, and writes it out every
 * frame.
 */
#include "Game/Effects/Motion/Rotate.h"

#include "Base/Maths.h"
#include "Engine/Time.h"

namespace Game {
namespace {

constexpr float kDegreesPerSecond = 100;

}  // namespace

REGISTER(Rotate)

void Rotate::Update() {
    angle.y = Base::Repeat(angle.y + Engine::Time::Delta() * kDegreesPerSecond, 360);
    SetEulerAngles(angle);
}

}  // namespace Game
