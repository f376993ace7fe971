/*
 * Runs one routine per shake; each adds its offset to a shared sum, which Update applies to the
 * remembered base position and then clears. The count of running shakes switches the component on
 * and off. Disabling leads to StopShake, which puts the object back and forgets the base.
 */
#include "QZR/Camera/CameraShaker.h"

#include "Base/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"

namespace QZR {

REGISTER(ShakeParameters)
REGISTER(CameraShakeEventContainer)
REGISTER(CameraShaker)

void CameraShaker::OnCreate() {
    {
        const CoreEventSystem::NoContainerRegistering scope = eventSystem.SetRegisteringContext(this);
        if (const Base::Ref<CameraShakeEventContainer> container = eventSystem.Events())
            InitEvents(*container);
        else
            Base::Log::Warning("The event system has no camera shake events: {} shakes only when called",
                               Owner().Name());
    }
    currentShake = Engine::Vec3(0);
    _sk = 0;
    SetEnabled(false);
}

void CameraShaker::OnDestroy() {
    eventSystem.UnregisterFromAllEvents(this);
}

void CameraShaker::InitEvents(CameraShakeEventContainer& container) {
    container.cameraShake.AddListener({this, &CameraShaker::Shake});
    container.cameraStopShake.AddListener({this, &CameraShaker::StopShake});
}

void CameraShaker::SetShakeCount(int value) {
    _sk = value;
    SetEnabled(value > 0);
}

void CameraShaker::Shake(Base::Ref<ShakeParameters> parameters) {
    if (!parameters)
        parameters = defaultShake;
    if (!parameters)
        return;
    // Overlapping shakes share the first one's base. Taking it again in mid-shake would make a
    // displaced position the resting place.
    if (!baseShakePosition)
        baseShakePosition = Owner().Position();
    StartRoutine(ShakeRoutine(parameters));
}

void CameraShaker::StopShake() {
    if (baseShakePosition)
        Owner().SetPosition(*baseShakePosition);
    _sk = 0;
    // OnDisable calls this method too, so it disables only what is still enabled.
    if (IsEnabled())
        SetEnabled(false);
    baseShakePosition.reset();
    currentShake = Engine::Vec3(0);
    StopAllRoutines();
}

// From the place it had before the shaking, so that it never drifts; the offsets of this frame's shakes show in the
// next.
void CameraShaker::Update() {
    if (!baseShakePosition)
        return;
    Owner().SetPosition(*baseShakePosition + currentShake);
    currentShake = Engine::Vec3(0);
}

Engine::Routine CameraShaker::WaitForDelay(int timeInMili) {
    co_await Seconds(timeInMili / 1000.0);
}

Engine::Routine CameraShaker::ShakeRoutine(Base::Ref<ShakeParameters> parameters) {
    // The first shake enables the component, without which Update would not apply the offsets.
    SetShakeCount(_sk + 1);
    const float horizontal = parameters->horizontalRange.Value();
    const float vertical = parameters->verticalRange.Value();
    // A duration of 500 gives a speed of 2, so time reaches 1 after half a second. The floor of 1
    // prevents a division by zero.
    const float speed = 1000.f / float(std::max(parameters->duration, 1));
    for (;;) {
        for (float time = 0; time < 1; time += speed * Engine::Time::Delta()) {
            // Added, not assigned, because other shakes may have put their share into the same
            // sum.
            currentShake.x += horizontal * parameters->horizontalMove.Evaluate(time);
            currentShake.y += vertical * parameters->verticalMove.Evaluate(time);
            co_await NextFrame();
        }
        if (parameters->delayBeforeRepeat < 1) {
            SetShakeCount(_sk - 1);
            co_return;
        }
        // The shake stays counted during the pause, which keeps the component enabled. Repeats use
        // the amplitudes drawn above.
        co_await WaitForDelay(parameters->delayBeforeRepeat);
    }
}

}  // namespace QZR
