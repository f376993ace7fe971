#pragma once

#include "Engine/Forward.h"

#include <string>

namespace Engine {

// Indexes a vector.
enum Axis : int { kHorizontal = 0, kVertical = 1 };

inline constexpr Axis kAxes[] = {kHorizontal, kVertical};

// A margin or a padding. Written as in CSS: "all", "vertical horizontal", "top horizontal bottom" or all four.
struct Edges {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;

    static Edges Parse(std::string_view text);
    std::string ToString() const;

    Vec2 BottomLeft() const { return {left, bottom}; }
    Vec2 TopRight() const { return {right, top}; }
    // Where a layout starts.
    Vec2 TopLeft() const { return {left, top}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
    bool operator==(const Edges&) const = default;
};

// A part of a rectangle, in fractions from its bottom left. Written as a point ("top-left", "top", "center"...), as a
// side ("top-stretch", "left-stretch"...), as a line through the middle ("middle-stretch" lies, "center-stretch"
// stands) or as "fill".
struct Anchor {
    Vec2 min{0};
    Vec2 max{1};

    static Anchor At(Vec2 point) { return {point, point}; }
    static Anchor Parse(std::string_view text);
    std::string ToString() const;

    Vec2 Center() const { return (min + max) * 0.5f; }
    bool operator==(const Anchor&) const = default;
};

}  // namespace Engine
