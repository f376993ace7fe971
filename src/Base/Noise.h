#pragma once

namespace Base {

// Smooth noise from 0 to 1 with about one feature a unit. It is the same in every run, and 0.5 at whole coordinates.
float GradientNoise(float x, float y);

}  // namespace Base
