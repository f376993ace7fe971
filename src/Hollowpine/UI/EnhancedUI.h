#pragma once

#include "Engine/Forward.h"

#include <string>

// Countdown texts, digit grouping and rectangle tests.
namespace Hollowpine::EnhancedUI {

// "2h 03m 04s", "2m 05s", "59s"
std::string SecondsToTimer(int totalSeconds);
// "2:03:04", "2:05", "59"
std::string SecondsToColonTimer(int totalSeconds);
// The two largest units: "1w 1d", "1h 00m". `discardZeroChildren` drops the second when it is 0.
std::string SecondsToLargeTimer(int totalSeconds, bool discardZeroChildren);

// Puts `character` between groups of `step` characters, counted from the end.
std::string StringSplit(std::string_view text, std::string_view character, int step);
std::string IntSplit(int value, std::string_view character, int step);

Base::Vec3 RectTransformCenterToWorldPosition(const Engine::RectTransform& rectTransform);
// The anchored position in `root` of what `camera` sees at `world`. It goes by way of the screen, since in a wide
// window the canvas is narrower than the camera's view.
Base::Vec2 WorldToAnchoredPosition(const Engine::Camera& camera, Base::Vec3 world, const Engine::RectTransform& root);
// `position` is in screen pixels. The rectangle's rotation is not looked at.
bool IsPositionWithinRectTransform(const Engine::RectTransform& rectTransform, const Engine::Canvas& rootCanvas,
                                   const Engine::RectTransform& rootCanvasRT, Base::Vec2 position);

}  // namespace Hollowpine::EnhancedUI
