/*
 * Checks that a layer moves by a share of the way its anchor has gone since the start. The fixture
 * sets up both objects, Start adds the component and runs a frame so that it takes its start
 * positions, and the tests then move the anchor and run further frames.
 */
#include "QZR/Scene/ParallaxTransform.h"

#include "Support/Engine/EngineTest.h"

namespace QZR {
namespace {

using Engine::Vec3;

struct Parallax : Testing::EngineTest {
    Parallax() {
        anchor = &Engine::SceneObject::Create("anchor");
        anchor->SetPosition({-3, 1, 0});
        Engine::SceneObject& holder = Engine::SceneObject::Create("holder");
        // Far from the origin, so that mixing up local and world positions would show: the start
        // is x = 2, not 102.
        holder.SetPosition({100, 0, 0});
        layer = &Engine::SceneObject::Create("layer", &holder);
        layer->SetLocalPosition({2, 5, 0});
    }

    ParallaxTransform& Start(Vec3 factor) {
        auto& parallax = layer->Add<ParallaxTransform>();
        parallax.anchor = anchor;
        parallax.translateFactor = factor;
        RunFrames();
        return parallax;
    }

    Engine::SceneObject* anchor;
    Engine::SceneObject* layer;
};

TEST_F(Parallax, MovesByAShareOfTheAnchorsWayWithinItsBounds) {
    ParallaxTransform& parallax = Start({0.5f, 0, 2});
    EXPECT_TRUE(parallax.initialized);
    EXPECT_EQ(parallax.anchorStartPosition, Vec3(-3, 1, 0));
    EXPECT_EQ(parallax.startPosition, Vec3(2, 5, 0));

    anchor->SetPosition({1, 7, -1});
    RunFrames();
    // The anchor went (4, 6, -1); times (0.5, 0, 2) that is (2, 0, -2), added to the start (2, 5,
    // 0).
    EXPECT_EQ(layer->LocalPosition(), Vec3(4, 5, -2));

    parallax.useMaxLocalPosition = true;
    parallax.maxLocalPosition = {3, 100, 100};
    RunFrames();
    EXPECT_EQ(layer->LocalPosition(), Vec3(3, 5, -2));
    // The minimum comes first, so that a maximum below it wins.
    parallax.useMinLocalPosition = true;
    parallax.minLocalPosition = {3.5f, 6, -1};
    RunFrames();
    EXPECT_EQ(layer->LocalPosition(), Vec3(3, 6, -1));
}

TEST_F(Parallax, StandsStillUntilItHasAStart) {
    // Start is not used here, because the first frame has to run without an anchor.
    auto& parallax = layer->Add<ParallaxTransform>();
    parallax.translateFactor = Vec3(1);
    RunFrames();
    parallax.anchor = anchor;
    anchor->SetPosition({0, 0, 0});
    RunFrames();
    EXPECT_FALSE(parallax.initialized);
    EXPECT_EQ(layer->LocalPosition(), Vec3(2, 5, 0));
    parallax.Initialize();
    // The start was taken with the anchor at 0, so x = 2 + 1 * 1.
    anchor->SetPosition({1, 0, 0});
    RunFrames();
    EXPECT_EQ(layer->LocalPosition(), Vec3(3, 5, 0));
}

}  // namespace
}  // namespace QZR
