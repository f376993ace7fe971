#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/Pointer.h"

namespace Engine {

// Lets the player drag its content about behind a mask. The content is the first child unless one is named, and the
// viewport is the content's parent. A content that fills the viewport is made as long as its own layout wants.
// A drag stays with the innermost view; a subclass may hand it on.
class ScrollView : public Behaviour, public DragHandler, public WheelHandler, public LayoutElement {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    bool inertia = true;
    // What is left of the speed after a second.
    float decelerationRate = 0.135f;
    // About how many seconds it takes to spring back.
    float elasticity = 0.1f;
    // Units to a notch.
    float wheelStep = 160;

    // Carries the normalised position.
    Base::Event<Vec2> onValueChanged;

    RectTransform& Content() const;
    RectTransform& Viewport() const;
    bool Scrolls(Axis axis) const { return axis == kHorizontal ? horizontal : vertical; }
    bool IsDragging() const { return draggingPointer.has_value(); }

    // (0, 1) shows the top left; beyond 0..1 the content is pulled past an end. These settle the layout first.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { ScrollTo(kHorizontal, value); }
    void SetVerticalNormalizedPosition(float value) { ScrollTo(kVertical, value); }
    // Where `item` is as near the middle of the viewport as the ends allow.
    Vec2 NormalizedPositionOf(const RectTransform& item) const;
    // Where `item`'s top left corner is at the viewport's, as near as the ends allow: what the view opens on is whole,
    // with nothing above it cut by the viewport's edge.
    Vec2 NormalizedPositionAtStartOf(const RectTransform& item) const;

    // Of the content, in units a second.
    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 value) { velocity = value; }
    void StopMovement();

    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    LayoutSizes Measure(Axis axis) const override;
    int LayoutPriority() const override { return 10; }

protected:
    void OnAttached() override;
    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // How far the viewport's lower left corner is from the content's, and how far it can be.
    struct Travel {
        Vec2 done;
        Vec2 range;

        Vec2 Overshoot() const { return done - glm::clamp(done, Vec2(0), range); }
        Vec2 Normalized() const;
    };

    Travel MeasureTravel() const;
    // Where the point of `item` at `pivot` meets the viewport's point at the same pivot.
    Vec2 NormalizedPositionMeeting(const RectTransform& item, Vec2 pivot) const;
    void SettleLayout() const;
    void ContentResized();
    void ScrollTo(Axis axis, float normalized);
    void MoveContent(Vec2 shift);
    void Coast(float seconds);
    float CoastAlong(Axis axis, float overshoot, float seconds);

    OptionalRef<RectTransform> scrollContent;

    Vec2 velocity{0};
    Vec2 wheelLeft{0};
    std::optional<int> draggingPointer;
    // A finger that rests on the view holds it still, also while it springs back from past its end, so that a tap
    // lands on what it was aimed at.
    std::optional<int> holdingPointer;
    Vec2 grip{0};  // from the content's position to the pointer
    Vec2 lastPosition{0};
    Vec2 lastAnnounced{0, 1};

    DESCRIBE(ScrollView, Behaviour, scrollContent, horizontal, vertical, movement, inertia, decelerationRate,
             elasticity, wheelStep, onValueChanged)
};

}  // namespace Engine
