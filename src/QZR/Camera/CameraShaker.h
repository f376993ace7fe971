#pragma once

#include "Base/Curve.h"
#include "Engine/Assets/Asset.h"
#include "QZR/Core/QZRBehaviour.h"
#include "QZR/Events/EventSystemRef.h"
#include "QZR/Maths/MinMaxRange.h"

#include <optional>

namespace QZR {

// One shake: offsets along two curves over normalised time, each scaled by an amplitude drawn once from its range.
class ShakeParameters : public Engine::Asset {
public:
    int duration = 500;  // milliseconds, one pass over the curves
    Base::Curve verticalMove;
    Core::MinMaxRange verticalRange;
    Base::Curve horizontalMove;
    Core::MinMaxRange horizontalRange;
    int delayBeforeRepeat = 0;  // milliseconds before the pass repeats; below 1, it plays once

    DESCRIBE(ShakeParameters, Engine::Asset, duration, verticalMove, verticalRange, horizontalMove, horizontalRange,
             delayBeforeRepeat)
};

class CameraShakeEventContainer : public CoreEventContainer {
public:
    GameEvent<Base::Ref<ShakeParameters>> cameraShake;  // none for the shaker's default
    GameEvent<> cameraStopShake;

    DESCRIBE(CameraShakeEventContainer, CoreEventContainer, cameraShake, cameraStopShake)
};

// Shakes its object, as a rule a camera, about where it stood when the shaking began. Shakes add up; the object
// goes back to that place when the last ends, when the stop event is raised, or when this is disabled. While no
// shake runs it is disabled.
class CameraShaker : public QZRBehaviour {
public:
    void Shake(Base::Ref<ShakeParameters> parameters);
    void StopShake();

    int shakeCount() const { return _sk; }
    void SetShakeCount(int value);

    Base::OptionalRef<ShakeParameters> defaultShake;

protected:
    virtual void InitEvents(CameraShakeEventContainer& container);
    virtual Engine::Routine WaitForDelay(int timeInMili);

    void OnCreate() override;
    void OnDisable() override { StopShake(); }
    void OnDestroy() override;
    void Update() override;

private:
    Engine::Routine ShakeRoutine(Base::Ref<ShakeParameters> parameters);

    EventSystemRef<CameraShakeEventContainer> eventSystem;
    std::optional<Engine::Vec3> baseShakePosition;
    Engine::Vec3 currentShake{0};
    int _sk = 0;

    DESCRIBE(CameraShaker, QZRBehaviour, defaultShake)
};

}  // namespace QZR
