/*
 * Drives an event dispatcher through its rules on order, duplicates, removal, lifetime and
 * bubbling, with listeners that mostly write into a string log compared afterwards. The simple
 * rules are rows of a parameter table: each row arranges listeners, then one shared test body
 * dispatches "go" once. Owners that die while still registered get a fixture that swaps in its own
 * listeners-left handler, and whoever swaps that handler must put the previous one back. The
 * remaining tests cover objects released in the middle of a dispatch, the route of bubbling
 * events, and a scope that removes what it recorded.
 */
#include "runtime/core/EventDispatcher.hpp"
#include "runtime/core/OwnerScope.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

using runtime::Event;
using runtime::EventDispatcher;

namespace {

// A plain listener object that is not a dispatcher itself. It holds only a pointer to the log, so
// the log must outlive every dispatch that reaches it.
struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void onEvent(Event& e) { log->push_back(name + ":" + e.type()); }
    // Takes no event, so it also exercises registration of a method without parameters. The fixed
    // word lets a row tell this method from onEvent on the same owner.
    void onPlain() { log->push_back(name + ":plain"); }
};

// Gives a dispatcher a settable bubbling route. The parent is a non-owning pointer that has to
// stay valid while events bubble, and null marks the top of the chain.
struct Node : EventDispatcher {
    Node* parent = nullptr;
    EventDispatcher* bubbleParent() const override { return parent; }
};

