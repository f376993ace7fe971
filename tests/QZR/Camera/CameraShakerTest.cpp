/*
 * Shakes a scene object through the event container or by direct calls and measures how far it
 * stands from its base. The shaker sleeps until a shake arrives, adds up the shakes in progress
 * frame by frame, and puts the object back and disables itself when none is left. The shakes push
 * by a constant amount, so offsets can be compared as plain numbers.
 */
#include "QZR/Camera/CameraShaker.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"
#include "Support/Engine/EngineTest.h"

namespace QZR {
namespace {

using Engine::Vec3;

class CameraShakerTest : public Testing::EngineTest {
protected:
    CameraShakerTest() {
        Engine::SceneObject& eye = Engine::SceneObject::Create("Eye");
        eye.SetPosition(kBase);
        shaker = &eye.Add<CameraShaker>();
    }

    // A constant push of `amount` to the right, for `duration` milliseconds.
    static std::unique_ptr<ShakeParameters> Push(float amount, int duration, int delayBeforeRepeat = 0) {
        auto shake = std::make_unique<ShakeParameters>();
        shake->duration = duration;
        shake->horizontalMove = Base::Curve::Linear(0, 1, 1, 1);
        // Both ends of the range are the same, so whatever is picked from it is the amount.
        shake->horizontalRange = Core::MinMaxRange(amount, amount);
        shake->verticalMove = Base::Curve::Linear(0, 0, 1, 0);
        shake->delayBeforeRepeat = delayBeforeRepeat;
        return shake;
    }

    float Offset() const { return shaker->Owner().Position().x - kBase.x; }

    // Away from the origin, so that going back to the base differs from being reset to zero.
    static constexpr Vec3 kBase{1, 2, 3};
    CameraShaker* shaker;
    EventSystemRef<CameraShakeEventContainer> events;
};

TEST_F(CameraShakerTest, ShakesAddUpAndTheObjectComesBackWhenTheLastEnds) {
    EXPECT_FALSE(shaker->IsEnabled());
    // The events carry bare pointers, so these owners must stay alive for as long as the shakes
    // run.
    const auto short_ = Push(0.5f, 250), long_ = Push(0.25f, 500);
    events.Events()->cameraShake.Invoke(short_.get());
    events.Events()->cameraShake.Invoke(long_.get());
    EXPECT_EQ(shaker->shakeCount(), 2);
    RunFrames();
    EXPECT_NEAR(Offset(), 0.75f, 1e-5);

    int frames = 1;
    // The limit of 100 frames keeps a shake that never ends from hanging the test. At 60 frames a
    // second 250 milliseconds are 15 frames, and 500 are 30.
    while (shaker->shakeCount() == 2 && frames < 100) {
        RunFrames();
        ++frames;
    }
    EXPECT_NEAR(frames, 15, 1);
    RunFrames();
    EXPECT_NEAR(Offset(), 0.25f, 1e-5);
    while (shaker->IsEnabled() && frames < 100) {
        RunFrames();
        ++frames;
    }
    EXPECT_NEAR(frames, 30, 1);
    // Compared exactly: the base is restored, not reached by taking offsets away, which could
    // leave a rounding error.
    EXPECT_EQ(shaker->Owner().Position(), kBase);
    EXPECT_EQ(shaker->shakeCount(), 0);
}

TEST_F(CameraShakerTest, ARepeatingShakeGoesOnUntilStoppedAndAPausedClockHoldsIt) {
    // One round is 100 milliseconds of push and 200 of rest. The checks fall at 50, in the first
    // push, at 150, in the rest, and at 350, in the second push.
    const auto repeating = Push(0.5f, 100, 200);
    shaker->Shake(repeating.get());
    RunSeconds(0.05);
    EXPECT_NEAR(Offset(), 0.5f, 1e-5);
    // In the pause between passes it stands at the place it had before.
    RunSeconds(0.1);
    EXPECT_NEAR(Offset(), 0, 1e-5);
    RunSeconds(0.2);
    EXPECT_NEAR(Offset(), 0.5f, 1e-5);

    Engine::Time::SetScale(0);
    RunSeconds(1);
    EXPECT_NEAR(Offset(), 0.5f, 1e-5);
    Engine::Time::SetScale(1);

    events.Events()->cameraStopShake.Invoke();
    // No frame runs between the stop and this check, so the return must happen within the call.
    EXPECT_EQ(shaker->Owner().Position(), kBase);
    EXPECT_FALSE(shaker->IsEnabled());
    RunSeconds(1);
    EXPECT_EQ(shaker->Owner().Position(), kBase);
}

TEST_F(CameraShakerTest, WithoutParametersTheDefaultShakesAndDisablingStopsIt) {
    const auto fallback = Push(0.3f, 1000);
    shaker->defaultShake = fallback.get();
    // An empty pointer stands for the default shake.
    events.Events()->cameraShake.Invoke({});
    RunFrames(2);
    EXPECT_NEAR(Offset(), 0.3f, 1e-5);
    // The default lasts a second and only two frames have passed, so it is the disabling that ends
    // it.
    shaker->SetEnabled(false);
    EXPECT_EQ(shaker->Owner().Position(), kBase);
    RunFrames(2);
    EXPECT_EQ(shaker->Owner().Position(), kBase);
}

}  // namespace
}  // namespace QZR
