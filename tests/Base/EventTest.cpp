/*
 * Checks the order in which an event calls its listeners and what happens when they subscribe,
 * unsubscribe, raise again or are freed during a raise. Both listeners of the fixture write to one
 * shared trace, so a single string shows who heard which value and when.
 */
#include "Base/Event.h"

#include "Base/Errors.h"

#include <gtest/gtest.h>

namespace {

struct Listener : Base::Object {
    explicit Listener(std::string& trace, char name) : trace(trace), name(name) {}
    void Hear(int value) {
        trace += name + std::to_string(value);
        // Emptied before it runs, so a nested raise that reaches this listener again does not
        // start the action a second time.
        if (auto once = std::exchange(next, nullptr))
            once();
    }
    void HearNothing() { trace += name; }

    std::string& trace;
    char name;
    std::function<void()> next;
};

struct EventTest : testing::Test {
    std::string trace;
    Listener a{trace, 'a'};
    Listener b{trace, 'b'};
    Base::Event<int> event;
};

TEST_F(EventTest, RunsInOrderWithDuplicatesAndRemovesTheLatest) {
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::HearNothing);
    event.Add(&a, &Listener::Hear);
    event.Raise(1);
    event.Remove(&a, &Listener::Hear);
    // Changes nothing, since b is subscribed with HearNothing; the second raise still ends in "b".
    event.Remove(&b, &Listener::Hear);
    event.Raise(2);
    EXPECT_EQ(trace, "a1ba1a2b");
    EXPECT_TRUE(event.IsSubscribed(&a, &Listener::Hear));
    EXPECT_FALSE(event.IsSubscribed(&a, &Listener::HearNothing));
}

TEST_F(EventTest, RaiseKeepsTheListenersItBeganWithAndMayNest) {
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    // The nested raise sees the new list and adds "a2b"; the outer one then goes on with its old
    // list and still calls b's removed Hear, adding "b1".
    a.next = [&] {
        event.Remove(&b, &Listener::Hear);
        event.Add(&b, &Listener::HearNothing);
        event.Raise(2);
    };
    event.Raise(1);
    EXPECT_EQ(trace, "a1a2bb1");
}

TEST_F(EventTest, SkipsAnOwnerThatWasFreed) {
    auto c = std::make_unique<Listener>(trace, 'c');
    event.Add(&a, &Listener::Hear);
    event.Add(c.get(), &Listener::Hear);
    event.Add(c.get(), [&] { trace += "closure"; });
    // Frees c while the raise is under way, so both of its listeners, the closure included, must
    // be skipped.
    a.next = [&] { c.reset(); };
    event.Raise(1);
    EXPECT_EQ(trace, "a1");
    event.Remove(&a, &Listener::Hear);
    // The listeners of the freed c were never removed, yet they no longer count.
    EXPECT_FALSE(event.HasListeners());
}

TEST_F(EventTest, CarriesReferences) {
    Base::Event<Listener&> renamed;
    // The first argument only names the owner; the listener to rename arrives by reference, so b
    // itself changes.
    renamed.Add(&a, [](Listener& listener) { listener.name = 'z'; });
    renamed.Raise(b);
    EXPECT_EQ(b.name, 'z');
}

TEST_F(EventTest, RefTestsFalseAndThrowsOnceItsObjectIsGone) {
    auto c = std::make_unique<Listener>(a);
    const Base::Ref<Listener> ref = *c;
    EXPECT_TRUE(ref == c.get() && ref != &a);
    c.reset();
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Hear(1), Base::NullError);
}

}  // namespace
