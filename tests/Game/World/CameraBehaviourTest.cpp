/*
 * Checks the camera's two-finger turning and its shaking. Touches are fed in as raw input and the
 * turn is read back from the rig, while a shake is seen as a rotation that differs from rest.
 */
#include "Game/World/CameraBehaviour.h"

#include "Engine/Input/Input.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Core/GameTest.h"

namespace Game {
namespace {

class CameraBehaviourTest : public GameTest {
protected:
    CameraBehaviourTest() {
        SkipTutorial();
        RunSeconds(3);
    }

    static CameraBehaviour& Rig() { return *Engine::Scene::FindFirst<CameraBehaviour>(); }

    // How far a drag to the right turns it.
    float TurnWith(int fingers) {
        namespace Feed = Engine::Input::Feed;
        const float before = Rig().YRotation();
        for (const auto& [step, x] :
             {std::pair(&Feed::TouchDown, 200), {&Feed::TouchMove, 240}, {&Feed::TouchUp, 240}}) {
            // The fingers touch, move and lift together, with frames in between so that the rig
            // sees each phase.
            for (int finger = 0; finger < fingers; ++finger)
                step(finger, {x, 300 + 40 * finger});
            RunFrames(2);
        }
        return Rig().YRotation() - before;
    }
};

TEST_F(CameraBehaviourTest, TwoFingersTurnIt) {
    EXPECT_EQ(TurnWith(1), 0);
    // The drag runs from 200 to 240, hence the 40, and the product is 38.1.
    EXPECT_NEAR(TurnWith(2), 40 * 2.54 / 160 * 60, 0.01);
    EXPECT_EQ(TurnWith(3), 0);
}

TEST_F(CameraBehaviourTest, ALesserShakeDoesNotCutAGreaterOneShort) {
    const auto isShaken = [] { return Rig().GameCamera()->Owner().LocalRotation() != Base::Quat(1, 0, 0, 0); };
    Rig().ShakeCam(1, 2, 2);
    Rig().ShakeCam(0, 0.5f, 0.5f);
    // After 1 s the lesser shake's time is over and the greater one's is not. The next 1.1 s go
    // past the end of both.
    RunSeconds(1);
    EXPECT_TRUE(isShaken());
    RunSeconds(1.1);
    EXPECT_FALSE(isShaken());
}

}  // namespace
}  // namespace Game
