/*
 * Runs the components that turn, follow or hold an object for a few frames and compares the pose
 * they leave. All of them act on one mover below a turned and shifted parent, so a mix-up of local
 * and world space shows in the result. Frames last 1/60 of a second, and the time scale decides
 * how much of that reaches the components on the game clock. A change of settings shows only after
 * the frames that follow it.
 */
#include "Engine/Time.h"
#include "Hollowpine/Scene/AutoRotateUnscaled.h"
#include "Hollowpine/Scene/ParentConstraint.h"
#include "Hollowpine/Scene/SimpleFollow.h"
#include "Hollowpine/Scene/SimpleParent.h"
#include "Hollowpine/Scene/SimpleRotation.h"
#include "Support/Engine/EngineTest.h"

namespace Hollowpine {
namespace {

using Engine::Quat;
using Engine::Vec3;

// The same turn, whichever of its two signs.
testing::AssertionResult SameTurn(Quat a, Quat b) {
    // A quaternion and its negative are the same turn, hence the absolute value. The dot is the
    // cosine of half the angle between them, so turns up to about half a degree apart pass.
    if (std::abs(glm::dot(a, b)) > 1 - 1e-5f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "turns differ by " << glm::degrees(glm::angle(glm::inverse(a) * b)) << "°";
}

testing::AssertionResult Near(Vec3 a, Vec3 b) {
    if (glm::distance(a, b) < 1e-4f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << a.x << " " << a.y << " " << a.z << " is not " << b.x << " " << b.y << " "
                                       << b.z;
}

struct Motion : Testing::EngineTest {
    // The start turn is a member with its own initialiser, so it is ready before this body uses
    // it.
    Motion() {
        // A parent that is turned and moved, so that "own" and "world" differ.
        tilted = &Engine::SceneObject::Create("tilted");
        tilted->SetLocalPosition({1, 2, 3});
        tilted->SetLocalRotation(Base::AngleAxis(90, Base::kRight));
        mover = &Engine::SceneObject::Create("mover", tilted);
        mover->SetLocalRotation(start);
    }

    // Not the identity, so that turning about the object's own axes differs from turning about its
    // parent's.
    const Quat start = Base::AngleAxis(30, Base::kForward);
    Engine::SceneObject* tilted;
    Engine::SceneObject* mover;
};

TEST_F(Motion, SpinsTurnAboutTheirOwnAxesOnTheirClocks) {
    const std::pair<AutoRotateUnscaled::rotationAxis, Vec3> axes[] = {
        {AutoRotateUnscaled::rotationAxis::forward, Base::kForward},
        {AutoRotateUnscaled::rotationAxis::right, Base::kRight},
        {AutoRotateUnscaled::rotationAxis::up, Base::kUp},
    };
    // The game clock stands still for the whole loop and on into the first part of the Euler case,
    // which needs it too.
    Engine::Time::SetScale(0);
    for (const auto& [axis, direction] : axes) {
        // Each axis begins from the same pose, which also drops whatever the previous component
        // turned.
        mover->SetLocalRotation(start);
        auto& spin = mover->Add<AutoRotateUnscaled>();
        spin.axis = axis;
        RunFrames(15);  // a quarter of a second, the game clock standing still
        // 90 degrees in a quarter of a second is a default of 360 a second. The new turn is
        // multiplied on the right, which makes it one about the object's own axis.
        EXPECT_TRUE(SameTurn(mover->LocalRotation(), start * Base::AngleAxis(90, direction))) << int(axis);
        spin.DestroyComponent();
        RunFrames();
    }

    // The game clock's scale drives the other, Euler angles a second.
    mover->SetLocalRotation(start);
    mover->Add<SimpleRotation>().rotation = {0, 120, 0};
    RunFrames(15);
    // The scale is still 0, so 15 frames turn nothing.
    EXPECT_TRUE(SameTurn(mover->LocalRotation(), start));
    Engine::Time::SetScale(0.5f);
    RunFrames(30);
    // 30 frames at half speed are 0.25 seconds of game time, and 120 * 0.25 = 30 degrees.
    EXPECT_TRUE(SameTurn(mover->LocalRotation(), start * Base::AngleAxis(30, Base::kUp)));
}

TEST_F(Motion, AFollowerJumpsOrEasesOnGameTime) {
    Engine::SceneObject& target = Engine::SceneObject::Create("target");
    target.SetPosition({10, 0, 0});
    auto& follow = mover->Add<SimpleFollow>();
    follow.offset = {0, 1, 0};
    RunFrames();
    // Without a target the mover keeps its place, which is its parent's, as its own local position
    // is zero.
    EXPECT_TRUE(Near(mover->Position(), {1, 2, 3})) << "nothing to follow";

    follow.followTransform = &target;
    RunFrames();
    // Without smoothing it takes the target's place plus the offset in one frame. The place is a
    // world one: the tilted parent does not change it.
    EXPECT_TRUE(Near(mover->Position(), {10, 1, 0}));

    follow.smooth = true;
    target.SetPosition({40, 0, 0});
    RunFrames();
    EXPECT_TRUE(Near(mover->Position(), {14, 1, 0})) << "8 a second, over a frame of 1/60: 2/15 of 30";
    Engine::Time::SetScale(0);
    RunFrames(10);
    // A stopped game clock gives the easing a step of zero, even over ten frames.
    EXPECT_TRUE(Near(mover->Position(), {14, 1, 0}));
    Engine::Time::SetScale(1);
    follow.followLerpRate = 1000;  // more than the whole way in a frame: no farther than the target
    RunFrames();
    // 1000 / 60 is more than 16 times the way, so the share is limited to 1. Without the limit it
    // would shoot past.
    EXPECT_TRUE(Near(mover->Position(), {40, 1, 0}));
}

TEST_F(Motion, AStandInParentGivesItsPoseButNotItsScale) {
    Engine::SceneObject& first = Engine::SceneObject::Create("first");
    first.SetPosition({5, 0, 0});
    first.SetRotation(Base::AngleAxis(90, Base::kUp));
    first.SetLocalScale(Vec3(3));
    Engine::SceneObject& second = Engine::SceneObject::Create("second");
    second.SetPosition({0, -4, 0});

    auto& copy = mover->Add<SimpleParent>();
    mover->SetLocalScale(Vec3(0.5f));
    RunFrames();
    EXPECT_TRUE(Near(mover->Position(), {1, 2, 3})) << "no parent yet";
    copy.SetParent(&first);
    RunFrames();
    // The pose is taken over as it is, without keeping the distance the two had when the parent
    // was set.
    EXPECT_TRUE(Near(mover->Position(), {5, 0, 0}));
    EXPECT_TRUE(SameTurn(mover->Rotation(), first.Rotation()));
    EXPECT_TRUE(mover->IsChildOf(*tilted));
    EXPECT_EQ(mover->LocalScale(), Vec3(0.5f));
    // A new parent replaces the old one completely, so the turn goes back to none as well.
    copy.SetParent(&second);
    RunFrames();
    EXPECT_TRUE(Near(mover->Position(), {0, -4, 0}));
    EXPECT_TRUE(SameTurn(mover->Rotation(), Quat(1, 0, 0, 0)));
}

TEST_F(Motion, AConstraintHoldsAnAnchorsChildPlace) {
    Engine::SceneObject& anchor = Engine::SceneObject::Create("anchor");
    anchor.SetPosition({5, 0, 0});
    anchor.SetRotation(Base::AngleAxis(90, Base::kUp));
    anchor.SetLocalScale(Vec3(2));
    auto& constraint = mover->Add<ParentConstraint>();
    constraint.anchor = &anchor;
    constraint.localPosition = {1, 0, 0};
    RunFrames();
    // Its own x, turned about y to -z, twice as far.
    EXPECT_TRUE(Near(mover->Position(), {5, 0, -2}));
    EXPECT_TRUE(SameTurn(mover->Rotation(), anchor.Rotation()));
    // The anchor's scale stretches the local position even while useAnchorScale is off; the flag
    // only decides about the mover's own scale.
    EXPECT_EQ(mover->LocalScale(), Vec3(1));

    constraint.useAnchorScale = true;
    constraint.localScale = {1, 2, 3};
    anchor.SetPosition({0, 0, 0});
    RunFrames();
    EXPECT_TRUE(Near(mover->Position(), {0, 0, -2}));
    // The scales are multiplied axis by axis: 2 * (1, 2, 3) = (2, 4, 6).
    EXPECT_EQ(mover->LocalScale(), Vec3(2, 4, 6));
}

TEST_F(Motion, AConstraintRefusesItselfAndWhatLiesBelowIt) {
    Engine::SceneObject& child = Engine::SceneObject::Create("child", mover);
    Engine::SceneObject& grandchild = Engine::SceneObject::Create("grandchild", &child);
    Engine::SceneObject& other = Engine::SceneObject::Create("other");
    auto& constraint = mover->Add<ParentConstraint>();
    // An anchor below the mover would move with it and so chase itself, at any depth, which is why
    // the grandchild is tried too. The mover's real parent is above it and is accepted.
    const std::pair<Engine::SceneObject*, bool> cases[] = {
        {nullptr, false}, {mover, false}, {&child, false}, {&grandchild, false}, {tilted, true}, {&other, true},
    };
    for (const auto& [anchor, isFit] : cases) {
        constraint.anchor = anchor;
        const std::string name = anchor ? anchor->Name() : "none";
        EXPECT_EQ(constraint.CheckParent(), isFit) << name;
        // CheckParent() does more than answer: it also clears an anchor that it refuses, so the
        // field has to be set again for each case.
        EXPECT_EQ(bool(constraint.anchor), isFit) << name;
    }
}

}  // namespace
}  // namespace Hollowpine
