/*
 * Checks the actions that spawn prefabs, load them or find tagged objects, one frame at a time
 * against a world of prepared prefab content. A test puts an action into a machine's state, sets
 * its fields and steps the world, which starts the action. Results come back through one shared
 * game object variable, the machine's active state and the world's log. Later actions in the same
 * test get a machine of their own but go on storing into the first machine's variable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/content/Addressables.h"
#include "platform/content/Resources.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Object.h"
#include "platform/core/object/SpawnLimits.h"
#include "platform/core/object/Transform.h"
#include "platform/core/object/World.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/ui/controls/TMP_Dropdown.h"
#include "src/coding/CodingTypes.h"
#include "src/coding/actions/spawning/FindWithTagAction.h"
#include "src/coding/actions/spawning/LoadResourceAction.h"
#include "src/coding/actions/spawning/SpawnAddressableAction.h"
#include "src/coding/actions/spawning/SpawnAndGrowAction.h"
#include "src/coding/actions/spawning/SpawnDropdownChoiceAction.h"
#include "src/coding/actions/spawning/SpawnGrowAction.h"
#include "src/coding/actions/spawning/SpawnResourceAction.h"
#include "src/coding/actions/spawning/SpawnResourcesByNamesAction.h"
#include "tests/platform/content/PrefabContentFixture.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch::test::content_test {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Quaternion;
using engine::Ref;
using engine::Vector3;

// The prefab content at 60 frames a second, and a machine on "Spawner" whose "Spawn" state holds the
// action under test and moves on to "Done" when it finishes; its game object variable "spawned" holds
// what the action stores.
class SpawnActionsTest : public PrefabContentFixture {
protected:
    SpawnActionsTest() {
        RegisterCodingTypes();
        // The growth tests count in frames of 1/60 s: their factors 1/12 and k / 30 follow from
        // this value and must change with it.
        world_.clock().SetFrameDelta(1.0 / 60.0);
        spawner = GameObject::Create("Spawner");
        machine = spawner->AddComponent<engine::FsmComponent>();
        engine::Fsm& fsm = machine->fsm();
        fsm.variables().Add("spawned", engine::FsmKind::GameObject);
        // This handle belongs to the first machine's variable and stays valid when AddAgain
        // replaces the machine member. A second action therefore overwrites what the first one
        // stored.
        spawned = fsm.variables().GetFsmGameObject("spawned");
        spawn = &fsm.AddState("Spawn");
        spawn->AddTransition(engine::Fsm::kFinished, "Done");
        fsm.AddState("Done");
        fsm.SetStartState("Spawn");
    }

    template <class Action>
    Action& Add() {
        // Set the fields through the returned reference before the next world step, since that
        // step starts the action.
        return spawn->AddAction<Action>();
    }
    // Reads whatever machine the member points to now. After AddAgain that is the new machine,
    // whose state has no transition to "Done", so those tests ask the action itself whether it has
    // finished.
    std::string State() const { return machine->fsm().activeStateName(); }
    // A machine whose state runs the action again, for a second spawn.
    template <class Action>
    Action& AddAgain() {
        // The earlier machine stays on the spawner as a second component; only the member moves on
        // to the new one.
        machine = spawner->AddComponent<engine::FsmComponent>();
        engine::FsmState& again = machine->fsm().AddState("Spawn");
        machine->fsm().SetStartState("Spawn");
        return again.AddAction<Action>();
    }

    Ref<GameObject> spawner;
    Ref<engine::FsmComponent> machine;
    engine::FsmState* spawn = nullptr;
    engine::FsmGameObject spawned;
};

TEST_F(SpawnActionsTest, AResourceSpawnsAtThePositionAndRotationInTheFolderWithoutItsTrailingSlash) {
    auto& action = Add<SpawnResourceAction>();
    action.prefabName = std::string("Cube");
    // The lookup still has to reach Blocks/Cube although the folder ends in two slashes.
    action.folder = std::string("Blocks//");
    action.position = Vector3(4, 0, 0);
    action.rotation = Vector3(0, 90, 0);
    action.storeObject = spawned;
    world_.Step();

    const Ref<GameObject> cube = spawned.Value();
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->name(), "Cube(Clone)");
    // Tells a live copy from the prefab itself, which belongs to the prefab scene.
    EXPECT_NE(cube->sceneHandle(), engine::World::kPrefabScene);
    ExpectNear(cube->transform().position(), {4, 0, 0});
    ExpectNear(cube->transform().eulerAngles(), {0, 90, 0});
    // One step is enough to enter the state, spawn the copy, finish and follow the transition.
    EXPECT_EQ(State(), "Done");
}

TEST_F(SpawnActionsTest, ASpawnPointOverridesPositionAndRotationAndAParentKeepsTheWorldPlace) {
    auto point = GameObject::Create("Point");
    point->transform().SetPositionAndRotation({7, 1, 0}, Quaternion::Euler(0, 45, 0));
    auto holder = GameObject::Create("Holder");
    // The holder stands away from the origin on purpose: if the spawn place were taken as local to
    // it, the cube would end up at (8, 2, 1) and not at (7, 1, 0).
    holder->transform().SetPosition({1, 1, 1});
    auto& action = Add<SpawnResourceAction>();
    action.prefabName = std::string("Cube");
    action.folder = std::string("Blocks");
    // This position must lose against the spawn point's, so the two differ.
    action.position = Vector3(4, 0, 0);
    action.spawnPoint = point;
    action.parent = holder;
    action.storeObject = spawned;
    world_.Step();

    const Ref<GameObject> cube = spawned.Value();
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->transform().parent(), &holder->transform());
    ExpectNear(cube->transform().position(), {7, 1, 0});
    ExpectNear(cube->transform().eulerAngles(), {0, 45, 0});
}

// Takes every copy the frame's spawn bound allows as its object starts.
class SpawnBoundFiller : public engine::MonoBehaviour {
public:
    // Uses up the bound inside the world step itself, because the count is kept per frame and the
    // action under test has to run in that same frame.
    void Start() override {
        for (int i = 0; i < engine::SpawnLimits::kMaxPerFrame; ++i)
            engine::SpawnLimits::Admit("Filler");
    }
};

TEST_F(SpawnActionsTest, ACopyTheSpawnBoundRefusesStoresNothingAndTheParentIsLeftAlone) {
    auto holder = GameObject::Create("Holder");
    GameObject::Create("Filler")->AddComponent<SpawnBoundFiller>();
    // AddAgain and not Add: the fixture's own machine was created before the filler, and the
    // action must start after the filler has used up the bound.
    auto& action = AddAgain<SpawnResourceAction>();
    action.prefabName = std::string("Cube");
    action.folder = std::string("Blocks");
    action.parent = holder;
    action.storeObject = spawned;
    world_.Step();

    EXPECT_EQ(spawned.Value(), nullptr);
    EXPECT_EQ(holder->transform().childCount(), 0);
    EXPECT_TRUE(world_.log().Contains(LogLevel::Error, "instances in one frame"));
}

TEST_F(SpawnActionsTest, AMissingNameOrPrefabIsTheActionsErrorAndItStillFinishes) {
    struct Row {
        const char* name;
        const char* folder;
        bool addressable;
        const char* error;
    };
    // An empty name gives an error of its own and no path. The "Blocks/" row expects a single
    // slash in the reported path, so the slash at the folder's end is not doubled. "Bad" reports
    // the same error as a name that is not there at all.
    const Row rows[] = {
        {"", "Blocks", false, "no prefab name to spawn"},
        {"Nope", "Blocks/", false, "no resource prefab at Blocks/Nope"},
        {"", "Parts", true, "no prefab name to spawn"},
        {"Nothing", "Parts", true, "no addressable prefab at Parts/Nothing"},
        {"Bad", "Parts", true, "no addressable prefab at Parts/Bad"},
    };
    for (const Row& row : rows) {
        // The first and third rows expect the same text, so without clearing the log the earlier
        // message would satisfy the later check.
        world_.log().Clear();
        // The two branches have different types, so one is cast to the shared base to give the
        // conditional a common reference type. The fields set below belong to that base.
        PrefabSpawnAction& action = row.addressable
                                        ? static_cast<PrefabSpawnAction&>(AddAgain<SpawnAddressableAction>())
                                        : AddAgain<SpawnResourceAction>();
        action.prefabName = std::string(row.name);
        action.folder = std::string(row.folder);
        action.storeObject = spawned;
        world_.Step();
        EXPECT_TRUE(world_.log().Contains(LogLevel::Error, row.error)) << row.error;
        EXPECT_EQ(spawned.Value(), nullptr) << row.error;
        EXPECT_TRUE(action.finished()) << row.error;
    }
}

TEST_F(SpawnActionsTest, ARemoteAddressablePrefabLoadsWithinTheFrameOnceAndTheSecondSpawnUsesTheCache) {
    for (int round = 0; round < 2; ++round) {
        // Each round gets a new machine, so the spawn action starts again while the cache behind
        // it carries over from the first round.
        auto& action = AddAgain<SpawnAddressableAction>();
        action.prefabName = std::string("Star");
        action.folder = std::string("Parts/");
        action.storeObject = spawned;
        world_.Step();
        // The result is there after a single step, so the remote load has to complete inside the
        // frame that asked for it.
        ASSERT_NE(spawned.Value(), nullptr) << round;
        EXPECT_EQ(spawned.Value()->name(), "Star(Clone)");
    }
    EXPECT_EQ(server_.RequestsFor(kFarFile), 1u);
    // The action's loader and the addressables system must hand out the same prefab object, not
    // two loaded copies of it.
    EXPECT_EQ(SpawnAddressableAction::LoadAddressablePrefab(kStar),
              engine::Addressables::LoadAssetAsync<GameObject>(kStar).Result());
}

TEST_F(SpawnActionsTest, TheAddressableCacheIsEmptiedByAnEngineReset) {
    const Ref<GameObject> before = SpawnAddressableAction::LoadAddressablePrefab(kGem);
    ASSERT_NE(before, nullptr);
    // The reset destroys the loaded prefab, so the old reference reads as null afterwards. A cache
    // entry kept across the reset would give back that dead reference, and the second load would
    // fail the null check.
    engine::Engine::Get().Reset();
    const Ref<GameObject> after = SpawnAddressableAction::LoadAddressablePrefab(kGem);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->name(), "Gem");
    EXPECT_EQ(before, nullptr);
}

TEST_F(SpawnActionsTest, SpawningByNamesMakesEachTextNameAndWarnsAboutMissingOnes) {
    machine->fsm().variables().AddArray("names", engine::FsmKind::String);
    engine::FsmArray names = machine->fsm().variables().GetArray("names");
    // Of the four names the empty one is skipped, "Nope" is warned about, and "Cube" is spawned
    // each time it occurs, which leaves two children.
    names.SetValues({std::string("Cube"), std::string(""), std::string("Nope"), std::string("Cube")});
    auto holder = GameObject::Create("Holder");
    holder->transform().SetPosition({10, 0, 0});
    auto& action = Add<SpawnResourcesByNamesAction>();
    action.prefabNames = names;
    action.folder = std::string("Blocks/");
    action.parent = holder;
    action.position = Vector3(0, 1, 0);
    // The position counts from the holder at x = 10, so (0, 1, 0) becomes (10, 1, 0) in the world.
    action.localPosition = true;
    world_.Step();

    ASSERT_EQ(holder->transform().childCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const engine::Transform& cube = holder->transform().GetChild(i);
        ExpectNear(cube.position(), {10, 1, 0});
        // The prefab's own scale is 2, as the next test shows, so a scale of one means that the
        // default reset took place.
        EXPECT_EQ(cube.localScale(), Vector3::one());
    }
    EXPECT_TRUE(world_.log().Contains(LogLevel::Warning, "no resource prefab named 'Nope' at Blocks/Nope"));
}

TEST_F(SpawnActionsTest, SpawningByNamesWithoutAParentPlacesInTheWorldAndMayKeepTheScale) {
    machine->fsm().variables().AddArray("names", engine::FsmKind::String);
    engine::FsmArray names = machine->fsm().variables().GetArray("names");
    names.SetValues({std::string("Cube"), std::string("Nope")});
    auto& action = Add<SpawnResourcesByNamesAction>();
    action.prefabNames = names;
    action.folder = std::string("Blocks");
    action.position = Vector3(3, 3, 3);
    // Turning the reset off lets the copy keep the prefab's scale of 2 on each axis.
    action.resetScale = false;
    action.warnMissing = false;
    world_.Step();

    const Ref<GameObject> cube = GameObject::Find("Cube(Clone)");
    ASSERT_NE(cube, nullptr);
    ExpectNear(cube->transform().position(), {3, 3, 3});
    EXPECT_EQ(cube->transform().localScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(world_.log().Contains(LogLevel::Warning, "Nope"));
}

TEST_F(SpawnActionsTest, SpawnAndGrowStartsWhereThePrefabIsAndClosesAFifthOfTheGapPerSecondStep) {
    auto& action = Add<SpawnAndGrowAction>();
    action.prefabPath = std::string("Blocks/Cube");
    action.store = spawned;
    world_.Step();
    const Ref<GameObject> cube = spawned.Value();
    ASSERT_NE(cube, nullptr);
    // No position was given to the action, so the copy stands where the prefab itself does.
    ExpectNear(cube->transform().position(), {1, 2, 3});
    // The first frame may already have made one growth step from zero, which reaches 2/12 or about
    // 0.167. The bound allows that one step and no more.
    EXPECT_LE(cube->transform().localScale().x, 2.0f / 12.0f + 1e-4f) << "it starts from nothing";

    std::vector<float> scales{cube->transform().localScale().x};
    // The limit of 300 samples ends the loop if the action never finishes. Shrinking the gap by
    // 1/12 a frame takes about 94 frames to get below the threshold, so a normal run stays well
    // clear of it.
    while (State() == "Spawn" && scales.size() < 300) {
        world_.Step();
        scales.push_back(cube->transform().localScale().x);
    }
    // Each frame closes 1/12 of what is left of the way to the prefab's scale 2 (the distance is over
    // three axes, so the last step comes once x is within 0.001 / sqrt(3)).
    ASSERT_GE(scales.size(), 3u);
    // The last pair is left out because the final frame jumps straight to the target scale and
    // does not follow the 1/12 rule.
    for (std::size_t i = 1; i + 1 < scales.size(); ++i)
        EXPECT_NEAR(scales[i], scales[i - 1] + (2.0f - scales[i - 1]) / 12.0f, 1e-4f) << i;
    EXPECT_EQ(scales.back(), 2.0f);
    // Takes the sample before the final jump. The three axes are equal, so the distance is sqrt(3)
    // times the gap on one of them.
    const float lastGap = std::sqrt(3.0f) * (2.0f - scales[scales.size() - 2]);
    // The gap was still at or above 0.001 before the last frame, and 11/12 of it is below.
    // Together the two checks show that the action ends in the first frame that gets under the
    // threshold, neither earlier nor later.
    EXPECT_GE(lastGap, 0.001f);
    EXPECT_LT(lastGap * 11.0f / 12.0f, 0.001f);
    EXPECT_EQ(State(), "Done");
}

TEST_F(SpawnActionsTest, SpawnAndGrowFinishesWhenItsInstanceIsDestroyedOrNothingSpawns) {
    auto& action = Add<SpawnAndGrowAction>();
    action.prefabPath = std::string("Blocks/Cube");
    action.store = spawned;
    world_.Step();
    // The copy is destroyed between two frames, so the action finds it gone at its next update and
    // must finish then, long before the growth would have ended.
    engine::Object::DestroyImmediate(spawned.Value());
    world_.Step();
    EXPECT_EQ(State(), "Done");

    auto& missing = AddAgain<SpawnAndGrowAction>();
    missing.prefabPath = std::string("Blocks/Nope");
    world_.Step();
    // This machine has no "Done" state to reach, so the action is asked directly.
    EXPECT_TRUE(missing.finished());
    EXPECT_TRUE(world_.log().Contains(LogLevel::Warning, "no resource prefab at 'Blocks/Nope' to spawn"));
}

TEST_F(SpawnActionsTest, SpawnGrowGrowsAlongItsCurveToUnitScaleThenFinishes) {
    auto& action = Add<SpawnGrowAction>();
    action.prefabName = std::string("Cube");
    action.folder = std::string("Blocks/");
    action.position = Vector3(4, 0, 0);
    action.storeObject = spawned;
    // Copies the action's default curve before the first step, so the expected scales come from
    // the same curve the action uses.
    const engine::AnimationCurve curve = action.curve;
    world_.Step();
    const Ref<GameObject> cube = spawned.Value();
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->name(), "Cube") << "renamed after the prefab";
    ExpectNear(cube->transform().position(), {4, 0, 0});

    // 0.5 s at 60 frames a second: frame k shows the curve at k / 30.
    for (int frame = 1; frame < 30; ++frame) {
        // The spawning step above counts as frame 1, so the growth has to begin in the frame of
        // the spawn and not in the one after it.
        EXPECT_NEAR(cube->transform().localScale().y, curve.Evaluate(frame / 30.0f), 1e-4f) << frame;
        EXPECT_EQ(State(), "Spawn") << frame;
        world_.Step();
    }
    // The loop ends with 30 frames run, which is the full 0.5 s. Two more leave room for rounding
    // in the summed time before the finish is checked.
    world_.Step(2);
    EXPECT_EQ(cube->transform().localScale(), Vector3::one()) << "unit scale, not the prefab's 2";
    EXPECT_EQ(State(), "Done");
}

TEST_F(SpawnActionsTest, SpawnGrowPlacesUnderItsParentByWorldOrLocalPosition) {
    struct Row {
        const char* name;
        bool withParent;
        bool worldPosition;
        Vector3 expectedWorld;
    };
    // The holder is at x = 10, so a local (1, 1, 0) lands at x = 11. The first row has
    // worldPosition off as well, but without a parent the position still counts as a world
    // position.
    const Row rows[] = {
        {"NoParentIsAlwaysWorld", false, false, {1, 1, 0}},
        {"WorldUnderAParent", true, true, {1, 1, 0}},
        {"LocalUnderAParent", true, false, {11, 1, 0}},
    };
    for (const Row& row : rows) {
        const Ref<GameObject> holder = GameObject::Create("Holder");
        holder->transform().SetPosition({10, 0, 0});
        auto& action = AddAgain<SpawnGrowAction>();
        action.prefabName = std::string("Cube");
        action.folder = std::string("Blocks");
        action.position = Vector3(1, 1, 0);
        action.worldPosition = row.worldPosition;
        // With renaming off the copy keeps the "(Clone)" ending, which the name check below
        // expects.
        action.renameToPrefab = false;
        if (row.withParent)
            action.parent = engine::FsmOwnerDefault::Specify(engine::FsmGameObject(holder));
        action.storeObject = spawned;
        world_.Step();
        const Ref<GameObject> cube = spawned.Value();
        ASSERT_NE(cube, nullptr) << row.name;
        EXPECT_EQ(cube->name(), "Cube(Clone)") << row.name;
        EXPECT_EQ(cube->transform().parent() != nullptr, row.withParent) << row.name;
        ExpectNear(cube->transform().position(), row.expectedWorld);
    }
}

TEST_F(SpawnActionsTest, SpawnGrowOfZeroDurationGrowsInOneHundredthOfASecond) {
    // Frames of 0.004 s are shorter than the hundredth of a second that replaces a zero duration,
    // so the growth can be seen in between: 0.004 / 0.01 is 0.4, then 0.8, and the third frame
    // passes the end.
    world_.clock().SetFrameDelta(0.004);
    auto& action = Add<SpawnGrowAction>();
    action.prefabName = std::string("Cube");
    action.folder = std::string("Blocks");
    action.duration = 0.0f;
    action.storeObject = spawned;
    // A straight line from 0 to 1 makes the scale equal to the share of time that has passed.
    action.curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    world_.Step();
    EXPECT_NEAR(spawned.Value()->transform().localScale().x, 0.4f, 1e-4f);
    world_.Step();
    EXPECT_NEAR(spawned.Value()->transform().localScale().x, 0.8f, 1e-4f);
    world_.Step(3);
    EXPECT_EQ(spawned.Value()->transform().localScale(), Vector3::one());
    EXPECT_EQ(State(), "Done");
}

TEST_F(SpawnActionsTest, ALeftSpawnGrowStillGrowsAndItsLateFinishIsIgnored) {
    spawn->AddTransition("leave", "Elsewhere");
    engine::FsmState& elsewhere = machine->fsm().AddState("Elsewhere");
    elsewhere.AddTransition(engine::Fsm::kFinished, "Done");
    // Searching in every frame keeps this state from finishing by itself. Since its finished event
    // leads to "Done", leaving "Elsewhere" would give away a late finish sent by the old action.
    elsewhere.AddAction<FindWithTagAction>().everyFrame = true;
    auto& action = Add<SpawnGrowAction>();
    action.prefabName = std::string("Cube");
    action.folder = std::string("Blocks");
    action.storeObject = spawned;
    world_.Step();
    machine->fsm().Event("leave");
    EXPECT_EQ(State(), "Elsewhere");
    // One second is longer than the default growth of 0.5 s, so both the end of the growth and its
    // late finish fall inside this step.
    world_.StepSeconds(1.0);
    EXPECT_EQ(spawned.Value()->transform().localScale(), Vector3::one()) << "grown though the state was left";
    EXPECT_EQ(State(), "Elsewhere") << "the late finish reached no later state";
}

TEST_F(SpawnActionsTest, SpawnGrowWithoutANameOrAPrefabFinishesWithAnError) {
    Add<SpawnGrowAction>();
    world_.Step();
    EXPECT_EQ(State(), "Done");
    EXPECT_TRUE(world_.log().Contains(LogLevel::Error, "no prefab name to spawn and grow"));

    auto& missing = AddAgain<SpawnGrowAction>();
    missing.prefabName = std::string("Nope");
    // Both slashes at the folder's end are dropped before the path is joined, so the error names
    // Blocks/Nope.
    missing.folder = std::string("Blocks//");
    world_.Step();
    EXPECT_TRUE(missing.finished());
    EXPECT_TRUE(
        world_.log().Contains(LogLevel::Error, "no resource prefab to spawn and grow at Blocks/Nope"));
}

TEST_F(SpawnActionsTest, LoadResourceStoresThePrefabItselfAndAMissingOneClearsTheVariable) {
    auto& action = Add<LoadResourceAction>();
    action.path = std::string("Blocks/Cube");
    action.storeObject = spawned;
    action.log = true;
    world_.Step();
    // The variable holds the very object the resource system returns, and the next check confirms
    // that no copy was made of it.
    EXPECT_EQ(spawned.Value(), engine::Resources::Load<GameObject>("Blocks/Cube"));
    EXPECT_EQ(GameObject::Find("Cube(Clone)"), nullptr);
    EXPECT_TRUE(world_.log().Contains(LogLevel::Info, "loaded resource prefab Blocks/Cube."));

    auto& missing = AddAgain<LoadResourceAction>();
    missing.path = std::string("Blocks/Nope");
    // The variable still holds the cube prefab from the first half, so reading null afterwards
    // shows that a failed load clears it.
    missing.storeObject = spawned;
    missing.log = true;
    world_.Step();
    EXPECT_EQ(spawned.Value(), nullptr);
    EXPECT_TRUE(world_.log().Contains(LogLevel::Warning, "no resource prefab at Blocks/Nope"));
}

TEST_F(SpawnActionsTest, FindWithTagFindsAnActiveTaggedObjectAndWithEveryFrameFollowsChanges) {
    auto marked = GameObject::Create("Marked");
    marked->SetTag("Goal");
    auto& action = Add<FindWithTagAction>();
    action.tag = std::string("Goal");
    action.storeObject = spawned;
    action.everyFrame = true;
    world_.Step();
    EXPECT_EQ(spawned.Value(), marked);

    // An inactive object is not found, and the search of the next frame has to overwrite the
    // stored reference with null instead of keeping the last hit.
    marked->SetActive(false);
    world_.Step();
    EXPECT_EQ(spawned.Value(), nullptr);
}

TEST_F(SpawnActionsTest, TheDropdownsChoiceSpawnsUnderTheParentAtLocalValuesAndNeedsAStore) {
    auto chooser = GameObject::Create("Chooser");
    auto choice = chooser->AddComponent<engine::TMP_Dropdown>();
    choice->AddOptions(std::vector<std::string>{"Cube", "Nope"});
    auto holder = GameObject::Create("Holder");
    holder->transform().SetPosition({10, 0, 0});
    auto& action = Add<SpawnDropdownChoiceAction>();
    action.dropdown = Ref<engine::Object>(choice.get());
    action.folder = std::string("Blocks");
    action.parent = holder;
    // Counted from the holder at x = 10, this gives the world position (10, 1, 0).
    action.position = Vector3(0, 1, 0);
    action.storeObject = spawned;
    world_.Step();
    ASSERT_NE(spawned.Value(), nullptr);
    EXPECT_EQ(spawned.Value()->transform().parent(), &holder->transform());
    ExpectNear(spawned.Value()->transform().position(), {10, 1, 0});

    choice->SetValue(1);
    auto& missing = AddAgain<SpawnDropdownChoiceAction>();
    missing.dropdown = Ref<engine::Object>(choice.get());
    // This action adds its own slash without trimming the folder, so a folder that already ends in
    // one shows up as Blocks//Nope in the error.
    missing.folder = std::string("Blocks/");
    missing.storeObject = spawned;
    world_.Step();
    EXPECT_TRUE(world_.log().Contains(LogLevel::Error,
                                      "no resource prefab for the dropdown's choice at Blocks//Nope"));

    // Goes back to the choice that does have a prefab, which leaves the unset store as the reason
    // for not spawning.
    choice->SetValue(0);
    auto& unstored = AddAgain<SpawnDropdownChoiceAction>();
    unstored.dropdown = Ref<engine::Object>(choice.get());
    unstored.folder = std::string("Blocks");
    world_.Step();
    EXPECT_EQ(holder->transform().childCount(), 1) << "nothing spawns without a store";
    // The failed choice must not have cleared the variable: it still names the first cube, which
    // is also the object found by name.
    EXPECT_EQ(GameObject::Find("Cube(Clone)"), spawned.Value());
}

}  // namespace
}  // namespace brenloch::test::content_test
