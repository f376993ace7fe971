/*
 * Checks events that are wired up by name: emitters raise them with stored values, receivers
 * attach methods to them, and references list them by payload type. The fixture adds a
 * BindingEvents container to the event system and subscribes its own ear, so whatever an emitter
 * or a direct Invoke raises ends up as text in heard, which the tests compare in order.
 */
#include "Engine/Scene/SceneObject.h"
#include "QZR/Events/EventEmitter.h"
#include "QZR/Events/EventReceiver.h"
#include "QZR/Events/EventReference.h"
#include "QZR/Events/OrbixEventSystem.h"
#include "QZR/Events/TypedEvents.h"
#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>

namespace QZR {
namespace {

using testing::ElementsAre;

// bindingSpeed and bindingPing get no listener; they serve only the listing in
// NamesEventsByPayload.
struct BindingEvents : CoreEventContainer {
    IntEvent bindingScore;
    GameEvent<std::string> bindingTitle;
    GameEvent<float> bindingSpeed;
    Vector3Event bindingPlace;
    GameEvent<> bindingPing;

    // The strings in the tests, such as "bindingScore", find their event through the names
    // described here.
    DESCRIBE(BindingEvents, CoreEventContainer, bindingScore, bindingTitle, bindingSpeed, bindingPlace, bindingPing)
};
REGISTER(BindingEvents)

struct BindingEar : Base::Object {
    void Score(int value) { heard.push_back(fmt::format("score {}", value)); }
    void Title(std::string value) { heard.push_back("title " + value); }
    void Place(Base::Vec3 value) { heard.push_back(fmt::format("place {} {} {}", value.x, value.y, value.z)); }

    std::vector<std::string> heard;

    DESCRIBE(BindingEar, Base::Object, Score, Title, Place)
};
REGISTER(BindingEar)

EventSource Source(std::string name, int number = 0, std::string text = {}) {
    EventSource source;
    source.eventName = std::move(name);
    source.Int32Parameter = number;
    source.StringParameter = std::move(text);
    return source;
}

class EventBindings : public Testing::EngineTest {
protected:
    EventBindings() {
        system.Value()->AddEventContainer(std::make_unique<BindingEvents>());
        // Must stay alive through the three subscriptions, because AddListener throws when no
        // context is registering.
        const auto context = system.SetRegisteringContext(this);
        Events().bindingScore.AddListener({&ear, &BindingEar::Score});
        Events().bindingTitle.AddListener({&ear, &BindingEar::Title});
        Events().bindingPlace.AddListener({&ear, &BindingEar::Place});
    }

    BindingEvents& Events() const { return *system.Value()->Get<BindingEvents>(); }

    // The sources are assigned after Spawn, so a frame is run with them in place before a test
    // uses the emitter.
    EventEmitter& Emitter(std::vector<EventSource> sources) {
        EventEmitter& emitter = Spawn<EventEmitter>();
        emitter.eventsSource = std::move(sources);
        RunFrames();
        return emitter;
    }

    OrbixEventSystem::Ref system;
    BindingEar ear;
};

TEST_F(EventBindings, EmittersRaiseNamedEventsWithTheirStoredValues) {
    const EventEmitter& emitter = Emitter({
        Source("bindingScore", 7, "unused"),
        Source("bindingTitle", 0, "Ace"),
        Source("bindingScore", 9),
        Source("bindingPlace", 3),
    });
    // Each event takes the stored value that fits its payload: the score ignores the text
    // "unused", and the place, for which only the number 3 was stored, arrives as 0 0 0.
    emitter.EmitAll();
    EXPECT_THAT(std::exchange(ear.heard, {}), ElementsAre("score 7", "title Ace", "score 9", "place 0 0 0"));
    // Two sources carry this name, but only the first is raised: 7 is heard, 9 is not.
    emitter.Emit("bindingScore");
    EXPECT_THAT(std::exchange(ear.heard, {}), ElementsAre("score 7"));

    Testing::ExpectError("No event named <b>bindingNothing</b> exists");
    emitter.Emit("bindingNothing");
}

TEST_F(EventBindings, SourcesThatAreNotFoundStaySilent) {
    Testing::ExpectError("No event named bindingMissing found");
    const EventEmitter& emitter = Emitter({Source("bindingMissing"), Source("bindingScore")});
    EXPECT_FALSE(emitter.eventsSource[0].IsResolved());
    // The unresolved source is passed over and does not stop the one after it, which raises its
    // default number 0.
    emitter.EmitAll();
    EXPECT_THAT(ear.heard, ElementsAre("score 0"));
}

TEST_F(EventBindings, ReceiversListenExactlyWhileEnabled) {
    BindingEar target;
    EventReceiver& receiver = Spawn<EventReceiver>();
    // Disabled while the targets are filled in, so that the enabling below registers the complete
    // list.
    receiver.SetEnabled(false);
    receiver.targets = {{.eventName = "bindingScore", .target = &target, .method = {"Score", {}, "BindingEar"}}};
    receiver.SetEnabled(true);
    Events().bindingScore.Invoke(4);
    EXPECT_THAT(std::exchange(target.heard, {}), ElementsAre("score 4"));

    receiver.SetEnabled(false);
    Events().bindingScore.Invoke(5);
    EXPECT_THAT(target.heard, testing::IsEmpty());
    receiver.SetEnabled(true);
    Events().bindingScore.Invoke(6);
    EXPECT_THAT(target.heard, ElementsAre("score 6"));
    // The fixture's ear subscribes to the event itself, so it also hears the 5 that was raised
    // while the receiver was disabled.
    EXPECT_THAT(ear.heard, ElementsAre("score 4", "score 5", "score 6"));
    EXPECT_EQ(receiver.targets[0].ToString(),
              "Event Target:\n<b>eventName</b> bindingScore\n<b>target</b> BindingEar\n<b>method</b> Score");
}

TEST_F(EventBindings, ATargetThatCannotListenSaysWhy) {
    BindingEar target;
    // Score takes an int but bindingTitle carries a string. Register then returns false and logs
    // two errors: the reason, and the event, target and method concerned.
    EventTarget wrong{.eventName = "bindingTitle", .target = &target, .method = {"Score", {}, "BindingEar"}};
    Testing::ExpectError("The method Score does not fit its target or the event.");
    Testing::ExpectError("Couldn't Register to event bindingTitle for target BindingEar with method Score");
    EXPECT_FALSE(wrong.Register());
}

TEST_F(EventBindings, NamesEventsByPayload) {
    // An event is listed when its payload is one of the given types: bindingSpeed matches float
    // and test matches bool, while bindingScore carries an int and stays out.
    const EventReference floatsAndFlags({&Base::TypeOf<float>(), &Base::TypeOf<bool>()});
    EXPECT_THAT(floatsAndFlags.EventNames(), testing::IsSupersetOf({"bindingSpeed", "test"}));
    EXPECT_THAT(floatsAndFlags.EventNames(), testing::Not(testing::Contains("bindingScore")));
    EXPECT_TRUE(std::ranges::is_sorted(floatsAndFlags.EventNames()));
    // Without types there is no filter, so events with an int, a bool or no payload are all
    // listed.
    EXPECT_THAT(EventReference().EventNames(), testing::IsSupersetOf({"bindingPing", "bindingScore", "test"}));
}

}  // namespace
}  // namespace QZR
