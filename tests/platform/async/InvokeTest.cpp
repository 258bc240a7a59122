/*
 * Checks calls that are made later or indirectly: methods invoked by name after a delay, and
 * handlers run by events. The switch behaviours register their methods by name in Reflect, and
 * Invoke, InvokeRepeating and persistent listeners find them through those names. The called
 * methods append to a list, which the tests compare after stepping frames of 0.25 s. The event
 * tests raise their events directly and look at handlers that remove themselves, arrive late,
 * throw or lose their owner.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/OwnedCallback.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "tests/support/CallbackOwner.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/ScopedStageHook.h"

using engine::GameObject;
using engine::MonoBehaviour;
using engine::Object;
using testing::ElementsAre;

namespace {

class Switch : public MonoBehaviour {
public:
    ENGINE_REFLECTED(Switch);
    // Adds the frame number, so a test can tell in which frame the call came and not only that it
    // came.
    void TurnOn() { calls.push_back("TurnOn@" + std::to_string(engine::Time::frameCount())); }
    void SetLevel(int level) { calls.push_back("SetLevel " + std::to_string(level)); }
    void Say(std::string text) { calls.push_back("Say " + text); }
    // Cancels its own repetition from inside the call, so a repeating call to it comes a single
    // time.
    void Once() {
        calls.push_back("Once");
        CancelInvoke("Once");
    }

    std::vector<std::string> calls;
};

// Inherits the methods callable by name of its base.
class DimmerSwitch : public Switch {
public:
    ENGINE_REFLECTED(DimmerSwitch);
    void Dim() { calls.push_back("Dim"); }
};

// Only names listed here can be called by name; asking for another one logs an error. The strings
// must match those passed to Invoke and CancelInvoke.
void Switch::Reflect(engine::TypeBuilder<Switch>& type) {
    type.Method("TurnOn", &Switch::TurnOn)
        .Method("SetLevel", &Switch::SetLevel)
        .Method("Say", &Switch::Say)
        .Method("Once", &Switch::Once);
}
ENGINE_REFLECTION(Switch);

void DimmerSwitch::Reflect(engine::TypeBuilder<DimmerSwitch>& type) {
    // Takes over the names registered for Switch, so "TurnOn" works on a DimmerSwitch without
    // being listed again.
    type.Inherits<Switch>().Method("Dim", &DimmerSwitch::Dim);
}
ENGINE_REFLECTION(DimmerSwitch);

// Asks for a call without delay in Start, and again (with a negative delay) in its first Update.
class EagerSwitch : public MonoBehaviour {
public:
    ENGINE_REFLECTED(EagerSwitch);
    void Start() override { Invoke("Mark", 0.0f); }
    void Update() override {
        calls.push_back("Update");
        // True in the first Update only: the call asked for in Start has already added "Mark", so
        // "Update" is the second entry. By the next Update the list has grown to four.
        if (calls.size() == 2)
            Invoke("Mark", -1.0f);
    }
    void Mark() { calls.push_back("Mark"); }

    std::vector<std::string> calls;
};

void EagerSwitch::Reflect(engine::TypeBuilder<EagerSwitch>& type) {
    type.Method("Mark", &EagerSwitch::Mark);
}
ENGINE_REFLECTION(EagerSwitch);

// Asks for a call without delay in its first LateUpdate.
class LateSwitch : public MonoBehaviour {
public:
    ENGINE_REFLECTED(LateSwitch);
    void Update() override { calls.push_back("Update"); }
    void LateUpdate() override {
        calls.push_back("LateUpdate");
        // The first frame's "Update" and "LateUpdate" make two entries; by the second LateUpdate
        // there are five, so the call is asked for once.
        if (calls.size() == 2)
            Invoke("Mark", 0.0f);
    }
    void Mark() { calls.push_back("Mark"); }

    std::vector<std::string> calls;
};

void LateSwitch::Reflect(engine::TypeBuilder<LateSwitch>& type) {
    type.Method("Mark", &LateSwitch::Mark);
}
ENGINE_REFLECTION(LateSwitch);

class DelayedCallTest : public testing::Test {
protected:
    DelayedCallTest() : world_(0.25) { switch_ = GameObject::Create("Switch")->AddComponent<Switch>(); }

    brenloch::test::EngineWorld world_;
    engine::Ref<Switch> switch_;
};

// 0.5 s is two frames of 0.25 s, hence frame 2. The third step shows that the call is not
// repeated.
TEST_F(DelayedCallTest, CallsTheNamedMethodOnceItsGameTimeCame) {
    switch_->Invoke("TurnOn", 0.5f);
    EXPECT_TRUE(switch_->IsInvoking("TurnOn"));
    world_.Step(3);
    EXPECT_THAT(switch_->calls, ElementsAre("TurnOn@2"));
    EXPECT_FALSE(switch_->IsInvoking("TurnOn"));
}

// The negative delay counts as none: the call runs in the same frame, after Update, and does not
// wait for the next one.
TEST_F(DelayedCallTest, CallWithoutDelayBeforeTheFirstUpdateRunsBeforeItAndOneFromUpdateAfterIt) {
    const auto eager = GameObject::Create("Eager")->AddComponent<EagerSwitch>();
    world_.Step();
    EXPECT_THAT(eager->calls, ElementsAre("Mark", "Update", "Mark"));
    world_.Step();
    EXPECT_THAT(eager->calls, ElementsAre("Mark", "Update", "Mark", "Update"));
}

TEST_F(DelayedCallTest, CallWithoutDelayAskedInLateUpdateRunsAfterTheLateUpdatesBeforeTheFrameIsDrawn) {
    const auto late = GameObject::Create("Late")->AddComponent<LateSwitch>();
    // Writes into the same list when the Render stage runs, which places "Mark" between the late
    // updates and the drawing. The hook is declared after the reference it uses and so is removed
    // first.
    const brenloch::test::ScopedStageHook drawing(engine::FrameStage::Render,
                                                  [&] { late->calls.push_back("drawn"); });
    world_.Step(2);
    EXPECT_THAT(late->calls,
                ElementsAre("Update", "LateUpdate", "Mark", "drawn", "Update", "LateUpdate", "drawn"));
}

// Unlike a coroutine, which ends when its object is deactivated, a delayed call stays pending and
// still comes due.
TEST_F(DelayedCallTest, KeepsRunningWhileTheObjectIsInactive) {
    switch_->Invoke("TurnOn", 0.25f);
    switch_->gameObject().SetActive(false);
    world_.Step(2);
    EXPECT_EQ(switch_->calls.size(), 1u);
}

// Four frames are 1 s of real time, four times the delay, but the delay is measured in game time,
// which does not move.
TEST_F(DelayedCallTest, StandsStillAtTimeScaleZero) {
    switch_->Invoke("TurnOn", 0.25f);
    engine::Time::SetTimeScale(0.0f);
    world_.Step(4);
    EXPECT_TRUE(switch_->calls.empty());
}

// SetLevel takes an int, and a call by name passes no value, so it receives 0.
TEST_F(DelayedCallTest, CancelByNameLeavesTheOthers) {
    switch_->Invoke("TurnOn", 0.25f);
    switch_->Invoke("SetLevel", 0.25f);
    switch_->CancelInvoke("TurnOn");
    world_.Step(2);
    EXPECT_THAT(switch_->calls, ElementsAre("SetLevel 0"));
}

// One call is dropped by cancelling and the other by destroying its object. The two steps then go
// past 0.25 s, when both would have been due.
TEST_F(DelayedCallTest, CancelAllAndDestroyDropPendingCalls) {
    switch_->Invoke("TurnOn", 0.25f);
    switch_->CancelInvoke();
    auto other = GameObject::Create("Other")->AddComponent<Switch>();
    other->Invoke("TurnOn", 0.25f);
    Object::DestroyImmediate(other->gameObject());
    world_.Step(2);
    EXPECT_TRUE(switch_->calls.empty());
}

// The first call comes at 0.25 s, frame 1, and then one every 0.5 s, or two frames: 3 and 5. Six
// steps end before frame 7, where the fourth would fall. Cancelling without a name drops every
// pending call of the behaviour.
TEST_F(DelayedCallTest, RepeatingCallComesEveryRateUntilCancelled) {
    switch_->InvokeRepeating("TurnOn", 0.25f, 0.5f);
    world_.Step(6);
    EXPECT_THAT(switch_->calls, ElementsAre("TurnOn@1", "TurnOn@3", "TurnOn@5"));
    EXPECT_TRUE(switch_->IsInvoking("TurnOn"));
    switch_->CancelInvoke();
    world_.Step(4);
    EXPECT_EQ(switch_->calls.size(), 3u);
    EXPECT_FALSE(switch_->IsInvoking("TurnOn"));
}

// At a rate of 0.1 s two or more calls fall due within a frame of 0.25 s, yet only one is made;
// missed ones are not caught up.
TEST_F(DelayedCallTest, RepeatingCallCanCancelItselfAndARateFasterThanFramesComesOncePerFrame) {
    switch_->InvokeRepeating("Once", 0.0f, 0.25f);
    switch_->InvokeRepeating("TurnOn", 0.0f, 0.1f);
    world_.Step(3);
    EXPECT_THAT(switch_->calls, ElementsAre("Once", "TurnOn@1", "TurnOn@2", "TurnOn@3"));
}

TEST_F(DelayedCallTest, RepeatRateNotAboveZeroIsAnErrorAndCallsNothing) {
    // NaN compares false with every number, so a check for rate <= 0 would let it through; it has
    // to be refused along with 0 and -1.
    for (float rate : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        switch_->InvokeRepeating("TurnOn", 0.0f, rate);
        EXPECT_FALSE(switch_->IsInvoking("TurnOn")) << rate;
    }
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 3u);
    world_.Step(2);
    EXPECT_TRUE(switch_->calls.empty());
}

// No step is needed: the name is looked up when the call is asked for, not when it is due.
TEST_F(DelayedCallTest, UnknownMethodIsAnErrorNamingTypeAndMethod) {
    switch_->Invoke("Explode", 0.0f);
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "'Switch' has no method 'Explode'"));
}

TEST_F(DelayedCallTest, DerivedTypeCallsInheritedAndOwnMethods) {
    auto dimmer = GameObject::Create("Dimmer")->AddComponent<DimmerSwitch>();
    dimmer->Invoke("Dim", 0.0f);
    dimmer->Invoke("TurnOn", 0.0f);
    world_.Step();
    EXPECT_THAT(dimmer->calls, ElementsAre("Dim", "TurnOn@1"));
}

TEST_F(DelayedCallTest, RegisteredTypeIsFoundByName) {
    engine::RegisterType<Switch>("Switch");
    const engine::TypeInfo* type = engine::TypeRegistry::Find("Switch");
    ASSERT_NE(type, nullptr);
    // Adding through the type information yields a reference that must be cast back to Switch. The
    // object already carries one Switch, so the count becomes 2.
    auto added = switch_->gameObject().AddComponent(*type);
    EXPECT_TRUE(engine::RefCast<Switch>(added) != nullptr);
    EXPECT_EQ(switch_->gameObject().GetComponents<Switch>().size(), 2u);
}

TEST(MulticastEventTest, HandlerRemovingItselfWhileRaisedIsSafe) {
    engine::MulticastEvent<int> changed;
    std::vector<std::string> calls;
    engine::MulticastEvent<int>::HandlerId first = 0;
    // The handler captures first by reference because its id is known only after Add returns.
    // Removing itself during the raise must not make the event skip the second handler.
    first = changed.Add(brenloch::test::CallbackOwner(), [&](int value) {
        calls.push_back("first " + std::to_string(value));
        changed.Remove(first);
    });
    const auto subscription =
        changed.Subscribe([&](int value) { calls.push_back("second " + std::to_string(value)); });
    changed.Invoke(1);
    changed.Invoke(2);
    EXPECT_THAT(calls, ElementsAre("first 1", "second 1", "second 2"));
    EXPECT_EQ(changed.handlerCount(), 1u);
}

// Each raise adds one more handler. The second raise runs the one added by the first, but not the
// one it adds itself, so late is 1 and not 2.
TEST(MulticastEventTest, HandlerAddedWhileRaisedRunsFromTheNextRaise) {
    engine::MulticastEvent<> ping;
    int late = 0;
    const auto subscription =
        ping.Subscribe([&] { ping.Add(brenloch::test::CallbackOwner(), [&late] { ++late; }); });
    ping.Invoke();
    EXPECT_EQ(late, 0);
    ping.Invoke();
    EXPECT_EQ(late, 1);
}

TEST(MulticastEventTest, ASubscribedHandlerRunsUntilItsSubscriptionGoes) {
    engine::MulticastEvent<> ping;
    int calls = 0;
    {
        const auto subscription = ping.Subscribe([&calls] { ++calls; });
        ping.Invoke();
    }
    ping.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ping.handlerCount(), 0u);
}

// The subscription is reset after its event has gone, so it must notice this and not reach into
// the destroyed event.
TEST(MulticastEventTest, ASubscriptionOutlivingItsEventRemovesNothing) {
    engine::EventSubscription subscription;
    {
        engine::MulticastEvent<> ping;
        subscription = ping.Subscribe([] {});
    }
    subscription.Reset();
    SUCCEED() << "the event was gone; removing from it did nothing";
}

// The world is there for its log. The throwing handler was added first, so the second is reached
// only if the exception is caught for each handler separately.
TEST(MulticastEventTest, ThrowingHandlerIsLoggedAndTheOthersRun) {
    brenloch::test::EngineWorld world;
    engine::MulticastEvent<> ping;
    int reached = 0;
    ping.Add([] { throw std::runtime_error("handler failed"); });
    const auto subscription = ping.Subscribe([&] { ++reached; });
    ping.Invoke();
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Exception, "handler failed"));
}

// A callback without an owner is one that captures nothing; the compiler refuses any other.
const auto kCapturing = [value = 1] { (void)value; };
static_assert(std::is_constructible_v<engine::OwnedCallback<>, void (*)()>);
static_assert(!std::is_constructible_v<engine::OwnedCallback<>, decltype(kCapturing)>);
// Naming an object as owner is what makes a capturing callback acceptable.
static_assert(std::is_constructible_v<engine::OwnedCallback<>, const engine::Object&, decltype(kCapturing)>);

// Both kinds of handler, a lambda and a method, hang on the same owner. The recorded calls are
// read before the owner is destroyed, since its list goes with it; afterwards only the local
// counter can tell whether a handler ran.
TEST(MulticastEventTest, AHandlerRunsWhileItsOwnerIsHeldAndIsSkippedOnceItIsGone) {
    brenloch::test::EngineWorld world;
    engine::MulticastEvent<std::string> said;
    int heard = 0;
    auto target = GameObject::Create("Target")->AddComponent<Switch>();
    said.Add(*target, [&heard](const std::string&) { ++heard; });
    said.Add(*target, &Switch::Say);
    said.Invoke("first");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(target->calls.size(), 1u);
    Object::DestroyImmediate(target->gameObject());
    world.Step();
    said.Invoke("after the owner went");
    EXPECT_EQ(heard, 1) << "the owner's storage is gone, so its handlers are not called";
    EXPECT_EQ(world.log().Count(engine::LogLevel::Exception), 0u);
}

TEST(MulticastEventTest, MethodHandlerKeepsADestroyedTargetSafeToCall) {
    brenloch::test::EngineWorld world;
    engine::MulticastEvent<std::string> said;
    auto target = GameObject::Create("Target")->AddComponent<Switch>();
    said.Add(*target, &Switch::Say);
    Object::DestroyImmediate(target->gameObject());
    world.Step();
    said.Invoke("still here");
    EXPECT_EQ(world.log().Count(engine::LogLevel::Exception), 0u);
}

// A listener without a fixed argument receives the event's own, 7; one with a fixed argument
// receives that instead. SetActive comes last among the persistent listeners, after both calls on
// the switch.
TEST_F(DelayedCallTest, ListenerEventCallsPersistentListenersThenRuntimeOnes) {
    engine::ListenerEvent<int> opened;
    std::vector<std::string> order;
    const auto subscription = opened.SubscribeListener([&](int) { order.push_back("runtime"); });
    opened.AddPersistentListener(switch_, "SetLevel");
    opened.AddPersistentListener(switch_, "Say", std::string("fixed"));
    opened.AddPersistentListener(switch_->gameObject(), "SetActive", false);
    opened.Invoke(7);
    EXPECT_THAT(switch_->calls, ElementsAre("SetLevel 7", "Say fixed"));
    EXPECT_FALSE(switch_->gameObject().activeSelf());
    EXPECT_THAT(order, ElementsAre("runtime"));
}

// The single error belongs to the missing method; the destroyed target is passed over without a
// message.
TEST_F(DelayedCallTest, ListenerEventSkipsDestroyedTargetsAndReportsUnknownMethods) {
    engine::ListenerEvent<> pressed;
    auto gone = GameObject::Create("Gone")->AddComponent<Switch>();
    pressed.AddPersistentListener(gone, "TurnOn");
    pressed.AddPersistentListener(switch_, "Missing");
    Object::DestroyImmediate(gone->gameObject());
    pressed.Invoke();
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "'Switch' has no method 'Missing'"));
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 1u);
}

}  // namespace
