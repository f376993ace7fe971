// The framework's curve and geometry helpers beside what the engine and the toolkit already offer for the same work,
// over the same inputs in one run: a point on a curve, the nearest point of a segment, and a ray against a sphere.

#include "Base/Curve.h"
#include "Base/Maths.h"
#include "Base/Random.h"
#include "Hollowpine/Maths/EnhancedMath.h"
#include "QZR/Extensions/VectorExtensions.h"
#include "QZR/Maths/Bezier.h"
#include "QZR/Maths/CatmullRom.h"
#include "QZR/Maths/CubicSpline.h"
#include "QZR/Maths/Intersections.h"
#include "QZR/Maths/QZRMath.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using Base::Vec3;

constexpr int kPoints = 1024;

std::vector<Vec3> RandomPoints() {
    Base::RandomGenerator random(7);
    std::vector<Vec3> points(kPoints);
    for (Vec3& point : points)
        point = random.InsideUnitSphere() * 10.0f;
    return points;
}

std::vector<float> Times() {
    std::vector<float> times(kPoints);
    for (int i = 0; i < kPoints; ++i)
        times[i] = static_cast<float>(i) / kPoints;
    return times;
}

const std::vector<Vec3> points = RandomPoints();
const std::vector<float> times = Times();

// --- A value along a curve: the engine's keyed curve, and the framework's splines of one coordinate.

void EngineCurve(benchmark::State& state) {
    const Base::Curve curve = Base::Curve::Parse("0:0 0.3:1.2 0.7:0.4 1:1");
    for (auto _ : state) {
        for (const float t : times)
            benchmark::DoNotOptimize(curve.Evaluate(t));
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

void FrameworkCatmullRom(benchmark::State& state) {
    for (auto _ : state) {
        for (const float t : times)
            benchmark::DoNotOptimize(QZR::CatmullRom::Get(points[0], points[1], points[2], points[3], t));
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

void FrameworkHermite(benchmark::State& state) {
    const QZR::SimpleCubicSpline spline(points[0], points[1], points[2], points[3]);
    for (auto _ : state) {
        for (const float t : times)
            benchmark::DoNotOptimize(spline.Interpolate(t));
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

// --- A point on a Bézier curve: the engine's quadratic, and the framework's quadratic and cubic.

void EngineBezier2(benchmark::State& state) {
    for (auto _ : state) {
        for (const float t : times)
            benchmark::DoNotOptimize(Base::Bezier(points[0], points[1], points[2], t));
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

void FrameworkBezier2(benchmark::State& state) {
    for (auto _ : state) {
        for (const float t : times)
            benchmark::DoNotOptimize(QZR::Bezier::Bezier2(points[0], points[1], points[2], t));
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

void FrameworkBezier3(benchmark::State& state) {
    for (auto _ : state) {
        for (const float t : times)
            benchmark::DoNotOptimize(QZR::Bezier::Bezier3(points[0], points[1], points[2], points[3], t));
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

// --- The nearest point of a segment.

void ToolkitNearestOnSegment(benchmark::State& state) {
    for (auto _ : state) {
        for (const Vec3& point : points)
            benchmark::DoNotOptimize(
                Hollowpine::EnhancedMath::GetNearestPointOnFiniteLine(points[0], points[1], point));
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

void FrameworkProjectOnSegment(benchmark::State& state) {
    for (auto _ : state) {
        for (const Vec3& point : points)
            benchmark::DoNotOptimize(QZR::QZRMath::ProjectPointOnLineSegment(point, points[0], points[1]));
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

// --- A ray against a sphere: the toolkit's yes or no, and the framework's point and record.

void ToolkitRayHitsSphere(benchmark::State& state) {
    for (auto _ : state) {
        for (const Vec3& point : points) {
            const Base::Ray ray{point, Base::Normalized(-point)};
            benchmark::DoNotOptimize(Hollowpine::EnhancedMath::RayIntersectsSphere(ray, {1, 0, 0}, 2));
        }
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

void FrameworkRayIntersectSphere(benchmark::State& state) {
    for (auto _ : state) {
        for (const Vec3& point : points) {
            benchmark::DoNotOptimize(
                QZR::Vector3Extensions::RayIntersectSphere(point, Base::Normalized(-point), {1, 0, 0}, 2));
        }
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

void FrameworkRaySphereIntersection(benchmark::State& state) {
    for (auto _ : state) {
        for (const Vec3& point : points)
            benchmark::DoNotOptimize(QZR::RaySphereIntersection(point, Base::Normalized(-point), {1, 0, 0}, 2).t);
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

BENCHMARK(EngineCurve);
BENCHMARK(FrameworkCatmullRom);
BENCHMARK(FrameworkHermite);
BENCHMARK(EngineBezier2);
BENCHMARK(FrameworkBezier2);
BENCHMARK(FrameworkBezier3);
BENCHMARK(ToolkitNearestOnSegment);
BENCHMARK(FrameworkProjectOnSegment);
BENCHMARK(ToolkitRayHitsSphere);
BENCHMARK(FrameworkRayIntersectSphere);
BENCHMARK(FrameworkRaySphereIntersection);

}  // namespace
