#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Hollowpine {

// Sizes its rectangle to the sum of others.
class RectTransformReference : public Engine::Behaviour {
public:
    enum class Fit { None, Horizontal, Vertical, Both };

    Engine::RectTransform& RectTransform() const;

    void CopyReferenceRectTransform();
    Engine::Routine CoCopyReferenceRectTransform();

private:
    void OnAttached() override { RectTransform(); }
    void OnEnable() override;
    void LateUpdate() override;

    Base::Vec2 SizeBeforeOffset() const;
    void ApplyBounds() const;

    std::vector<Base::Ref<Engine::RectTransform>> references;
    Base::Vec2 sizeDeltaOffset{0};
    Base::Vec2 minSize{0};  // 0 is no bound
    Base::Vec2 maxSize{0};
    Fit fit = Fit::None;
    std::vector<Base::Ref<Engine::RectTransform>> layoutGroups;  // rebuilt at the end of the frame
    bool refreshOnEnable = true;
    bool refreshOnUpdate = false;

    // What the last sizing began with and left, so that an axis that is not fitted gets the offset only once.
    Base::Vec2 lastStart{0};
    std::optional<Base::Vec2> lastResult;

    DESCRIBE(RectTransformReference, Engine::Behaviour, references, sizeDeltaOffset, minSize, maxSize, fit,
             layoutGroups, refreshOnEnable, refreshOnUpdate, lastStart, lastResult)
};

}  // namespace Hollowpine
