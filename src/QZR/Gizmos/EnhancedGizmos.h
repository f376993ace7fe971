#pragma once

#include "Base/Color.h"
#include "Base/Geometry.h"
#include "Engine/Forward.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Camera;
class SceneObject;
}  // namespace Engine

// Outlines that face the camera of a scene view: circles, capsules, arrows and rectangles with labels.
//
// A scene view is a tool's window onto the scene, beside the game's own cameras; the running game has none, so
// `camera()` is empty and the drawing entry points draw nothing. The shapes behind them are built against a view
// camera handed in, and come out empty without one.
namespace QZR {

class EnhancedGizmos {
public:
    static constexpr float defaultDottedScreenSpaceSize = 2.0f;
    static constexpr float thinDottedScreenSpaceSize = 1.5f;
    static constexpr float defaultLineWidth = 1.5f;

    enum class LabelPosition { Start = 0, Center = 1, End = 2 };

    class CustomLabel {
    public:
        CustomLabel(std::string text, LabelPosition labelPosition)
            : text(std::move(text)), labelPosition(labelPosition) {}

        std::string text;
        LabelPosition labelPosition;
    };
    using LabelRef = std::shared_ptr<const CustomLabel>;
    using Steps = std::optional<std::vector<float>>;

    // The scene view's camera and its object: none while the game runs.
    static Engine::Ref<Engine::Camera> camera();
    static Engine::Ref<Engine::SceneObject> view();

    // The gizmo colour with that opacity.
    static Base::Color GizmosAlphaColor(float alpha);
    static Base::Color HandlesAlphaColor(float alpha);

    // What a scene view would draw. Without one they draw nothing.
    static void SetGizmosAndHandlesColor(Base::Color) {}
    static void DrawOutlinedCircle(Base::Vec3, Base::Vec3, float, bool = true, bool = false) {}
    static void DrawOutlinedCircle(Base::Vec3, Base::Vec3, float, Base::Color, bool = true, bool = false) {}
    static void DrawFacingOutlinedCircle(Base::Vec3, float, bool = true, bool = false) {}
    static void DrawFacingOutlinedCircle(Base::Vec3, float, Base::Color, bool = true, bool = false) {}
    static void DrawCapsuleWithOutline(Base::Vec3, float, Base::Vec3, float, int, bool = false, LabelRef = nullptr,
                                       Steps = std::nullopt) {}
    static void DrawCapsuleWithOutline(Base::Vec3, float, Base::Vec3, float, int, Base::Color, bool = false,
                                       LabelRef = nullptr, Steps = std::nullopt) {}
    static void DrawArrow(Base::Vec3, Base::Vec3, Base::Vec3, float, LabelRef = nullptr) {}
    static void DrawArrow(Base::Vec3, Base::Vec3, Base::Vec3, float, Base::Color, LabelRef = nullptr) {}
    static void DrawFacingArrow(Base::Vec3, Base::Vec3, float, LabelRef = nullptr) {}
    static void DrawFacingArrow(Base::Vec3, Base::Vec3, float, Base::Color, LabelRef = nullptr) {}
    static void DrawAnimatedDottedLine(Base::Vec3, Base::Vec3, float, float = 1.0f) {}
    // By the view: a rectangle at a distance that a field of view fills.
    static void DrawDottedRect(Base::Vec3, Base::Quat, float, float, bool) {}
    static void DrawDottedRect(Base::Vec3, Base::Quat, float, float, float = defaultDottedScreenSpaceSize,
                               bool = false) {}
    static void DrawDottedRect(Base::Color, Base::Vec3, Base::Quat, float, float, bool) {}
    static void DrawDottedRect(Base::Color, Base::Vec3, Base::Quat, float, float, float = defaultDottedScreenSpaceSize,
                               bool = false) {}
    // By size.
    static void DrawDottedRect(Base::Vec3, Base::Quat, Base::Vec2, bool) {}
    static void DrawDottedRect(Base::Vec3, Base::Quat, Base::Vec2, float = defaultDottedScreenSpaceSize, bool = false) {
    }
    static void DrawDottedRect(Base::Color, Base::Vec3, Base::Quat, Base::Vec2, bool) {}
    static void DrawDottedRect(Base::Color, Base::Vec3, Base::Quat, Base::Vec2, float = defaultDottedScreenSpaceSize,
                               bool = false) {}
    // By a field of view and aspect, or by a camera's.
    static void DrawFrustumRect(Base::Vec3, Base::Quat, float, float, float, bool) {}
    static void DrawFrustumRect(Base::Vec3, Base::Quat, float, float, float, float = defaultLineWidth, bool = false) {}
    static void DrawFrustumRect(Base::Color, Base::Vec3, Base::Quat, float, float, float, bool) {}
    static void DrawFrustumRect(Base::Color, Base::Vec3, Base::Quat, float, float, float, float = defaultLineWidth,
                                bool = false) {}
    static void DrawFrustumRect(Base::Vec3, Base::Quat, const Engine::Camera&, float, bool) {}
    static void DrawFrustumRect(Base::Vec3, Base::Quat, const Engine::Camera&, float, float = defaultLineWidth,
                                bool = false) {}
    // Reads the camera's field of view and aspect, and draws nothing with them either.
    static void DrawFrustumRect(Base::Color color, Base::Vec3 center, Base::Quat rotation, const Engine::Camera& camera,
                                float cameraDistance, bool fill);
    static void DrawRect(Base::Vec3, Base::Quat, Base::Vec2, bool) {}
    static void DrawRect(Base::Vec3, Base::Quat, Base::Vec2, float = defaultLineWidth, bool = false) {}
    static void DrawRect(Base::Color, Base::Vec3, Base::Quat, Base::Vec2, bool) {}
    static void DrawRect(Base::Color, Base::Vec3, Base::Quat, Base::Vec2, float = defaultLineWidth, bool = false) {}
    static void Label(const std::string&, Base::Vec3, Base::Color) {}
    static void Label(const std::string&, Base::Vec3, Base::Color, int, int) {}

