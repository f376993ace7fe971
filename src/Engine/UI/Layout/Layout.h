#pragma once

#include "Engine/UI/Layout/Edges.h"

#include <cstdint>

namespace Engine {

// How much room something wants along one axis.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;  // its share of the spare room
};

// A component whose content has a size. It calls RectTransform::MarkLayoutDirty() whenever that may have changed,
// also when it is enabled or disabled.
class LayoutElement {
public:
    // All widths are settled before any height is asked for, so a height may depend on the rectangle's width.
    virtual LayoutSizes Measure(Axis axis) const = 0;
    // Of the enabled elements of an object the highest speaks: an image is 0, a layout group 10.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~LayoutElement() = default;
};

// A component that sizes or places rectangles. It is called, for widths and then for heights, after its rectangle has
// been marked dirty or resized.
class LayoutController {
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // One that does not sizes its own rectangle, and goes first.
    virtual bool ControlsChildren() const { return false; }

protected:
    ~LayoutController() = default;
};

// Settles the rectangles that have been marked dirty, once a frame, after the late updates.
class Layout {
public:
    // What the rectangle asks for: its content's sizes, overruled by its own `width`, `flex`, `minWidth` and so on.
    static LayoutSizes Measure(RectTransform& rect, Axis axis);

    // Settles this rectangle, what is below it, and the layouts that it takes part in, without waiting for the frame.
    static void RebuildNow(RectTransform& rect);
    // The same, but only if it has been marked dirty.
    static void SettleNow(RectTransform& rect);
    // The same for everything that is dirty.
    static void Flush();

    // How often a rectangle has been laid out. It stands still while nothing changes.
    static uint64_t WorkCount();

private:
    friend class RectTransform;

    static void ContentChanged(RectTransform& rect, Axis axis);
    static void Resized(RectTransform& rect, Axis axis);
    static void Request(RectTransform& rect, Axis axis);
    static void Settle(RectTransform& root);
    static void Visit(RectTransform& rect, Axis axis);
};

}  // namespace Engine
