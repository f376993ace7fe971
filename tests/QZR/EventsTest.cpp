/*
 * Covers two ways of passing notifications: typed events, which live in containers of the event
 * system, and messages, which are sent by type over the MessageBus. An event subscription belongs
 * to the context that was registering when it was made, while a direct listener needs none. Bus
 * callbacks are filed under a message type and can be dropped by target. Listeners append letters
 * to heard, so one string shows who was called, how often and in what order.
 */
#include "Hollowpine/Audio/AudioManager.h"
#include "Hollowpine/Effects/VFXManager.h"
#include "QZR/Events/EventContainerHelper.h"
#include "QZR/Events/MessageBus.h"
#include "QZR/Events/OrbixEventSystem.h"
#include "QZR/Reflection/CoreDebug.h"
#include "QZR/Reflection/SerializableMethodInfo.h"
#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>

namespace QZR {
namespace {

struct Knock : Message {};
// Derived from Knock to show that the bus goes by the type named in Send, not by base classes.
struct LoudKnock : Knock {};

struct Ear : Base::Object {
    void Hear(bool value) { heard += value ? "T" : "F"; }
    // Unregisters its own context in the middle of a raise, to show what happens to the listeners
    // that come after it.
    void Leave(bool) {
        heard += "L";
        OrbixEventSystem::Ref().UnregisterFromAllEvents(this);
    }
    // Does not fit the bool payload of test; it is described so that the by-name test can find it
    // and be refused.
    void Count(int) {}
    void A(const Knock&) { heard += "a"; }
    void B(const Knock&) { heard += "b"; }
    void Fail(const Knock&) { throw Base::Error("deaf"); }

    std::string heard;

    DESCRIBE(Ear, Base::Object, Hear, Count)
};
REGISTER(Ear)

class TypedEvents : public Testing::EngineTest {
protected:
    // Gives one "T" for each live subscription of Hear and empties heard for the next raise.
    std::string Raise() {
        handle.Events()->test.Invoke(true);
        return std::exchange(ear.heard, {});
    }