    // The shapes, built against a view camera (none gives an empty shape). The engine's cameras are all
    // perspective ones.
    //
    // From the point back towards the camera.
    static Base::Vec3 ViewForward(const Engine::Camera* view, Base::Vec3 worldPoint);
    // Turns the view's forward axis onto the direction from the camera to the point.
    static Base::Quat GetDeformRotation(const Engine::Camera* view, Base::Vec3 point);
    // An even number of points on a circle facing the camera, the first one again at the end when closed.
    static std::vector<Base::Vec3> GetViewCircleVertices(const Engine::Camera* view, Base::Vec3 position, float radius,
                                                         int subdivisions, bool closeShape = true,
                                                         bool clockwise = false);
    // A closed flat arrow whose face turns towards start + facingNormal, or towards the camera when that is zero.
    static std::vector<Base::Vec3> GetArrowVertices(const Engine::Camera* view, Base::Vec3 startPosition,
                                                    Base::Vec3 endPosition, Base::Vec3 facingNormal = Base::Vec3(0),
                                                    float arrowSize = 0.5f);
    static std::vector<Base::Vec3> GetViewArrowVertices(const Engine::Camera* view, Base::Vec3 position1,
                                                        Base::Vec3 position2, float arrowSize = 0.5f);
    // The outline on screen around two facing circles.
    static std::vector<Base::Vec3> GetViewCapsuleVertices(const Engine::Camera* view, Base::Vec3 position1,
                                                          float radius1, Base::Vec3 position2, float radius2,
                                                          int subdivisions);
    // The convex hull of the points as the camera sees them, found by wrapping from the leftmost one; the first
    // point stands first and last when the walk closes. Three points or fewer come back as they are.
    static std::vector<Base::Vec3> Get2DConvexHullShape(const Engine::Camera* view,
                                                        const std::vector<Base::Vec3>& vertices);
};

}  // namespace QZR
