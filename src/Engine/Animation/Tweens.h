#pragma once

#include "Engine/Animation/Tween.h"

namespace Engine {
class Graphic;
}

// Starts tweens: `Tweens::Scale(Owner(), 1, 0.25f).SetEase(Ease::OutBack)`.
namespace Engine::Tweens {

// Is handed the eased progress, from 0 to 1. The step is made by `Begin` when the tween first moves.
using Step = std::function<void(float progress)>;
using Begin = std::function<Step()>;

// What the others are made of. The closures are never called once `target` is gone.
Tween Start(const Base::Object& target, float seconds, Begin begin);
Tween Float(const Base::Object& target, float from, float to, float seconds, std::function<void(float)> set);
// Empty, and linear.
Tween Sequence(const Base::Object& target);

Tween Move(SceneObject& object, Vec3 worldPosition, float seconds);
Tween MoveLocal(SceneObject& object, Vec3 localPosition, float seconds);
Tween Scale(SceneObject& object, Vec3 scale, float seconds);
Tween Scale(SceneObject& object, float scale, float seconds);
// Adds `amount` to the scale, and swings back to where it was.
Tween PunchScale(SceneObject& object, Vec3 amount, float seconds, int swings = 3);
// Each local angle runs straight to its value, so 360 is a whole turn.
Tween Rotate(SceneObject& object, Vec3 localDegrees, float seconds);
// Turns about the world's axes.
Tween RotateBy(SceneObject& object, Vec3 degrees, float seconds);

Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color color, float seconds);
Tween ScrollVertical(ScrollView& view, float normalizedPosition, float seconds);

// These act on every tween of `target`; for a scene object, on those of its components too.
void Complete(const Base::Object& target);
void Kill(const Base::Object& target);

}  // namespace Engine::Tweens
