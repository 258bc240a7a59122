/*
 * Pins down which lifecycle messages a behaviour gets and in what order, from Awake to OnDestroy,
 * including behaviours that are made, enabled or destroyed in the middle of a frame. The
 * behaviours write each message, with their object's name, into one shared journal, which the
 * tests compare with an exact list. The fixture empties the journal for each test, and many tests
 * empty it again after their setup so that only the frame of interest is compared. Starts and
 * per-frame messages come only when the test steps the world; Awake and OnEnable arrive during the
 * calls that cause them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/ScopedStageHook.h"

using engine::GameObject;
using engine::MonoBehaviour;
using engine::Ref;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Outlives the single tests, so whatever one leaves behind would show up in the next if the
// fixture did not clear it.
std::vector<std::string> journal;

// A behaviour's name is that of its game object, so a probe on object A writes entries such as
// "A.Start".
void Note(const MonoBehaviour& behaviour, const char* message) {
    journal.push_back(behaviour.name() + "." + message);
}

// Writes every message it gets into the journal.
class Probe : public MonoBehaviour {
public:
    void Awake() override { Note(*this, "Awake"); }
    void OnEnable() override { Note(*this, "OnEnable"); }
    void Start() override { Note(*this, "Start"); }
    void FixedUpdate() override { Note(*this, "FixedUpdate"); }
    void Update() override { Note(*this, "Update"); }
    void LateUpdate() override { Note(*this, "LateUpdate"); }
    void OnDisable() override { Note(*this, "OnDisable"); }
    void OnDestroy() override { Note(*this, "OnDestroy"); }
};

// Overrides no per-frame message.
class Quiet : public MonoBehaviour {
public:
    // Shows that a behaviour is started even when it takes part in no per-frame message.
    void Start() override { Note(*this, "Start"); }
};

class Failing : public MonoBehaviour {
public:
    // The text comes back as the message of the log entry.
    void Update() override { throw std::runtime_error("update failed"); }
};

class LifecycleTest : public testing::Test {
protected:
    // Sets a fixed step of 0.02 seconds. One plain Step then shows a single FixedUpdate per probe
    // in the lists below, and the 0.07 second frame in the last test holds three.
    LifecycleTest() : world_(0.02) { journal.clear(); }

    // Gives back the component, not its game object. On an active object Awake and OnEnable have
    // already been written to the journal when this returns.
    static Ref<Probe> MakeProbe(const std::string& name) {
        return GameObject::Create(name)->AddComponent<Probe>();
    }

    brenloch::test::EngineWorld world_;
};

TEST_F(LifecycleTest, ObjectsCreatedTogetherAwakeBeforeAnyStartAndStartBeforeFirstUpdate) {
    MakeProbe("A");
    MakeProbe("B");
    // Each object gets both messages before the next one is even created, and no frame has run
    // yet.
    EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"));
    journal.clear();

    world_.Step();
    // The frame goes phase by phase, not object by object: all starts, then all fixed updates,
    // updates and late updates, each in creation order.
    EXPECT_THAT(journal, ElementsAre("A.Start", "B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update",
                                     "B.Update", "A.LateUpdate", "B.LateUpdate"));
}

TEST_F(LifecycleTest, BehavioursDestroyedBeforeTheirStartGetNoneAndTheOthersStartInOrder) {
    auto a = MakeProbe("A");
    auto b = MakeProbe("B");
    auto c = MakeProbe("C");
    // B goes with its whole game object and C as a component alone; neither may leave a start
    // behind. D, made after them, has to follow A directly.
    engine::Object::DestroyImmediate(b->gameObject());
    engine::Object::DestroyImmediate(c);
    MakeProbe("D");
    journal.clear();

    world_.Step();
    EXPECT_THAT(journal, ElementsAre("A.Start", "D.Start", "A.FixedUpdate", "D.FixedUpdate", "A.Update",
                                     "D.Update", "A.LateUpdate", "D.LateUpdate"));
}

TEST_F(LifecycleTest, ObjectsBuiltInactiveAwakeTogetherWhenActivated) {
    auto root = GameObject::Create("Root");
    // The root must be inactive before the probes are added, because adding one to an active
    // object wakes it right away.
    root->SetActive(false);
    auto child = GameObject::Create("Child");
    child->transform().SetParent(&root->transform());
    root->AddComponent<Probe>();
    child->AddComponent<Probe>();
    EXPECT_THAT(journal, IsEmpty());

    root->SetActive(true);
    // The child was never switched off itself, so activating the root is enough for both. The
    // parent comes first, and each object gets its OnEnable before the next one awakes.
    EXPECT_THAT(journal, ElementsAre("Root.Awake", "Root.OnEnable", "Child.Awake", "Child.OnEnable"));
}

TEST_F(LifecycleTest, StartRunsOnceAcrossDisableAndEnable) {
    auto probe = MakeProbe("A");
    world_.Step();
    probe->SetEnabled(false);
    probe->SetEnabled(true);
    world_.Step();
    // Drops FixedUpdate, Update and LateUpdate entries, all of which contain "Update". What
    // remains would show a second Start if enabling again caused one.
    journal.erase(
        std::remove_if(journal.begin(), journal.end(),
                       [](const std::string& entry) { return entry.find("Update") != std::string::npos; }),
        journal.end());
    EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.OnDisable", "A.OnEnable"));
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButGetsNoEnableStartOrUpdate) {
    auto gameObject = GameObject::Create("A");
    gameObject->SetActive(false);
    auto probe = gameObject->AddComponent<Probe>();
    // Awake depends on the object being active, while OnEnable and Start also need the behaviour
    // itself enabled. Switching it off while the object is still inactive separates the two
    // conditions.
    probe->SetEnabled(false);
    gameObject->SetActive(true);
    world_.Step();
    EXPECT_THAT(journal, ElementsAre("A.Awake"));

    journal.clear();
    probe->SetEnabled(true);
    world_.Step();
    // Enabling at last sends OnEnable, and the next frame makes up the Start before the first
    // updates. Awake does not come again.
    EXPECT_THAT(journal, ElementsAre("A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"));
}

// One row of the table below: the steps to carry out and the whole journal they must produce. The
// name becomes part of the test's name, so it may hold only letters and digits.
struct ActivationCase {
    const char* name;
    std::vector<std::string> steps;  // "off", "on", "disable", "enable", "parent-off", "parent-on"
    std::vector<std::string> expected;
};

class ActivationSequenceTest : public LifecycleTest, public testing::WithParamInterface<ActivationCase> {};

TEST_P(ActivationSequenceTest, SendsEnableAndDisableOnlyOnRealChanges) {
    auto parent = GameObject::Create("P");
    auto probe = MakeProbe("A");
    probe->transform().SetParent(&parent->transform());
    // Moving the probe under an active parent changes nothing for it, so only the creation
    // messages are dropped here.
    journal.clear();
    for (const std::string& step : GetParam().steps) {
        if (step == "off")
            probe->gameObject().SetActive(false);
        if (step == "on")
            probe->gameObject().SetActive(true);
        if (step == "disable")
            probe->SetEnabled(false);
        if (step == "enable")
            probe->SetEnabled(true);
        if (step == "parent-off")
            parent->SetActive(false);
        if (step == "parent-on")
            parent->SetActive(true);
    }
    EXPECT_EQ(journal, GetParam().expected);
}

// A message is due only when the combined state of enabled flag, own activity and parent's
// activity flips. In EnableWhileInactiveWaitsForActivation, "disable" sends OnDisable, "off" and
// "enable" change nothing overall, and "on" sends OnEnable. In ParentDeactivationReachesChild the
// probe was also switched off itself, so the parent's return does not bring it back.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ActivationSequenceTest,
    testing::Values(
        ActivationCase{"DeactivateThenActivate", {"off", "on"}, {"A.OnDisable", "A.OnEnable"}},
        ActivationCase{
            "RepeatedSetActiveIsSilent", {"off", "off", "on", "on"}, {"A.OnDisable", "A.OnEnable"}},
        ActivationCase{"DisableWhileInactiveIsSilent", {"off", "disable", "on"}, {"A.OnDisable"}},
        ActivationCase{"EnableWhileInactiveWaitsForActivation",
                       {"disable", "off", "enable", "on"},
                       {"A.OnDisable", "A.OnEnable"}},
        ActivationCase{"ParentDeactivationReachesChild", {"parent-off", "off", "parent-on"}, {"A.OnDisable"}},
        ActivationCase{
            "ChildComesBackWithParent", {"parent-off", "parent-on"}, {"A.OnDisable", "A.OnEnable"}}),
    [](const testing::TestParamInfo<ActivationCase>& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, DestroySendsDisableAndDestroyToTheWholeHierarchyAtTheEndOfTheFrame) {
    auto parent = MakeProbe("P");
    auto child = MakeProbe("C");
    child->transform().SetParent(&parent->transform());
    world_.Step();
    journal.clear();

    // Only schedules the destruction. Both probes still get their full next frame; after it
    // OnDisable goes to the whole hierarchy, parent first, and only then does OnDestroy follow.
    engine::Object::Destroy(parent->gameObject());
    EXPECT_THAT(journal, IsEmpty());
    world_.Step();
    EXPECT_THAT(journal,
                ElementsAre("P.FixedUpdate", "C.FixedUpdate", "P.Update", "C.Update", "P.LateUpdate",
                            "C.LateUpdate", "P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"));
    journal.clear();
    // Another frame shows that neither probe is still being called.
    world_.Step();
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(LifecycleTest, BehaviourWithoutPerFrameOverridesIsOnNoDispatchList) {
    GameObject::Create("Q")->AddComponent<Quiet>();
    MakeProbe("A");
    auto& world = engine::World::Current();
    // Even the probe is missing here: it joins the lists when it is started, which takes a frame.
    EXPECT_EQ(world.dispatchList(engine::LifecycleCallback::Update).size(), 0u);
    world_.Step();
    // The one entry is the probe. The Start of Q in the journal proves that Quiet was started too
    // and is still left out.
    EXPECT_EQ(world.dispatchList(engine::LifecycleCallback::Update).size(), 1u);
    EXPECT_EQ(world.dispatchList(engine::LifecycleCallback::FixedUpdate).size(), 1u);
    EXPECT_EQ(world.dispatchList(engine::LifecycleCallback::LateUpdate).size(), 1u);
    EXPECT_THAT(journal, testing::Contains("Q.Start"));
}

TEST_F(LifecycleTest, ExceptionInOneUpdateIsLoggedWithTheObjectNameAndOthersStillRun) {
    MakeProbe("Before");
    // Placed between the two probes, so that After shows the updates going on past the exception.
    GameObject::Create("Broken")->AddComponent<Failing>();
    MakeProbe("After");
    world_.Step();
    EXPECT_THAT(journal, testing::Contains("Before.Update"));
    EXPECT_THAT(journal, testing::Contains("After.Update"));
    ASSERT_EQ(world_.log().Count(engine::LogLevel::Exception), 1u);
    const auto& entry = world_.log().entries().back();
    EXPECT_EQ(entry.context, "Broken");
    EXPECT_EQ(entry.message, "update failed");
}

// In its first FixedUpdate, Update or LateUpdate (as `when` says), makes a probe named "Late" or enables
// the disabled one it is given.
struct LateStarter : MonoBehaviour {
    enum class When { FixedUpdate, Update, LateUpdate };

    void FixedUpdate() override { Act(When::FixedUpdate); }
    void Update() override { Act(When::Update); }
    void LateUpdate() override { Act(When::LateUpdate); }
    void Act(When now) {
        // The order of the two tests matters: `done` is set only once the awaited message has
        // come. From then on the exchange returns true, so the action happens once and not in
        // later frames.
        if (now != when || std::exchange(done, true))
            return;
        if (disabled) {
            disabled->SetEnabled(true);
        } else {
            GameObject::Create("Late")->AddComponent<Probe>();
        }
    }

    When when = When::Update;
    // Left null, a new probe is made instead.
    Ref<Probe> disabled;
    bool done = false;
};

// A starter that makes a probe named "Late" when `when` comes.
void MakeLateProbeIn(LateStarter::When when) {
    // `when` is set after the component was added, which is early enough because no per-frame
    // message arrives before the first step.
    GameObject::Create("Starter")->AddComponent<LateStarter>()->when = when;
}

// A disabled probe named "Late", and a starter that enables it when `when` comes; the journal starts empty.
void EnableLateProbeIn(LateStarter::When when) {
    auto late = GameObject::Create("Late")->AddComponent<Probe>();
    // Disabled before any frame has run, so Late has had its Awake but not its Start, which is
    // still due once it is enabled.
    late->SetEnabled(false);
    auto starter = GameObject::Create("Starter")->AddComponent<LateStarter>();
    starter->when = when;
    starter->disabled = late;
    journal.clear();
}

// Notes in the journal when the frame is drawn.
brenloch::test::ScopedStageHook NoteDrawing() {
    // The caller keeps the hook in a local variable for as long as the drawing is to be noted.
    return {engine::FrameStage::Render, [] { journal.push_back("drawn"); }};
}

TEST_F(LifecycleTest, BehaviourMadeDuringUpdateStartsBeforeTheEndOfThatFrameAndGetsItsLateUpdate) {
    MakeLateProbeIn(LateStarter::When::Update);
    world_.Step();
    // The updates are already under way, so Late gets none in this frame, but its Start comes
    // early enough for the LateUpdate. The next frame is a full one without a second Start.
    EXPECT_THAT(journal, ElementsAre("Late.Awake", "Late.OnEnable", "Late.Start", "Late.LateUpdate"));
    journal.clear();
    world_.Step();
    EXPECT_THAT(journal, ElementsAre("Late.FixedUpdate", "Late.Update", "Late.LateUpdate"));
}

TEST_F(LifecycleTest, BehaviourEnabledDuringUpdateStartsBeforeTheEndOfThatFrameAndGetsItsLateUpdate) {
    EnableLateProbeIn(LateStarter::When::Update);
    world_.Step();
    EXPECT_THAT(journal, ElementsAre("Late.OnEnable", "Late.Start", "Late.LateUpdate"));
}

TEST_F(LifecycleTest, BehaviourMadeDuringLateUpdateStartsAfterTheLateUpdatesBeforeTheFrameIsDrawn) {
    MakeLateProbeIn(LateStarter::When::LateUpdate);
    const auto drawing = NoteDrawing();
    world_.Step();
    // The late updates have begun too, so Late gets none this time. It must still be started
    // before "drawn", so that nothing is drawn in a state before its Start.
    EXPECT_THAT(journal, ElementsAre("Late.Awake", "Late.OnEnable", "Late.Start", "drawn"));
    journal.clear();
    world_.Step();
    EXPECT_THAT(journal, ElementsAre("Late.FixedUpdate", "Late.Update", "Late.LateUpdate", "drawn"));
}

TEST_F(LifecycleTest, BehaviourEnabledDuringLateUpdateStartsAfterTheLateUpdatesBeforeTheFrameIsDrawn) {
    EnableLateProbeIn(LateStarter::When::LateUpdate);
    const auto drawing = NoteDrawing();
    world_.Step();
    EXPECT_THAT(journal, ElementsAre("Late.OnEnable", "Late.Start", "drawn"));
}

TEST_F(LifecycleTest, BehaviourEnabledDuringAFixedStepStartsInTheNextStepAndGetsTheFramesRemainingSteps) {
    EnableLateProbeIn(LateStarter::When::FixedUpdate);
    // The first step enables Late, which gives OnEnable alone. The second brings Start and a
    // FixedUpdate, the third another FixedUpdate, and then the frame's Update and LateUpdate
    // follow.
    world_.StepFrameOf(0.07);  // three fixed steps, 0.01 carried over
    EXPECT_THAT(journal, ElementsAre("Late.OnEnable", "Late.Start", "Late.FixedUpdate", "Late.FixedUpdate",
                                     "Late.Update", "Late.LateUpdate"));
}

}  // namespace
