#pragma once

#include "Base/Color.h"
#include "Base/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Line drawings in the world for developers, made of the engine's debug lines.
namespace QZR::DebugTools::DebugUtils {

// One frame of a call stack. A build without line tables knows no file or line of it: they are empty and 0.
struct Source {
    int line = 0;
    std::string fileName;
    std::string callerName;  // "Class.Function"; a function outside a class reads "Object.Function"

    bool operator==(const Source&) const = default;
};

// The twelve edges of the box.
void Draw(const Base::Bounds& bounds, Base::Color color, float duration);
// Three lines through the point, along the up, right and forward axes, each `size` to either side.
void DrawStar(Base::Vec3 position, Base::Color color, float size, float duration);
// A closed outline of `segments` lines through position + cos(a) I + sin(a) J.
void DrawEllipse(Base::Vec3 position, Base::Vec3 I, Base::Vec3 J, Base::Color color, float duration, int segments);
Base::Vec3 GetPositionInSceneEditor();
// A compiler's name of a routine's body, "<Name>d__3", reads as the routine's own.
std::string Nicify(std::string_view name);
// The calling thread's stack from its frame `frameIndex`, where 0 is this function's own. None when the stack cannot
// be read, or, with an error in the log, when it has fewer frames than that.
std::optional<std::vector<Source>> GetCallStack(int frameIndex);
// The class and the function of a name as the compiler writes it out, "Game::Popup::Show(bool) const".
Source SourceOf(std::string_view function, std::string_view fileName, int line);

}  // namespace QZR::DebugTools::DebugUtils
