/*
 * Checks animators that are written as XML and drive the properties of a small scene. Load writes
 * the animator asset, builds an object with a Puppet, an Animator and a child arm, and keeps
 * references to all three. Each test then plays states or sets parameters, lets game time run, and
 * reads what the tracks, calls and behaviours did to the puppet. Puppet's notes text collects the
 * calls and state entries in order, so a single comparison covers both their number and their
 * sequence.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Animation/StateBehaviour.h"
#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

// The target of the tracks and calls. Its initial values matter: tests expect level 10 and the
// word plain to return once no state drives them.
class Puppet : public Component {
public:
    void Note(const std::string& text) { notes += text; }
    // Changes the state from within a call of the state that is playing.
    void Restart() { Owner().Get<Animator>()->Play("Rest"); }
    // Counts writes, which lets a test show that a finished state stops writing.
    void OnFieldsChanged() override { ++writeCount; }

    float level = 10;
    int stage = 0;
    Color paint;
    std::string word = "plain";
    std::string notes;
    int writeCount = 0;

    DESCRIBE(Puppet, Component, level, stage, paint, word, Note, Restart)
};

REGISTER(Puppet)

// Notes each entry on the puppet of the animator, whose "stage" tells it to throw or to switch its object off.
class Herald : public StateBehaviour {
public:
    // The note is made before the throw or the switching off, so an entry shows up in the notes
    // even when it fails.
    void OnStateEnter(SceneObject& animatorObject) override {
        Puppet& puppet = *animatorObject.Get<Puppet>();
        puppet.notes += std::string(animatorObject.Get<Animator>()->CurrentState()) + ";";
        if (puppet.stage == 1)
            throw Base::InvalidOperationError("Refused.");
        if (puppet.stage == 2)
            animatorObject.SetActive(false);
    }

    DESCRIBE(Herald, StateBehaviour)
};

REGISTER(Herald)

class Animating : public Testing::EngineTest {
protected:
    void Load(const std::string& states, const std::string& attributes = "") {
        // The opening tag takes the first line of the file and the states begin on the second,
        // which the line numbers in the mistakes test depend on.
        WriteAsset("animations/Show.xml", "<animator " + attributes + ">\n" + states + "</animator>");
        SceneObject& root =
            Build(R"(<Puppet with="Animator" controller="Show"><Object name="arm" offset="1 2 3"/></Puppet>)");
        animator = root.Get<Animator>();
        puppet = root.Get<Puppet>();
        arm = root.Find("arm");
    }

    float LevelAfter(double seconds) {
        RunSeconds(seconds);
        return puppet->level;
    }

    Ref<Animator> animator;
    Ref<Puppet> puppet;
    Ref<SceneObject> arm;
};

TEST_F(Animating, DrivesEveryKindOfPropertyAndPutsItBack) {
    Load(R"(<state name="Rest"/>
        <state name="Wave" ease="Linear">
          <track level="0: 0, 1: 4, 2: 8 InQuad" stage="0: 0, 2: 4" paint="0: black, 2: #FF0000" word="0: up, 1: down"/>
          <track of="arm" offset.y="0: 0, 2: 8" scale="2" angles.x="0: 0, 2: 160" active="0: true, 1.2: false"/>
          <track of="tail" optional="true" scale="2"/>
        </state>)");
    EXPECT_EQ(animator->ClipLength("Wave"), 2);
    EXPECT_EQ(animator->ClipLength("Missing"), 0);
    // The second argument is a fraction of the clip: 0.7 of 2 s is 1.4 s. Playing at 0.75 below
    // moves to 1.5 s and applies the tracks at once, with no frame run.
    animator->Play("Wave", 0.7f);
    // Moves the arm while the state holds it. The track owns only y, so x stays 7 from here on.
    arm->SetLocalPosition({7, 0, 3});
    animator->Play("Wave", 0.75f);
    // Halfway from the key at 1 s to the one at 2 s, InQuad gives 4 + 4 * 0.5 * 0.5 = 5. The stage
    // follows the linear ease of the state: three quarters of 4.
    EXPECT_EQ(puppet->level, 5);
    EXPECT_EQ(puppet->stage, 3);
    EXPECT_EQ(puppet->paint, (Color{0.75f, 0, 0, 1}));
    // Texts cannot be blended, so the last key passed counts.
    EXPECT_EQ(puppet->word, "down");
    EXPECT_EQ(arm->LocalPosition(), Vec3(7, 6, 3));
    EXPECT_EQ(arm->LocalScale(), Vec3(2));
    EXPECT_NEAR(glm::dot(arm->LocalRotation(), Base::FromEuler({120, 0, 0})), 1, 1e-5);
    EXPECT_FALSE(arm->IsActive());

    // The clip has half a second left; after it the last value is held.
    EXPECT_EQ(LevelAfter(1), 8);
    const int writesAtTheEnd = puppet->writeCount;
    RunSeconds(1);
    EXPECT_EQ(puppet->writeCount, writesAtTheEnd);

    animator->Play("Rest");
    EXPECT_EQ(puppet->level, 10);
    EXPECT_EQ(puppet->word, "plain");
    // y returns to the 2 it had before the state, not to the 0 set by hand meanwhile, while the
    // undriven x keeps its 7.
    EXPECT_EQ(arm->LocalPosition(), Vec3(7, 2, 3));
    EXPECT_TRUE(arm->IsActive());
}

TEST_F(Animating, CallsComeOnceEachInOrderUntilTheStateIsLeft) {
    Load(R"xml(<state name="Rest"/>
        <state name="Beat" loop="true"><call at="0.2" do="Note(b)"/><call do="Note(a)"/></state>
        <state name="Quit"><call do="Restart"/><call do="Note(never)"/></state>
        <state name="Vanish"><track active="false"/><call do="Note(never)"/></state>)xml");
    animator->Play("Beat");
    // Fast enough for several loops to end in one step; no call may be lost or doubled. Within a
    // loop time decides and not the order in the file: a has no time and comes at the start, b at
    // 0.2.
    animator->speed = 30;
    RunFrames();
    EXPECT_EQ(std::exchange(puppet->notes, ""), "ababa");

    animator->speed = 1;
    // Entering halfway skips the call at the start, so b is heard first and the a belongs to the
    // next loop.
    animator->Play("Beat", 0.5f);
    RunSeconds(0.15);
    // The first call of Quit leaves the state, and in Vanish the track switches the object off.
    // Either way the second call must stay silent.
    animator->Play("Quit");
    RunFrames(2);
    animator->Play("Vanish");
    RunFrames(2);
    EXPECT_EQ(puppet->notes, "ba");
    EXPECT_FALSE(puppet->Owner().IsActive());
}

TEST_F(Animating, TriggersAndParametersChooseTransitions) {
    Load(R"(<parameters mood="0" firing="false" pace="1"/>
        <state name="Rest"><transition to="Fire" when="firing, mood == 2"/></state>
        <state name="Fire" loop="true" length="1" speed="pace"><transition to="Rest" when="!firing" after="1"/></state>
        <state name="Hit" on="hit" length="0.5" next="Rest"/>)");
    const auto stateAfter = [&](double seconds) {
        RunSeconds(seconds);
        return animator->CurrentState();
    };
    animator->SetBool("firing", true);
    // Both conditions of the transition must hold, and mood is still 0.
    EXPECT_EQ(stateAfter(0.1), "Rest");
    animator->SetInteger("mood", 2);
    // The state takes its speed from this parameter, so its length of 1 passes in 0.5 s.
    animator->SetFloat("pace", 2);
    EXPECT_EQ(stateAfter(0.1), "Fire");
    animator->SetBool("firing", false);
    // After about 0.4 s at double speed some 0.8 of the length is done. The transition waits for
    // the whole of it, which the next 0.2 s complete.
    EXPECT_EQ(stateAfter(0.3), "Fire");
    EXPECT_EQ(stateAfter(0.2), "Rest");

    animator->SetTrigger("hit");
    EXPECT_EQ(stateAfter(0.4), "Hit");
    // The trigger starts Hit afresh. Without that, 0.8 s would have passed its length of 0.5 and
    // led to Rest.
    animator->SetTrigger("hit");
    EXPECT_EQ(stateAfter(0.4), "Hit");
    // Time stands still while disabled: 0.4 s before and 0.2 s after make up the 0.6 s that end
    // the state.
    animator->SetEnabled(false);
    EXPECT_EQ(stateAfter(1), "Hit");
    animator->SetEnabled(true);
    EXPECT_EQ(stateAfter(0.2), "Rest");

    animator->Play("Hit");
    // Switching the object off returns the animator to its first state at once.
    animator->Owner().SetActive(false);
    EXPECT_EQ(animator->CurrentState(), "Rest");
    EXPECT_THROW(animator->SetTrigger("miss"), Base::ArgumentError);
}

TEST_F(Animating, CrossFadesAndLayersBlend) {
    WriteAsset("animations/Plain.xml", R"(<animator>
          <state name="Rest"/> <state name="Low"><track level="99"/></state>
          <layer weight="0"><state name="Air"><track level="100"/></state></layer>
        </animator>)");
    // The extending file replaces Low, so its level is 0 and not 99, and takes over Rest and the
    // extra layer.
    Load(R"(<state name="Low"><track level="0"/></state> <state name="High"><track level="20"/></state>)",
         R"(extends="Plain")");
    // Rest drives nothing, so the fade starts from the puppet's own 10 and stands at 5 halfway.
    animator->CrossFade("Low", 1);
    EXPECT_NEAR(LevelAfter(0.5), 5, 0.01);
    // Begun in the middle of a fade, the new one starts from the blended value: halfway from 5 to
    // 20 is 12.5.
    animator->CrossFade("High", 1);
    EXPECT_NEAR(LevelAfter(0.5), 12.5, 0.01);
    EXPECT_EQ(LevelAfter(1), 20);
    // The layer pulls the result a quarter of the way to its 100: 20 + 0.25 * 80 = 40.
    animator->SetLayerWeight(1, 0.25f);
    EXPECT_EQ(LevelAfter(0.1), 40);
    animator->Rebind();
    EXPECT_EQ(puppet->level, 10);
}

TEST_F(Animating, StateBehavioursHearEachEntryOnce) {
    Load(R"(<parameters go="trigger"/>
        <state name="Rest"><behaviour class="Herald"/></state>
        <state name="Walk" on="go" length="1" next="Rest"><behaviour class="Herald"/><behaviour class="Herald"/></state>
        <state name="Quiet" on="hush"/>)");
    RunFrames(3);
    EXPECT_EQ(puppet->notes, "Rest;");
    animator->SetTrigger("go");
    RunSeconds(0.5);
    animator->Play("Walk");  // entered anew
    RunSeconds(1.5);
    animator->SetTrigger("hush");
    RunFrames(2);
    // Walk has two behaviours and is entered twice, which makes four notes. Quiet has none and
    // adds nothing.
    EXPECT_EQ(puppet->notes, "Rest;Walk;Walk;Walk;Walk;Rest;");

    // A throw is logged and leaves the other behaviours of the state to be heard.
    puppet->stage = 1;
    puppet->notes.clear();
    Testing::ExpectError("Refused.");
    animator->Play("Walk");
    RunFrames();
    EXPECT_EQ(puppet->notes, "Walk;Walk;");

    // Switched off by the first, the state is left: the second hears nothing. Back on, the first state is entered.
    puppet->stage = 2;
    puppet->notes.clear();
    animator->Play("Walk");
    RunFrames(2);
    EXPECT_FALSE(puppet->Owner().IsActive());
    EXPECT_EQ(puppet->notes, "Walk;");
    // Must come before switching on, or entering Rest would switch the object off again.
    puppet->stage = 0;
    puppet->Owner().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(puppet->notes, "Walk;Rest;");
}

TEST_F(Animating, MistakesNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<track of="leg" scale="1"/>)", "There is no 'leg'"},
        {R"(<track height="1"/>)", "has no property 'height'"},
        {R"(<track level="0: 1, 0: 2"/>)", "out of order"},
        {R"(<track level="0: 1, 1: 2 Bouncy"/>)", "does not fit"},
        {R"(<track scale="1 2"/>)", "does not fit"},
        {R"(<track level.y="1"/>)", "no such axis"},
        {R"(<track active="maybe"/>)", "maybe"},
        {R"(<call do="Dance"/>)", "a method 'Dance'"},
        {R"(<call do="Note" when="1"/>)", "no attribute 'when'"},
        {R"(<behaviour class="Puppet"/>)", "no state behaviour 'Puppet'"},
        {R"(<behaviour class="Herald" stage="1"/>)", "no attribute 'stage'"},
        {R"(<transition to="Away"/>)", "no state 'Away'"},
        {R"(<transition to="Rest" when="tired"/>)", "no parameter 'tired'"},
    };
    for (const auto& [line, message] : cases) {
        Restart();
        const auto check = [&] {
            Load(fmt::format("<state name='Rest'>\n{}\n</state>", line));
            // Loading and checking share one lambda, so it does not matter which of them finds the
            // mistake.
            animator->Check();
        };
        EXPECT_THAT(check, testing::ThrowsMessage<Base::Error>(
                               AllOf(testing::HasSubstr("Show.xml:3: "), testing::HasSubstr(message))));
    }
}

}  // namespace
}  // namespace Engine