// One scenario per row: what the listeners do during a dispatch, and what must be heard.
struct DispatchCase {
    const char* rule;
    // Runs before the dispatch. Lambdas registered here may capture the arguments by reference,
    // because those objects live in the test body until the dispatch is over.
    std::function<void(EventDispatcher&, Recorder&, Recorder&, std::vector<std::string>&)> arrange;
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the rule as the parameter's value.
// Without it, a failing row would be shown as raw bytes of the struct.
void PrintTo(const DispatchCase& c, std::ostream* os) {
    *os << c.rule;
}

class DispatchRules : public ::testing::TestWithParam<DispatchCase> {};

// Every row gets its own dispatcher, recorders and log, so rows cannot influence each other. There
// is just one dispatch, so a row shows what that single event reaches and nothing about later
// ones.
TEST_P(DispatchRules, Holds) {
    std::vector<std::string> log;
    EventDispatcher source;
    Recorder a{&log, "a"}, b{&log, "b"};
    GetParam().arrange(source, a, b, log);
    source.dispatchEvent("go");
    EXPECT_EQ(log, GetParam().expected) << GetParam().rule;
}

INSTANTIATE_TEST_SUITE_P(
    Dispatcher, DispatchRules,
    ::testing::Values(
        DispatchCase{"listeners run in the order they were added",
                     [](EventDispatcher& s, Recorder& a, Recorder& b, auto&) {
                         // Adds b before a on purpose of the check: a dispatcher that sorted by
                         // name or followed declaration order would log a:go first and fail.
                         s.addEventListener("go", &b, &Recorder::onEvent);
                         s.addEventListener("go", &a, &Recorder::onEvent);
                     },
                     {"b:go", "a:go"}},
        DispatchCase{"the same (type, owner, method) added twice runs once",
                     [](EventDispatcher& s, Recorder& a, Recorder&, auto&) {
                         s.addEventListener("go", &a, &Recorder::onEvent);
                         s.addEventListener("go", &a, &Recorder::onEvent);
                     },
                     {"a:go"}},
        DispatchCase{"one owner with two methods is two listeners",
                     [](EventDispatcher& s, Recorder& a, Recorder&, auto&) {
                         s.addEventListener("go", &a, &Recorder::onEvent);
                         // Type and owner match the line above and only the method differs, so
                         // both entries must survive the duplicate check.
                         s.addEventListener("go", &a, &Recorder::onPlain);
                     },
                     {"a:go", "a:plain"}},
        DispatchCase{"removing an absent listener is harmless",
                     [](EventDispatcher& s, Recorder& a, Recorder& b, auto&) {
                         // Two kinds of absence are tried, an owner that was never added and a
                         // type that has no listeners. The add that follows must still work
                         // normally.
                         s.removeEventListener("go", &b, &Recorder::onEvent);
                         s.removeEventListener("other", &a, &Recorder::onEvent);
                         s.addEventListener("go", &a, &Recorder::onEvent);
                     },
                     {"a:go"}},
        DispatchCase{"a listener removed by an earlier one during the dispatch is skipped",
                     [](EventDispatcher& s, Recorder&, Recorder& b, std::vector<std::string>& log) {
                         // The lambda is registered first, so it runs while b is still waiting its
                         // turn. Calling every listener that was present when the dispatch began
                         // would log "first", "b:go"; the removal has to be noticed before b is
                         // called.
                         s.addEventListener("go", [&s, &b, &log](Event&) {
                             log.push_back("first");
                             s.removeEventListener("go", &b, &Recorder::onEvent);
                         });
                         s.addEventListener("go", &b, &Recorder::onEvent);
                     },
                     {"first"}},
        DispatchCase{"a listener added during the dispatch is not called for that event",
                     [](EventDispatcher& s, Recorder&, Recorder& b, std::vector<std::string>& log) {
                         s.addEventListener("go", [&s, &b, &log](Event&) {
                             log.push_back("first");
                             // By the time the lambda returns, b is registered under the type
                             // being dispatched, yet the log must end at "first". Otherwise a
                             // listener that adds listeners could prolong its own event.
                             s.addEventListener("go", &b, &Recorder::onEvent);
                         });
                     },
                     {"first"}},
        DispatchCase{"a listener removing itself still lets the next one run",
                     [](EventDispatcher& s, Recorder&, Recorder& b, std::vector<std::string>& log) {
                         // The id is known only after addEventListener returns, but the lambda has
                         // to be built before that. Both share this heap slot: the lambda copies
                         // the pointer, the assignment fills the slot, and the dispatch reads it
                         // later. Capturing a plain id by value would freeze it before it was set.
                         auto id = std::make_shared<runtime::ListenerId>();
                         *id = s.addEventListener("go", [&s, &log, id](Event&) {
                             log.push_back("once");
                             s.removeEventListener("go", *id);
                         });
                         s.addEventListener("go", &b, &Recorder::onEvent);
                     },
                     {"once", "b:go"}},
        DispatchCase{
            "removing and re-adding during a dispatch moves the listener to the end, for later events",
            [](EventDispatcher& s, Recorder& a, Recorder& b, std::vector<std::string>&) {
                s.addEventListener("go", &a, &Recorder::onEvent);
                s.addEventListener("go", &b, &Recorder::onEvent);
                // The order goes from a, b to just b and then to b, a. Re-adding therefore takes a
                // new place at the end and does not restore the old one.
                s.removeEventListener("go", &a, &Recorder::onEvent);
                s.addEventListener("go", &a, &Recorder::onEvent);
            },
            {"b:go", "a:go"}},
        DispatchCase{"listeners of other types are not called",
                     [](EventDispatcher& s, Recorder& a, Recorder& b, auto&) {
                         // Were this listener called by mistake, it would log "a:go" ahead of b,
                         // since onEvent writes the type of the event and not the type it was
                         // registered for.
                         s.addEventListener("other", &a, &Recorder::onEvent);
                         s.addEventListener("go", &b, &Recorder::onEvent);
                     },
                     {"b:go"}}));

// Owners that die with listeners left behind are a fault the debug build reports; these tests make
// that fault on purpose and hear the report instead of the abort.
class DeadOwners : public ::testing::Test {
protected:
    // One entry per report, holding the number of listeners that report counted. The value {1}
    // thus means a single report about a single listener.
    std::vector<std::size_t> leftBehind;
    runtime::ListenersLeftHandler previous;
    void SetUp() override {
        // The handler captures the fixture, so it must not stay installed after the fixture is
        // destroyed; TearDown restores the previous one.
        previous = runtime::setListenersLeftHandler([this](std::size_t n) { leftBehind.push_back(n); });
    }
    void TearDown() override { runtime::setListenersLeftHandler(previous); }

