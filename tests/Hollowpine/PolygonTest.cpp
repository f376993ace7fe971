/*
 * Checks how points are pushed out of a polygon and how a trigger reports objects moving in and
 * out of one. Both parts build on Square(), whose corners are given relative to its object. The
 * trigger case records each event as a letter, so that one string shows which events came in a
 * frame and in what order.
 */
#include "Engine/Scene/SceneObject.h"
#include "Hollowpine/Geometry/EditablePolygonCollider.h"
#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Hollowpine {
namespace {

using Base::Vec2;
using Base::Vec3;

// Pushes are worked out in floats, so 1 - 0.9 is not exactly 0.1 and needs a small tolerance.
MATCHER_P(Near, want, "") {
    return glm::distance(arg, want) < 1e-6f;
}

class Polygons : public Testing::EngineTest {
protected:
    // A unit square at the origin, or wherever its object stands.
    PolygonCollider2D& Square(Vec3 at = Vec3(0)) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Square");
        object.SetPosition(at);
        PolygonCollider2D& square = object.Add<PolygonCollider2D>();
        square.paths = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
        return square;
    }
};

TEST_F(Polygons, PushPointsOutOnTheNearestEdge) {
    const PolygonCollider2D& square = Square();
    // The right edge is nearest, 1 - 0.9 = 0.1 away. A point that is already outside gets no push,
    // with or without a range of directions.
    EXPECT_THAT(PushOutPoint(square, {0.9f, 0.5f}), Near(Vec2(0.1f, 0)));
    EXPECT_EQ(PushOutPoint(square, {1.5f, 0.5f}), Vec2(0, 0));
    EXPECT_EQ(PushOutPoint(square, {1.5f, 0.5f}, {1, 0}, 90), Vec2(0, 0));
    // Only upward and leftward pushes, between up and 90 degrees on from it.
    const Vec2 ranged = PushOutPoint(square, {0.9f, 0.4f}, {0, 1}, 90);
    // The right edge is still nearest but out of range. Of the directions left, up needs 1 - 0.4 =
    // 0.6 and left would need 0.9.
    EXPECT_THAT(ranged, Near(Vec2(0, 0.6f)));
    // Straight back from the start of the range is 180 degrees on, inside a whole turn, though the cross product of
    // (-1, 0) and (0.1, 0) is -0.
    EXPECT_THAT(PushOutPoint(square, {0.9f, 0.5f}, {-1, 0}, 360), Near(Vec2(0.1f, 0)));

    // The object's x and y move the polygon, and its z of 3 plays no part.
    const PolygonCollider2D& moved = Square({5, 0, 3});
    EXPECT_TRUE(moved.OverlapPoint({5.5f, 0.5f}));
    EXPECT_FALSE(moved.OverlapPoint({0.5f, 0.5f}));
}

TEST_F(Polygons, TriggersTellEnteringStayingAndLeaving) {
    PolygonCollider2D& square = Square();
    PolygonTrigger2D& trigger = square.Owner().Add<PolygonTrigger2D>();
    std::string heard;
    const auto listen = [&](Base::Event<>& event, char letter) {
        event.Add(&trigger, [&heard, letter] { heard += letter; });
    };
    listen(trigger.onFirstTransformEnter, 'F');
    listen(trigger.onAnyTransformEnter, 'E');
    listen(trigger.onAnyTransformStay, 'S');
    listen(trigger.onAnyTransformExit, 'X');
    listen(trigger.onLastTransformExit, 'L');

    Engine::SceneObject& a = Engine::SceneObject::Create("a");
    Engine::SceneObject& b = Engine::SceneObject::Create("b");
    a.SetPosition({5, 5, 0});
    b.SetPosition({5, 5, 0});
    trigger.SetTransforms({a, b});
    RunFrames();
    // Starting outside is not a change, so no exit is heard. The exchange empties the string,
    // which keeps each frame's letters apart.
    EXPECT_EQ(std::exchange(heard, {}), "");
    EXPECT_FALSE(trigger.AnyTransformIsInside());

    a.SetPosition({0.5f, 0.5f, 0});
    b.SetPosition({0.2f, 0.2f, 0});
    RunFrames();
    // The first-enter event comes before the two single enters. Staying is told once a frame, not
    // once for each object inside, and already in the frame of entering.
    EXPECT_EQ(std::exchange(heard, {}), "FEES");
    RunFrames();
    EXPECT_EQ(std::exchange(heard, {}), "S");
    a.SetPosition({5, 5, 0});
    b.SetPosition({5, 5, 0});
    RunFrames();
    // Each object leaves on its own before the last-exit event, and with nobody left inside there
    // is no stay.
    EXPECT_EQ(std::exchange(heard, {}), "XXL");
    EXPECT_FALSE(trigger.AnyTransformIsInside());
}

}  // namespace
}  // namespace Hollowpine
