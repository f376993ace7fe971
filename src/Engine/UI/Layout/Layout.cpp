#include "Engine/UI/Layout/Layout.h"

#include "Base/Log.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/ComponentCast.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>

namespace Engine {
namespace {

// Controllers that keep dirtying each other go on in the next frame.
constexpr int kMaxRounds = 4;

std::vector<Ref<RectTransform>> dirtyRoots;
uint64_t workCount = 0;

template <class Interface, class Action>
void ForEachEnabled(const RectTransform& rect, Action action) {
    for (size_t index = 0; index < rect.Owner().Components().size(); ++index) {
        Component& component = *rect.Owner().Components()[index];
        if (auto* match = ComponentCast<Interface>(component);
            match && component.IsEnabled() && !component.IsDestroyed())
            action(*match);
    }
}

bool IsPlacedByParent(const RectTransform& rect) {
    bool isPlaced = false;
    if (rect.ParentRect() && !rect.IgnoresLayout()) {
        ForEachEnabled<LayoutController>(*rect.ParentRect(),
                                         [&](LayoutController& any) { isPlaced |= any.ControlsChildren(); });
    }
    return isPlaced;
}

void RunControllers(RectTransform& rect, Axis axis, bool ofChildren) {
    ForEachEnabled<LayoutController>(rect, [&](LayoutController& controller) {
        if (controller.ControlsChildren() != ofChildren)
            return;
        Base::Log::Guarded("Layout", [&] {
            if (axis == kHorizontal)
                controller.SetLayoutHorizontal();
            else
                controller.SetLayoutVertical();
        });
    });
}

LayoutSizes MeasureContent(const RectTransform& rect, Axis axis) {
    const LayoutElement* speaker = nullptr;
    ForEachEnabled<LayoutElement>(rect, [&](const LayoutElement& element) {
        if (!speaker || element.LayoutPriority() > speaker->LayoutPriority())
            speaker = &element;
    });
    return speaker ? speaker->Measure(axis) : LayoutSizes{};
}

void Reset() {
    dirtyRoots.clear();
}

AT_STARTUP(Runtime::onLayout.Add(&Layout::Flush));
AT_STARTUP(Runtime::onShutdown.Add(&Reset));

}  // namespace

LayoutSizes Layout::Measure(RectTransform& rect, Axis axis) {
    std::optional<LayoutSizes>& measured = rect.layout[axis].measured;
    if (measured)
        return *measured;

    const float length = rect.placement.Length(axis).value_or(RectTransform::kAuto);
    LayoutSizes sizes = length == RectTransform::kAuto ? MeasureContent(rect, axis) : LayoutSizes{length, length};
    if (rect.flex > 0)
        sizes.flexible = rect.flex;
    if (const float min = axis == kHorizontal ? rect.minWidth : rect.minHeight; min > 0)
        sizes.min = min;
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    if (const float max = axis == kHorizontal ? rect.maxWidth : rect.maxHeight; max > 0) {
        sizes.min = std::min(sizes.min, max);
        sizes.preferred = std::min(sizes.preferred, max);
    }
    measured = sizes;
    return sizes;
}

void Layout::RebuildNow(RectTransform& rect) {
    rect.MarkLayoutDirty();
    SettleNow(rect);
}

void Layout::SettleNow(RectTransform& rect) {
    // Every change below a root that is switched on names the root, so with none named there is nothing to settle
    // here; the scroll views ask in every frame. One switched off may hold changes whose root was let go unsettled.
    if (dirtyRoots.empty() && rect.Owner().IsActiveInHierarchy())
        return;
    // From the top, since any ancestor that is still to be sized may hand its width down.
    RectTransform* root = &rect;
    while (root->parentRect && root->Owner().IsActive())
        root = root->parentRect.Get();
    Settle(*root);
    // Settled whole, it is nothing for the frame's pass, nor for the next asking.
    if (!root->layout[kHorizontal].isDirtyWithin && !root->layout[kVertical].isDirtyWithin)
        std::erase_if(dirtyRoots, [root](const Ref<RectTransform>& known) { return known == root; });
}

void Layout::Flush() {
    for (const Ref<RectTransform>& root : std::exchange(dirtyRoots, {})) {
        if (root && root->Owner().IsActiveInHierarchy())
            Settle(*root);
    }
}

uint64_t Layout::WorkCount() {
    return workCount;
}

void Layout::ContentChanged(RectTransform& rect, Axis axis) {
    RectTransform* affected = &rect;
    while (true) {
        affected->layout[axis].measured.reset();
        affected->layout[axis].isDirty = true;
        if (!IsPlacedByParent(*affected))
            break;
        affected = affected->parentRect.Get();
    }
    Request(rect, axis);
}

void Layout::Resized(RectTransform& rect, Axis axis) {
    // A new size is work for the rectangle's own controllers, or for one that fits its content again; one that is
    // neither has been placed by now, and its children with it. Rays that grow in every frame come here.
    bool isHeard = rect.fitsContent[axis];
    ForEachEnabled<LayoutController>(rect, [&](LayoutController&) { isHeard = true; });
    if (isHeard)
        Request(rect, axis);
    if (axis == kHorizontal)
        ContentChanged(rect, kVertical);
}

void Layout::Request(RectTransform& rect, Axis axis) {
    rect.layout[axis].isDirty = true;
    RectTransform* root = &rect;
    for (RectTransform* above = &rect; above; above = above->parentRect.Get()) {
        above->layout[axis].isDirtyWithin = true;
        root = above;
    }
    if (std::ranges::none_of(dirtyRoots, [root](const Ref<RectTransform>& known) { return known == root; }))
        dirtyRoots.emplace_back(root);
}

void Layout::Settle(RectTransform& root) {
    for (int round = 0; round < kMaxRounds; ++round) {
        for (const Axis axis : kAxes)
            Visit(root, axis);
    }
}

void Layout::Visit(RectTransform& rect, Axis axis) {
    RectTransform::LayoutState& state = rect.layout[axis];
    if (!state.isDirtyWithin)
        return;
    if (state.isDirty) {
        ++workCount;
        if (rect.fitsContent[axis] && !IsPlacedByParent(rect))
            rect.Resize(axis, Measure(rect, axis).preferred);
        RunControllers(rect, axis, false);
        state.isDirty = false;
        RunControllers(rect, axis, true);
    }
    bool isDirtyBelow = false;
    for (int index = 0; index < rect.Owner().ChildCount(); ++index) {
        // An inactive child keeps its marks until it is switched on.
        // A clean child is passed over without taking a reference: most children of a dirty rectangle are clean.
        SceneObject& object = rect.Owner().Child(index);
        RectTransform* peeked = object.IsActive() ? object.Peek<RectTransform>() : nullptr;
        if (!peeked || !peeked->layout[axis].isDirtyWithin)
            continue;
        const Ref<RectTransform> child(peeked);
        Visit(*child, axis);
        isDirtyBelow |= child->layout[axis].isDirtyWithin;
    }
    state.isDirtyWithin = state.isDirty || isDirtyBelow;
}

}  // namespace Engine
