/*
 * Draws a set of gizmos in LateUpdate, placed by offsets from the owner's position, so they move
 * with it. Some calls take their colour as an argument; the plain lines use the shared
 * QZR::Gizmos::color, which must be set before they are drawn.
 */
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/SceneObject.h"
#include "QZR/Gizmos/EnhancedGizmos.h"
#include "QZR/Gizmos/Geometry.h"
#include "QZR/Gizmos/Gizmos.h"

#include <vector>

namespace Play {

namespace {

void DrawOutline(const std::vector<Base::Vec3>& points, Base::Color color) {
    QZR::Gizmos::color = color;
    // Joins neighbours only, so n points give n - 1 lines, and a closed outline needs its first
    // point again at the end. Starting at 1 lets an empty list draw nothing.
    for (size_t k = 1; k < points.size(); ++k)
        QZR::Gizmos::DrawLine(points[k - 1], points[k]);
}

}  // namespace

// Every kind of gizmo around its object, drawn afresh each frame; the shapes that face a view face the main camera.
class GizmoSample : public Engine::Behaviour {
    void LateUpdate() override {
        const Base::Vec3 at = Owner().Position();
        QZR::GizmosExtensions::DrawMarker(at + Base::Vec3(-3, 1, 0), 1, Base::Color::Parse("#FFC93C"), 0);
        QZR::GizmosExtensions::DrawVector(at + Base::Vec3(-3, 0, 0), Base::Vec3(1, 2, 0), 0.3f,
                                          Base::Color::Parse("#4FD8FF"), 0);
        QZR::GizmosExtensions::DrawTriangle(at + Base::Vec3(1.5f, 0, 0), at + Base::Vec3(3.5f, 0, 0),
                                            at + Base::Vec3(2.5f, 2, 0), Base::Color::Parse("#4CD964"));
        QZR::Geometry::DrawCircleGizmo(at, 1.5f, Base::Color::Parse("#B878FF"), 48);
        // The sphere's callback passes no colour, so its lines take the one set here.
        QZR::Gizmos::color = Base::Color::Parse("#B9B5EE");
        QZR::Geometry::DrawLineSphere(
            at + Base::Vec3(0, 1.5f, 0), 0.8f, [](Base::Vec3 from, Base::Vec3 to) { QZR::Gizmos::DrawLine(from, to); },
            32);

        // Fetched anew each frame, so the two outlines below follow a change of main camera.
        const Engine::Camera* eye = Engine::Camera::Main().Get();
        DrawOutline(
            QZR::EnhancedGizmos::GetArrowVertices(eye, at + Base::Vec3(-2, -2.5f, 0), at + Base::Vec3(2, -2.5f, 0)),
            Base::Color::Parse("#FF5A6E"));
        DrawOutline(QZR::EnhancedGizmos::GetViewCapsuleVertices(eye, at + Base::Vec3(-1.5f, 4, 0), 0.6f,
                                                                at + Base::Vec3(1.5f, 4, 0), 0.9f, 24),
                    Base::Color::Parse("#FFC93C"));
    }

    DESCRIBE(GizmoSample, Engine::Behaviour)
};

REGISTER(GizmoSample)

}  // namespace Play
