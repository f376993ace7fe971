/*
 * Helpers for interface text and geometry. The timers cut a number of seconds into units by
 * division and remainder and pick a format by the largest unit reached. The geometry functions
 * convert between world, screen and canvas coordinates, and the hit test brings both the rectangle
 * and the position into canvas units before it compares them.
 */
#include "Hollowpine/UI/EnhancedUI.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Hollowpine/Extensions/StringExtensions.h"

#include <fmt/format.h>

namespace Hollowpine::EnhancedUI {
namespace {

using Base::Vec2;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr int kWeek = 7 * kDay;

struct UnitPair {
    int larger;
    int smaller;
    const char* both;
    const char* largerAlone;
};

// The order runs from the largest unit down, because the first one that fits is taken.
constexpr UnitPair kUnitPairs[] = {
    {kWeek, kDay, "{}w {}d", "{}w"},
    {kDay, kHour, "{}d {}h", "{}d"},
    {kHour, kMinute, "{}h {:02}m", "{}h"},
    {kMinute, 1, "{}m {:02}s", "{}m"},
};

// Hours are the largest unit and do not wrap: 3725 seconds give 1, 2 and 5, and 90000 seconds give
// 25 hours.
std::string Timer(int total, const char* withHours, const char* withMinutes, const char* secondsAlone) {
    const int minutes = total % kHour / kMinute;
    const int seconds = total % kMinute;
    if (total >= kHour)
        return fmt::format(fmt::runtime(withHours), total / kHour, minutes, seconds);
    if (total >= kMinute)
        return fmt::format(fmt::runtime(withMinutes), minutes, seconds);
    return fmt::format(fmt::runtime(secondsAlone), seconds);
}

}  // namespace

std::string SecondsToTimer(int totalSeconds) {
    return Timer(totalSeconds, "{}h {:02}m {:02}s", "{}m {:02}s", "{}s");
}

std::string SecondsToColonTimer(int totalSeconds) {
    return Timer(totalSeconds, "{}:{:02}:{:02}", "{}:{:02}", "{}");
}

std::string SecondsToLargeTimer(int totalSeconds, bool discardZeroChildren) {
    for (const UnitPair& units : kUnitPairs) {
        if (totalSeconds < units.larger)
            continue;
        // What is smaller than the second unit is cut off: 90000 seconds are "1d 1h", and so are
        // 90059.
        const int rest = totalSeconds % units.larger / units.smaller;
        const char* format = rest == 0 && discardZeroChildren ? units.largerAlone : units.both;
        // The shorter format leaves the second argument unused, which fmt permits.
        return fmt::format(fmt::runtime(format), totalSeconds / units.larger, rest);
    }
    return fmt::format("{}s", totalSeconds % kMinute);
}

std::string StringSplit(std::string_view text, std::string_view character, int step) {
    return Separate(text, character, 0, std::max(step, 1));
}

std::string IntSplit(int value, std::string_view character, int step) {
    return StringSplit(std::to_string(value), character, step);
}

Base::Vec3 RectTransformCenterToWorldPosition(const Engine::RectTransform& rectTransform) {
    const auto corners = rectTransform.WorldCorners();
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre, wherever the pivot
    // is.
    return (corners[0] + corners[2]) / 2.0f;
}

Vec2 WorldToAnchoredPosition(const Engine::Camera& camera, Base::Vec3 world, const Engine::RectTransform& root) {
    // Adding the size times the pivot moves the origin from the pivot to the lower left corner: in
    // a root of 200 by 100 with a central pivot, local (0, 0) becomes (100, 50).
    return root.ToLocal(Vec2(camera.WorldToScreenPoint(world))) + root.Size() * root.Pivot();
}

bool IsPositionWithinRectTransform(const Engine::RectTransform& rectTransform, const Engine::Canvas& rootCanvas,
                                   const Engine::RectTransform& rootCanvasRT, Vec2 position) {
    const Engine::SceneObject& root = rootCanvasRT.Owner();
    const Vec2 pivot = root.InverseTransformPoint(rectTransform.Owner().Position());
    const Vec2 scale = rectTransform.Owner().WorldScale() / root.LocalScale();
    // The area is measured from the canvas's own lower corner, in canvas units, with the
    // rectangle's scale taken relative to the canvas.
    const Base::Rect area{pivot - rootCanvasRT.GetRect().min + scale * rectTransform.GetRect().min,
                          scale * rectTransform.Size()};
    // In a wide window the canvas does not start at the screen's corner.
    return area.Contains((position - rootCanvasRT.WorldRect().min) / rootCanvas.ScaleFactor());
}

}  // namespace Hollowpine::EnhancedUI
