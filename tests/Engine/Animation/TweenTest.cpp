/*
 * Checks the easing curves, then the tweens that move, scale and turn one object over time. The
 * fixture owns a single target, and its helpers start a linear slide or let time pass and return
 * the x position. Since Slide is linear, positions on the way can be worked out by hand. Callbacks
 * append to calls, which shows both how often and in what order they ran.
 */
#include "Base/Reflection/Enum.h"
#include "Engine/Animation/Tweens.h"
#include "Support/Engine/EngineTest.h"

namespace Engine {
namespace {

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const auto& [name, value] : Base::Enumerators<Ease>()) {
        const auto ease = static_cast<Ease>(value);
        // Step is left out because it is meant to jump. The counter is a float so that i / 1000
        // keeps its fraction.
        for (float i = 0; i < 1000 && ease != Ease::Step; ++i)
            ASSERT_NEAR(Evaluate(ease, i / 1000), Evaluate(ease, (i + 1) / 1000), 0.02) << name << " at " << i;
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    // The first half follows 4 * t * t * t, here 4 * 0.015625.
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);
    // This ease runs past its goal by about a tenth before it settles.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1, 0.001);
}

class Tweening : public Testing::EngineTest {
protected:
    Tween Slide(float to, float seconds) {
        return Tweens::MoveLocal(object, {to, 0, 0}, seconds).SetEase(Ease::Linear);
    }

    float XAfter(double seconds) {
        RunSeconds(seconds);
        return object.LocalPosition().x;
    }

    SceneObject& object = SceneObject::Create("Moved");
    std::string calls;
};

TEST_F(Tweening, StartsAfterItsDelayFromWhereTheTargetThenIs) {
    const Tween tween = Slide(10, 1).SetDelay(0.5f).OnComplete([&] { calls += "done"; });
    EXPECT_EQ(XAfter(0.4), 0);
    object.SetLocalPosition({2, 0, 0});
    // The start is read when the delay ends and not when the tween is made. One second in, half
    // the slide is done: 2 + 0.5 * 8 = 6.
    EXPECT_NEAR(XAfter(0.6), 6, 0.01);
    EXPECT_EQ(XAfter(1), 10);
    EXPECT_TRUE(tween.IsDone());
    // Completing a tween that is already done must not call OnComplete again.
    tween.Complete();
    EXPECT_EQ(calls, "done");
}

TEST_F(Tweening, Loops) {
    const std::tuple<Tween::Loop, float, float> cases[] = {
        {Tween::Loop::Restart, 1, 4}, {Tween::Loop::Yoyo, 3, 0}, {Tween::Loop::Incremental, 5, 8}};
    for (const auto& [loop, onTheWay, atTheEnd] : cases) {
        object.SetLocalPosition({});
        Slide(4, 1).SetLoops(2, loop);
        // A quarter into the second pass, Restart is at 1 again, Yoyo is on its way back at 3, and
        // Incremental goes on from 4 to 5.
        EXPECT_NEAR(XAfter(1.25), onTheWay, 0.01);
        EXPECT_EQ(XAfter(1), atTheEnd);
    }
}

TEST_F(Tweening, CompleteAndKillByTarget) {
    Slide(4, 1).SetLoops(Tween::kForever, Tween::Loop::Yoyo);
    Tweens::Scale(object, 3, 5);
    RunSeconds(0.5);
    Tweens::Complete(object);
    // Complete ends even an endless tween, and this Yoyo comes to rest at its start.
    EXPECT_EQ(XAfter(0.2), 0);
    EXPECT_EQ(object.LocalScale(), Vec3(3));

    Slide(4, 1).OnComplete([&] { calls += "done"; });
    RunSeconds(0.5);
    Tweens::Kill(object);
    // Kill leaves the object where it was, halfway at 2, and skips OnComplete.
    EXPECT_NEAR(XAfter(1), 2, 0.01);
    EXPECT_EQ(calls, "");
}

TEST_F(Tweening, ASequenceRunsItsPartsInTurn) {
    // Each call makes a new sequence, as the cases below each use one up.
    const auto build = [&] {
        return Tweens::Sequence(object)
            .Append(Slide(4, 1))
            .Join(Tweens::Scale(object, 2, 0.5f))
            .AppendCall([&] { calls += "a"; })
            .AppendInterval(1)
            .Append(Slide(0, 1))
            .AppendCall([&] { calls += "b"; })
            .OnComplete([&] { calls += "!"; });
    };
    // The joined scale runs alongside the first slide and adds no time: 1 + 1 + 1 = 3.
    EXPECT_EQ(build().Duration(), 3);
    EXPECT_NEAR(XAfter(0.75), 3, 0.01);
    EXPECT_EQ(object.LocalScale(), Vec3(2));
    EXPECT_EQ(calls, "");
    // 2.25 s in, the slide back has run for a quarter of a second: 4 - 1 = 3.
    EXPECT_NEAR(XAfter(1.5), 3, 0.01);
    EXPECT_EQ(XAfter(1), 0);
    EXPECT_EQ(std::exchange(calls, ""), "ab!");

    // Complete alone skips the calls inside and runs just OnComplete, while passing true runs them
    // too. The looped sequence repeats a and b but completes once, although its ease overshoots at
    // both ends.
    build().Complete();
    build().Complete(true);
    build().SetLoops(2).SetEase(Ease::InOutBack);
    EXPECT_EQ(XAfter(7), 0);
    EXPECT_EQ(calls, "!ab!abab!");
}

TEST_F(Tweening, TurnsGoTheWholeWayAndAPunchComesBack) {
    Tweens::Rotate(object, {0, 0, 360}, 1).SetEase(Ease::Linear);
    Tweens::PunchScale(object, Vec3(1), 1, 1);
    RunSeconds(0.5);
    // A full turn ends where it began, so taking the shortest way would not move at all.
    EXPECT_NEAR(object.LocalEulerAngles().z, 180, 0.1);
    EXPECT_NEAR(object.LocalScale().x, 1.5, 0.01);
    RunSeconds(1);
    EXPECT_EQ(object.LocalScale(), Vec3(1));

    object.SetEulerAngles({0, 90, 0});
    Tweens::RotateBy(object, {0, 0, 90}, 1).Complete();
    // The turn is about the parent's z axis. About the object's own, the forward direction would
    // not change.
    EXPECT_NEAR(object.Forward().y, 1, 0.001);
}

TEST_F(Tweening, DiesWithItsTargetOrOnAnError) {
    Testing::ExpectError("broken");
    const Tween broken = Tweens::Float(object, 0, 1, 1, [](float) { throw Base::Error("broken"); });
    const Tween slide = Slide(4, 1).OnComplete([&] { calls += "done"; });
    RunFrames(2);
    // The exception is logged and ends its own tween, while the other on the same target goes on.
    EXPECT_TRUE(broken.IsDone());
    EXPECT_FALSE(slide.IsDone());
    object.Destroy();
    RunSeconds(2);
    EXPECT_TRUE(slide.IsDone());
    EXPECT_EQ(calls, "");
}

}  // namespace
}  // namespace Engine
