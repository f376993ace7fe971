#pragma once

#include "Base/Color.h"
#include "Base/Geometry.h"

#include <string>
#include <string_view>

// Line drawings in the world for developers, made of the engine's debug lines.
namespace QZR::DebugTools::DebugUtils {

// The twelve edges of the box.
void Draw(const Base::Bounds& bounds, Base::Color color, float duration);
// Three lines through the point, along the up, right and forward axes, each `size` to either side.
void DrawStar(Base::Vec3 position, Base::Color color, float size, float duration);
// A closed outline of `segments` lines through position + cos(a) I + sin(a) J.
void DrawEllipse(Base::Vec3 position, Base::Vec3 I, Base::Vec3 J, Base::Color color, float duration, int segments);
Base::Vec3 GetPositionInSceneEditor();
// A compiler's name of a routine's body, "<Name>d__3", reads as the routine's own.
std::string Nicify(std::string_view name);

}  // namespace QZR::DebugTools::DebugUtils
