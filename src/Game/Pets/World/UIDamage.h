/*
 * Declares the floating damage number, whose look and motion are set by described fields.
 */
#pragma once

#include "Base/Curve.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

struct AttackDamage;

// One damage number: it pops up, drifts, turns a little and fades.
class UIDamage : public Engine::Behaviour {
public:
    void PlayAnim(Base::Vec2 anchoredPosition, const AttackDamage& damage);

private:
    Engine::Routine BounceAnim(Base::Vec2 bouncePosition);

    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::Label> text;
    // Its length in time is also how long the number lives.
    Base::Curve bounceYCurve = Base::Curve::Linear(0, 0, 1, 1);
    // This and the next two are limits to either side: 30 draws from -30 up to 30.
    int minMaxXOffset = 0;
    int minMaxRotation = 0;
    Base::Vec2Int positionOffset;
    int defaultSize = 48;
    int criticalSize = 72;
    int ultraCritSize = 72;
    Base::Color defaultColor = Base::kWhite;
    Base::Color criticalColor{1, 235.0f / 255, 4.0f / 255, 1};
    // Copies only the default above, which must be declared first; a later change to criticalColor
    // does not carry over.
    Base::Color ultraCritColor = criticalColor;
    Engine::RoutineHandle bounce;

    DESCRIBE(UIDamage, Engine::Behaviour, rectTransform, text, bounceYCurve, minMaxXOffset, minMaxRotation,
             positionOffset, defaultSize, criticalSize, ultraCritSize, defaultColor, criticalColor, ultraCritColor)
};

}  // namespace Game
