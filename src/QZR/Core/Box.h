#pragma once

namespace QZR {

// How a boxed field is framed in an editor: the gap around it and the width of the line.
class Box {
public:
    explicit constexpr Box(int thickness) : thickness(thickness) {}
    // A line thinner than 2 is drawn at 1.
    constexpr Box(float spacing, int thickness) : spacing(spacing), thickness(thickness >= 2 ? thickness : 1) {}

    float Spacing() const { return spacing; }
    int Thickness() const { return thickness; }

private:
    float spacing = 2;
    int thickness = 1;
};

}  // namespace QZR
