#pragma once

#include "Engine/Forward.h"

// The edges and sizes of a UI rectangle, and what lies in it.
namespace QZR {

// An edge is measured inward from its anchor.
void SetLeft(Engine::RectTransform& rect, float left);
void SetRight(Engine::RectTransform& rect, float right);
void SetTop(Engine::RectTransform& rect, float top);
void SetBottom(Engine::RectTransform& rect, float bottom);

// These read the laid-out size, but write the size delta: the two differ on a stretched axis.
float GetWidth(const Engine::RectTransform& rect);
float GetHeight(const Engine::RectTransform& rect);
void SetWidth(Engine::RectTransform& rect, float width);
void SetHeight(Engine::RectTransform& rect, float height);

// The highest canvas in the unbroken line of rectangles above it, or else its own.
Base::Ref<Engine::Canvas> GetMainCanvas(const Engine::RectTransform& rect);

bool ContainsWorldPosition(const Engine::RectTransform& rect, Base::Vec3 worldPosition);
// For a rectangle that stands in the world. Without a camera, the main one serves.
bool ContainsMouse(const Engine::RectTransform& rect, const Base::Ref<Engine::Camera>& camera = {});
// Takes the anchored position for a screen position.
bool ScreenPositionIsInsideRectTransform(const Engine::RectTransform& rect, Base::Vec2 screenPosition);

// In screen pixels, from its lower left and upper right corners.
Base::Rect ConvertFromScreenUIOverlayToScreenCoordinates(const Engine::RectTransform& element);
Base::Vec2 GetCenterFromScreenUIOverlayToScreenCoordinates(const Engine::RectTransform& element);
// In the space of `frame`, or else of the world.
Base::Rect TransformRect(const Engine::RectTransform& element, const Base::Ref<Engine::SceneObject>& frame = {});
// For debugging: shows the sides and diagonals of a rectangle in the world for `duration` seconds.
void Draw(Base::Rect rect, Base::Color color, const Base::Ref<Engine::SceneObject>& frame = {}, float duration = 0);

}  // namespace QZR
