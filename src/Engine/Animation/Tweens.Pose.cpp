/*
 * Tweens that move, scale and turn scene objects. Most leave it to TweenProperty to blend from a
 * getter's value to the given one; PunchScale and RotateBy hand Start their own closures, which
 * work out each value from the one found at the first step, so that errors do not add up.
 */
#include "Base/Maths.h"
#include "Engine/Animation/TweenProperty.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine::Tweens {

Tween Move(SceneObject& object, Vec3 worldPosition, float seconds) {
    return TweenProperty(object, &SceneObject::Position, &SceneObject::SetPosition, worldPosition, seconds);
}

Tween MoveLocal(SceneObject& object, Vec3 localPosition, float seconds) {
    return TweenProperty(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, localPosition, seconds);
}

Tween Scale(SceneObject& object, Vec3 scale, float seconds) {
    return TweenProperty(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, seconds);
}

Tween Scale(SceneObject& object, float scale, float seconds) {
    return Scale(object, Vec3(scale), seconds);
}

Tween PunchScale(SceneObject& object, Vec3 amount, float seconds, int swings) {
    const auto begin = [=, &object] {
        return [=, &object, from = object.LocalScale()](float progress) {
            // With 3 swings, progress 1/6 gives a sine of 1, damped to 5/6 of `amount`. The
            // damping reaches 0 at progress 1, which restores the scale.
            const float swing = std::sin(progress * static_cast<float>(swings) * Base::kPi);
            object.SetLocalScale(from + amount * swing * (1 - progress));
        };
    };
    // The default OutQuad would bunch the swings at the start.
    return Start(object, seconds, begin).SetEase(Ease::Linear);
}

Tween Rotate(SceneObject& object, Vec3 localDegrees, float seconds) {
    return TweenProperty(object, &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles, localDegrees,
                         seconds);
}

Tween RotateBy(SceneObject& object, Vec3 degrees, float seconds) {
    return Start(object, seconds, [=, &object] {
        return [=, &object, from = object.Rotation()](float progress) {
            // Scaling the angles, instead of blending two rotations, lets 720 degrees make two
            // full turns.
            object.SetRotation(Base::FromEuler(degrees * progress) * from);
        };
    });
}

}  // namespace Engine::Tweens