    OrbixEventSystem::Ref handle;
    Ear ear;
    const CoreAction<bool> hear{&ear, &Ear::Hear};
};

TEST_F(TypedEvents, SubscriptionsBelongToTheirContext) {
    const int other = 0;
    EXPECT_THROW(handle.Events()->test.AddListener(hear), Base::NullError);
    // The context registers only for this statement, which is why the bare Events() call below
    // throws again. Adding the same action twice makes two subscriptions.
    handle.RegisterContext(&ear)->test.AddListener(hear);
    handle.RegisterContext(&ear)->test.AddListener(hear);
    // Removing under another context leaves the two subscriptions of ear's context alone.
    handle.RegisterContext(&other)->test.RemoveListener(hear);
    EXPECT_THROW(handle.Events()->test.RemoveListener(hear), Base::NullError);
    EXPECT_EQ(Raise(), "TT");

    handle.RegisterContext(&ear)->test.RemoveListener(hear);
    EXPECT_EQ(Raise(), "T");
    handle.RegisterContext(&other)->test.AddListener(hear);
    // Each context now holds one subscription. Both call ear, yet only the one made under ear's
    // context goes, since the context decides and not the listener's object.
    handle.UnregisterFromAllEvents(&ear);
    EXPECT_EQ(Raise(), "T");
    handle.UnregisterFromAllEvents(&other);
    EXPECT_EQ(Raise(), "");
}

TEST_F(TypedEvents, DirectListenersNeedNoContextAndLeaveOneAtATime) {
    auto& test = handle.Events()->test;
    test.DirectAddListener(hear);
    test.DirectAddListener(hear);
    EXPECT_EQ(Raise(), "TT");
    test.DirectRemoveListener(hear);
    EXPECT_EQ(Raise(), "T");
    test.DirectRemoveListener(hear);
    // Nothing is left to remove here; the extra call has no effect.
    test.DirectRemoveListener(hear);
    EXPECT_EQ(Raise(), "");
}

TEST_F(TypedEvents, ARaiseRunsTheListenersItBeganWith) {
    auto freed = std::make_unique<Ear>();
    {
        const auto events = handle.RegisterContext(&ear);
        events->test.AddListener({&ear, &Ear::Leave});
        events->test.AddListener({freed.get(), &Ear::Hear});
        events->test.AddListener(hear);
    }
    // The second listener is destroyed before the raise and adds nothing. Leave then drops the
    // whole context, but hear still runs because the raise keeps to the list it began with, giving
    // "LT".
    freed.reset();
    EXPECT_EQ(Raise(), "LT");
    EXPECT_THAT(handle.Events()->test.Listeners(), testing::IsEmpty());
}

TEST_F(TypedEvents, AreReachedByName) {
    const Base::Method& hearMethod = *SerializableMethodInfo{"Hear", {}, "Ear"}.Info();
    std::vector<std::string> errors;
    const auto log = [&](std::string_view error) { errors.emplace_back(error); };
    const auto context = handle.SetRegisteringContext(&ear);
    EXPECT_TRUE(handle.Value()->Register("test", ear, hearMethod, log));
    // An unknown event and a method with the wrong parameter are both refused through the log
    // callback, so only the first registration is heard below.
    EXPECT_FALSE(handle.Value()->Register("toast", ear, hearMethod, log));
    EXPECT_FALSE(handle.Value()->Register("test", ear, *Base::TypeOf<Ear>().FindMethod("Count"), log));
    EXPECT_THAT(errors, testing::ElementsAre("toast not found", testing::HasSubstr("Count")));
    EXPECT_EQ(Raise(), "T");

    using namespace EventContainerHelper;
    const Base::Field* test = GetEventFieldInfo("test");
    ASSERT_TRUE(test);
    EXPECT_EQ(test->owner->Name(), "OrbixEventContainer");
    EXPECT_THAT(GetEventsWithPayloadType(&Base::TypeOf<bool>()), testing::Contains(test));
    // A null type asks for events without a payload, so test, which carries a bool, is not among
    // them.
    EXPECT_THAT(GetEventsWithPayloadType(nullptr), testing::Contains(GetEventFieldInfo("localizationLoaded")));
    EXPECT_THAT(GetEventsWithPayloadType(nullptr), testing::Not(testing::Contains(test)));
}

TEST_F(TypedEvents, ASecondContainerOfOneClassReplacesTheFirst) {
    handle.RegisterContext(&ear)->test.AddListener(hear);
    std::string warning;
    CoreDebug::SetLogWarningFunction([&](std::string_view text) { warning = text; });
    handle.Value()->AddEventContainer(std::make_unique<OrbixEventContainer>());
    // The function above captures the local warning by reference, so it must be replaced before
    // this test ends.
    CoreDebug::SetLogWarningFunction({});
    EXPECT_EQ(warning, "Duplicated container type OrbixEventContainer");
    // The new container starts without listeners; the subscription went with the old one.
    EXPECT_EQ(Raise(), "");
    handle.UnregisterFromAllEvents(&ear);
}

using Messages = Testing::EngineTest;

// B is already waiting as a one-shot, so subscribing it again is ignored, as is the second A. The
// first Send runs Fail, then A, then the one-shot B: "ab". The plain LoudKnock reaches nobody, and
// the one sent as Knock runs A once more: "aba".
TEST_F(Messages, ReachPermanentThenOneShotCallbacksPastAFailure) {
    Ear ear;
    MessageBus::SubscribeOnce<Knock>({&ear, &Ear::B});
    MessageBus::Subscribe<Knock>({&ear, &Ear::B});
    MessageBus::Subscribe<Knock>({&ear, &Ear::Fail});
    MessageBus::Subscribe<Knock>({&ear, &Ear::A});
    MessageBus::Subscribe<Knock>({&ear, &Ear::A});
    Testing::ExpectError("deaf");
    MessageBus::Send(Knock{});
    MessageBus::Send(LoudKnock{});
    MessageBus::Send<Knock>(LoudKnock{});
    EXPECT_EQ(ear.heard, "aba");
}

TEST_F(Messages, StopForWhoeverUnsubscribes) {
    Ear leaving;
    Ear staying;
    MessageBus::Subscribe<Knock>({&leaving, &Ear::A});
    MessageBus::Subscribe<LoudKnock>({&leaving, &Ear::A});
    MessageBus::Subscribe<Knock>({&staying, &Ear::A});
    MessageBus::Subscribe<Knock>({&staying, &Ear::B});
    // Dropping by object clears both message types for leaving, while the next line drops a single
    // callback. Only staying's B is left to hear the first Knock.
    MessageBus::UnSubscribe(&leaving);
    MessageBus::UnSubscribe<Knock>({&staying, &Ear::A});
    MessageBus::Send(Knock{});
    MessageBus::Send(LoudKnock{});
    MessageBus::UnSubscribeAll();
    MessageBus::Send(Knock{});
    EXPECT_EQ(leaving.heard + staying.heard, "b");
}

template <class Manager>
struct Listening : Manager {
    void A(const Knock&) { heard += "a"; }

    std::string heard;
};

TEST_F(Messages, TheToolkitsAudioAndEffectManagersLeaveTheBusWhenDisabled) {
    auto& audio = Spawn<Listening<Hollowpine::AudioManager>>();
    auto& effects = Spawn<Listening<Hollowpine::VFXManager>>();
    MessageBus::Subscribe<Knock>({&audio, &Listening<Hollowpine::AudioManager>::A});
    MessageBus::Subscribe<Knock>({&effects, &Listening<Hollowpine::VFXManager>::A});
    MessageBus::Send(Knock{});
    // Nothing here unsubscribes by hand: disabling a manager takes it off the bus, so each hears
    // only the first message.
    audio.SetEnabled(false);
    effects.SetEnabled(false);
    MessageBus::Send(Knock{});
    EXPECT_EQ(audio.heard + effects.heard, "aa");
}

}  // namespace

}  // namespace QZR
