/*
 * Styles a label by how severe a hit was, then animates it along a curve with random drift and
 * turn. PlayAnim() sets the text and starts BounceAnim(), replacing a run still under way.
 */
#include "Game/Pets/World/UIDamage.h"

#include "Base/Maths.h"
#include "Base/Random.h"
#include "Engine/Time.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/AttackDamage.h"
#include "Game/UI/UIParameters.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

namespace Game {
namespace {

float EitherWay(int range) {
    return static_cast<float>(Base::Random::Range(-range, range));
}

}  // namespace

REGISTER(UIDamage)

void UIDamage::PlayAnim(Base::Vec2 anchoredPosition, const AttackDamage& damage) {
    const auto bySeverity = [&](auto normal, auto critical, auto ultra) {
        // Ultra is tested first, so it wins when a hit counts as both.
        return damage.IsUltraCriticalHit() ? ultra : damage.IsCriticalHit() ? critical : normal;
    };
    text->SetFontSize(static_cast<float>(bySeverity(defaultSize, criticalSize, ultraCritSize)));
    text->color = bySeverity(defaultColor, criticalColor, ultraCritColor);
    text->SetText(UIParameters::Instance()->GetBigIntegerDisplay().GetFullCleanDisplay(damage.m_Damage));
    Hollowpine::StopAndStartCoroutine(this, bounce, BounceAnim(anchoredPosition));
}

Engine::Routine UIDamage::BounceAnim(Base::Vec2 bouncePosition) {
    const float duration = bounceYCurve.Duration();
    // Drawn once, before the loop, so that the number follows one steady path instead of jittering
    // each frame.
    const float drift = EitherWay(minMaxXOffset);
    const float turn = EitherWay(minMaxRotation);
    const Base::Vec2 start = bouncePosition + Base::Vec2{EitherWay(positionOffset.x), EitherWay(positionOffset.y)};

    // A curve of zero length skips the loop, and with it the divisions by duration.
    for (float t = 0; t < duration;) {
        t += Engine::Time::Delta();
        rectTransform->SetAnchoredPosition(start + Base::Vec2(drift * t / duration, bounceYCurve.Evaluate(t)));
        Owner().SetLocalEulerAngles({0, 0, turn * t / duration});
        // Fading takes the second half: at three quarters of the duration alpha is 0.5.
        text->SetAlpha(1 - Base::InverseLerp(duration / 2, duration, t));
        co_await NextFrame();
    }
}

}  // namespace Game