    // Unlike Recorder, this owner is a dispatcher, and the tests below depend on its destruction
    // being noticed where it is registered.
    struct Owner : EventDispatcher {
        explicit Owner(std::vector<std::string>* l) : log(l) {}
        std::vector<std::string>* log;
        void on() { log->push_back("owner"); }
    };
};

TEST_F(DeadOwners, AListenerWhoseOwnerDiedIsSkipped) {
    std::vector<std::string> log;
    EventDispatcher source;
    {
        Owner owner(&log);
        // No removal follows, so the registration is still in the source when the owner is
        // destroyed at the end of this block.
        source.addEventListener("go", &owner, &Owner::on);
    }
    source.dispatchEvent("go");
    EXPECT_TRUE(log.empty());
#ifndef NDEBUG
    // The report is expected only in builds without NDEBUG, while skipping the dead owner is
    // checked in every build.
    EXPECT_EQ(leftBehind, std::vector<std::size_t>{1});
#endif
}

TEST_F(DeadOwners, AreAbsentSoANewOwnerAtTheSameAddressIsHeardAndCounted) {
    std::vector<std::string> log;
    EventDispatcher source;
    // Raw storage with placement new guarantees that the second owner gets the address of the
    // first, which two ordinary objects would not. The alignas is needed because a char array
    // alone may be aligned too loosely for Owner.
    alignas(Owner) unsigned char place[sizeof(Owner)];
    auto* first = new (place) Owner(&log);
    source.addEventListener("go", first, &Owner::on);
    // Ends the object but keeps its storage. Objects made by placement new are not destroyed
    // automatically, so both owners need such an explicit call.
    first->~Owner();
    EXPECT_FALSE(source.hasEventListener("go"));
    // Nothing was removed by hand, yet the dead registration must already be missing from queries,
    // before any dispatch has taken place.
    EXPECT_EQ(source.listenerCount(), 0u);

    auto* second = new (place) Owner(&log); // same address, same (owner, method) key
    source.addEventListener("go", second, &Owner::on);
    EXPECT_TRUE(source.hasEventListener("go", second, &Owner::on));
    // One, not zero and not two: the dead entry must neither make the new owner look like a
    // duplicate nor be counted beside it.
    EXPECT_EQ(source.listenerCount("go"), 1u);
    source.dispatchEvent("go");
    EXPECT_EQ(log, std::vector<std::string>{"owner"});
    // Removing before the destructor keeps the second owner out of leftBehind, which must still
    // hold only the first owner's report.
    source.removeEventListener("go", second, &Owner::on);
    second->~Owner();
#ifndef NDEBUG
    EXPECT_EQ(leftBehind, std::vector<std::size_t>{1}) << "only the first owner left one behind";
#endif
}

// Two clean endings are tried: the owner removes its listeners before dying, and the dispatcher
// dies before the owner. Neither may cause a report.
TEST(Dispatcher, AnOwnerThatRemovesWhatItAddedLeavesNothingBehind) {
    std::size_t reports = 0;
    const auto previous = runtime::setListenersLeftHandler([&](std::size_t) { ++reports; });
    EventDispatcher source;
    {
        struct Owner : EventDispatcher {
            void on() {}
        } owner;
        source.addEventListener("go", &owner, &Owner::on);
        source.addEventListener("stop", &owner, &Owner::on);
        // A single call clears both "go" and "stop", because it selects by owner and not by type.
        source.removeListenersOf(&owner);
    }
    {
        struct Owner : EventDispatcher {
            void on() {}
        } owner;
        auto other = std::make_unique<EventDispatcher>();
        other->addEventListener("go", &owner, &Owner::on);
        other.reset(); // the dispatcher went first: nothing is left on a live one
    }
    // Restored only after both blocks have closed, since the owners' destructors run there and
    // could still report into the local counter.
    runtime::setListenersLeftHandler(previous);
    EXPECT_EQ(reports, 0u);
}

// The method drops the last visible reference to its own object and then reads a member. This
// works only if the dispatcher holds a shared owner for the length of the call.
TEST(Dispatcher, ASharedOwnedOwnerLivesWhileItsMethodRuns) {
    struct Owner : EventDispatcher {
        explicit Owner(EventDispatcher& s) : source(s) {}
        // Runs once the hold is given up, so the source has to accept removals at that moment and
        // must outlive the owner.
        ~Owner() override { source.removeListenersOf(this); }
        EventDispatcher& source;
        // Points at the test's own shared_ptr, the one strong reference the test has. Resetting it
        // from on() is what would destroy the object in mid-call.
        std::shared_ptr<Owner>* holder = nullptr;
        bool* sawItself = nullptr;
        int value = 7;
        void on() {
            holder->reset();
            *sawItself = value == 7; // would read freed memory without the hold
        }
    };
    EventDispatcher source;
    bool sawItself = false;
    auto owner = std::make_shared<Owner>(source);
    owner->holder = &owner;
    owner->sawItself = &sawItself;
    source.addEventListener("go", owner.get(), &Owner::on);
    source.dispatchEvent("go");
    EXPECT_FALSE(owner);
    EXPECT_TRUE(sawItself);
}

// The first listener releases the only strong reference the test has to the sender. The second
// must still find it alive, and afterwards it must be gone, so the hold lasts for the dispatch and
// no longer.
TEST(Dispatcher, SenderStaysAliveWhileItsListenersRun) {
    auto sender = std::make_shared<EventDispatcher>();
    std::weak_ptr<EventDispatcher> watch = sender;
    bool aliveInSecond = false;
    EventDispatcher* raw = sender.get();
    raw->addEventListener("go", [&sender](Event&) { sender.reset(); });
    raw->addEventListener("go", [&](Event& e) { aliveInSecond = !watch.expired() && e.target() == raw; });
    raw->dispatchEvent("go");
    EXPECT_TRUE(aliveInSecond);
    EXPECT_TRUE(watch.expired());
}

TEST(Dispatcher, BubblingEventsReachAncestorsWithTargetAndCurrentTarget) {
    Node root, middle, leaf;
    middle.parent = &root;
    leaf.parent = &middle;
    std::vector<std::string> log;
    // Builds a listener that logs its node's name and whether the event started there. Target
    // stays the leaf while currentTarget moves up, so only the leaf logs "=target".
    auto record = [&log](const char* who) {
        return [&log, who](Event& e) {
            log.push_back(std::string(who) + (e.target() == e.currentTarget() ? "=target" : "<-bubbled"));
        };
    };
    leaf.addEventListener("go", record("leaf"));
    middle.addEventListener("go", record("middle"));
    root.addEventListener("go", record("root"));

    // The second argument decides whether the event climbs: with true it visits leaf, middle and
    // root in that order, with false it ends at the leaf.
    leaf.dispatchEvent(Event("go", true));
    EXPECT_EQ(log, (std::vector<std::string>{"leaf=target", "middle<-bubbled", "root<-bubbled"}));

    log.clear();
    leaf.dispatchEvent(Event("go", false));
    EXPECT_EQ(log, (std::vector<std::string>{"leaf=target"}));

    log.clear();
    // Added after middle's recording listener, so middle is still logged before propagation stops.
    // Only root goes missing from the log.
    middle.addEventListener("go", [](Event& e) { e.stopPropagation(); });
    leaf.dispatchEvent(Event("go", true));
    EXPECT_EQ(log, (std::vector<std::string>{"leaf=target", "middle<-bubbled"}));
}

// One scope listens on two dispatchers, once with an owner and method and once with a function,
// and its destructor must clear both. The second half reverses the lifetimes, destroying the
// dispatcher before the scope lets go.
TEST(Dispatcher, AnOwnerScopeRemovesEverythingItRecorded) {
    std::vector<std::string> log;
    EventDispatcher one, two;
    Recorder a{&log, "a"};
    {
        runtime::OwnerScope scope;
        scope.listen(one, "go", &a, &Recorder::onEvent);
        scope.listen(two, "go", [&log](Event&) { log.push_back("fn"); });
        one.dispatchEvent("go");
        two.dispatchEvent("go");
        EXPECT_EQ(log.size(), 2u);
    }
    EXPECT_EQ(one.listenerCount() + two.listenerCount(), 0u);
    auto gone = std::make_unique<EventDispatcher>();
    runtime::OwnerScope scope;
    scope.listen(*gone, "go", &a, &Recorder::onEvent);
    gone.reset();
    scope.releaseAll(); // the source is gone: nothing to do, nothing to crash on
}

} // namespace
