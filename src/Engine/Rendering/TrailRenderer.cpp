/*
 * Records where each enabled trail's object has been, whenever the simulation event is raised, and
 * submits those points as a ribbon. Points and birth times run in parallel, so every change is
 * made to both.
 */
#include "Engine/Rendering/TrailRenderer.h"

#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"

namespace Engine {

REGISTER(TrailRenderer)
AT_STARTUP(Runtime::onSimulate.Add(&TrailRenderer::AdvanceAll));

void TrailRenderer::AdvanceAll() {
    Scene::ForEach<TrailRenderer>([](TrailRenderer& trail) {
        if (trail.IsEnabled())
            trail.Advance();
    });
}

void TrailRenderer::Advance() {
    const double now = Time::Elapsed();
    const Vec3 position = Owner().Position();
    while (!points.empty() && now - birthTimes.back() > time) {
        points.pop_back();
        birthTimes.pop_back();
    }
    // Distance is measured from the last recorded point, so slow movement adds up: at 0.02 a frame
    // and a minimum of 0.05, every third frame adds one.
    if (emitting && (points.empty() || glm::distance(points.front(), position) >= minVertexDistance)) {
        points.insert(points.begin(), position);
        birthTimes.insert(birthTimes.begin(), now);
    }
}

void TrailRenderer::Clear() {
    points.clear();
    birthTimes.clear();
}

void TrailRenderer::Submit(DrawList& list) {
    SubmitThrough(list, points);
}

}  // namespace Engine
