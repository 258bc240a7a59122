/*
 * Loads a small scene from JSON and lets a creature chase a player for 15 simulated seconds, to
 * check that it stops at its attack range without pushing the player or leaving its height. The
 * fixture registers the component types and writes the animator controller into a temporary
 * content folder, both before a scene is loaded. Each case then builds a fresh world, loads the
 * objects in one of two orders and tracks the extremes of distance and height over the frames.
 * Going through the scene reader means the links between components are resolved from ids, as in a
 * level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/assets/ContentFolder.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/object/World.h"
#include "platform/core/scene/SceneFileReader.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

// Declared here by hand, with C linkage so that the name matches its definition. It has to run
// before a scene is loaded, since the scene names its components by type.
extern "C" void BrenlochRegisterTypes();

namespace brenloch {
namespace {

using engine::GameObject;
using engine::Vector3;

// Supplies the parameters and triggers by name together with one looping state. No transitions are
// listed, so setting a parameter does not move the animator to another state.
const char* const kStandOffController = R"({
  "parameters": [{"name": "Speed", "type": "Float"}, {"name": "Arrived", "type": "Bool"},
                 {"name": "Attack", "type": "Trigger"}, {"name": "AttackEnd", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "length": 1.0, "loop": true}]}]
})";

// The scene's objects as a level author writes them: a floor, the player (a dynamic capsule whose pivot
// is at its feet) and a cube creature 10 m away whose chase behaviour sets its agent's destination to
// the player every frame.
nlohmann::json StandOffObjects(const std::string& chase, float attackRange) {
    // The raw string is closed twice to splice in the behaviour's type name and the attack range.
    // References use the ids, not the position in the array, so the objects can be reordered after
    // parsing. The floor is 1 high and centred at -0.5, which puts its top at y = 0; the
    // creature's pivot starts at 0.5 and its agent has the same base offset. std::to_string writes
    // 1.5 as 1.500000, a valid JSON number as long as the C locale uses a decimal point.
    return nlohmann::json::parse(R"([
  {"id": 1, "name": "Floor", "transform": {"position": {"x": 0, "y": -0.5, "z": 0}},
   "components": [{"type": "BoxCollider", "fields": {"size": {"x": 40, "y": 1, "z": 40}}}]},
  {"id": 2, "name": "Player", "tag": "Player", "transform": {"position": {"x": 0, "y": 0, "z": 0}},
   "components": [
     {"type": "Rigidbody", "fields": {"constraints": 112}},
     {"type": "CapsuleCollider", "fields": {"center": {"x": 0, "y": 1, "z": 0}, "radius": 0.5, "height": 2}},
     {"type": "Health", "fields": {"maximum": 100}},
     {"type": "PlayerBody", "fields": {"rigidbody": {"object": 2, "component": "Rigidbody"},
                                       "health": {"object": 2, "component": "Health"},
                                       "playerCamera": {"object": 4, "component": "Camera"}}}]},
  {"id": 3, "name": "Creature", "transform": {"position": {"x": 10, "y": 0.5, "z": 0}},
   "components": [
     {"type": "Animator", "fields": {"runtimeAnimatorController": {"path": "anim/Creature.controller.json"}}},
     {"type": "CreatureAttackAnimator", "fields": {"animator": {"object": 3, "component": "Animator"}}},
     {"type": "Rigidbody", "fields": {"isKinematic": true}},
     {"type": "BoxCollider"},
     {"type": "NavMeshAgent", "fields": {"baseOffset": 0.5}},
     {"type": "RigidbodyMover", "fields": {"movedTransform": {"object": 3, "component": "Transform"},
                                           "rigidBody": {"object": 3, "component": "Rigidbody"}}},
     {"type": "CreatureBody", "fields": {"destination": {"object": 3, "component": "NavDestination"},
                                         "animator": {"object": 3, "component": "CreatureAttackAnimator"},
                                         "agent": {"object": 3, "component": "NavMeshAgent"},
                                         "mover": {"object": 3, "component": "RigidbodyMover"},
                                         "body": {"object": 3, "component": "Rigidbody"}}},
     {"type": "NavDestination", "fields": {"agent": {"object": 3, "component": "NavMeshAgent"},
                                           "body": {"object": 3, "component": "CreatureBody"}}},
     {"type": ")" + chase + R"(", "fields": {"body": {"object": 3, "component": "CreatureBody"},
                                       "targetTags": ["Player"], "detectionRadius": 20,
                                       "attackRange": )" +
                                 std::to_string(attackRange) + R"(}},
     {"type": "StateSelector"}]},
  {"id": 4, "name": "PlayerCamera", "components": [{"type": "Camera"}]}
])");
}

// Members are destroyed in reverse order, so the world goes first, while the content folder and
// the save sandbox it ran with still exist.
class ChaseStandOffTest : public testing::Test {
protected:
    // The temporary folder is already built when this body runs, as members are initialised first.
    // The anim folder has to be created because an ofstream does not make directories, and the
    // unnamed stream closes at the end of its statement, so the text is on disk before a scene
    // asks for it.
    ChaseStandOffTest() {
        BrenlochRegisterTypes();
        engine::ContentFolder::Use(content_.path());
        const auto file = content_.path() / "anim/Creature.controller.json";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << kStandOffController;
    }

    // Looks the object up again on each call and uses the result unchecked, so the name must exist
    // in the loaded scene.
    static Vector3 PositionOf(const char* name) { return GameObject::Find(name)->transform().position(); }

    test::TempFolder content_;
    test::SaveStoreSandbox sandbox_;
    // Optional so that a case can replace the whole engine, which one world held for the full test
    // could not offer.
    std::optional<test::EngineWorld> world_;
};

// Runs both behaviours at their ranges with the creature loaded before and after the player,
// because the stand-off must not depend on which of the two is updated first.
TEST_F(ChaseStandOffTest, AChaserStandsOffAtItsAttackRangeAndNeverShovesThePlayer) {
    struct Case {
        const char* chase;
        float attackRange;
        bool creatureFirst;
    };
    const std::vector<Case> cases{{"ChaseBehaviour", 6.0f, true},
                                  {"ChaseBehaviour", 6.0f, false},
                                  {"StrikeChaseBehaviour", 1.5f, true},
                                  {"StrikeChaseBehaviour", 1.5f, false}};
    for (const Case& chase : cases) {
        SCOPED_TRACE(std::string(chase.chase) + " range " + std::to_string(chase.attackRange) +
                     (chase.creatureFirst ? ", creature first" : ", player first"));
        // The loop below runs until the engine's time reaches 15, so each case needs a new world
        // whose clock starts again, with no objects left from the case before.
        world_.reset();
        world_.emplace();
        nlohmann::json objects = StandOffObjects(chase.chase, chase.attackRange);
        // Swaps the second and third entries: Floor, Player, Creature, PlayerCamera becomes Floor,
        // Creature, Player, PlayerCamera. The ids move with their objects, so the references still
        // hold.
        if (chase.creatureFirst)
            std::rotate(objects.begin() + 1, objects.begin() + 2, objects.begin() + 3);
        // Stops the test unless all four objects were made; the position lookups that follow would
        // otherwise have nothing to read.
        ASSERT_EQ(engine::SceneFileReader::Load({{"objects", objects}}, "standoff.scene.json",
                                                {.sceneHandle = engine::World::Current().activeSceneHandle()})
                      .size(),
                  4u);
        // The starting values lie outside what the scene gives at first (distance 10, height 0.5),
        // so the first frame replaces all three.
        float closest = 100.0f;
        float highest = 0.0f;
        float lowest = 100.0f;
        while (engine::Time::time() < 15.0f) {
            world_->Step();
            // The height is dropped from the distance because the player's pivot is at its feet
            // and the creature's at its centre; the 0.5 between them would lengthen the result.
            const Vector3 offset = PositionOf("Creature") - PositionOf("Player");
            closest = std::min(closest, Vector3{offset.x, 0.0f, offset.z}.magnitude());
            highest = std::max(highest, PositionOf("Creature").y);
            lowest = std::min(lowest, PositionOf("Creature").y);
        }
        // Checks the nearest approach of the whole run, not just the end: range 6 must never fall
        // to 5.7, nor range 1.5 to 1.2, even for a frame.
        EXPECT_GT(closest, chase.attackRange - 0.3f);
        const Vector3 offset = PositionOf("Creature") - PositionOf("Player");
        // The creature starts 10 m away, so ending below 6.3 or 1.8 proves that it really came
        // closer and did not pass the check above by standing still.
        EXPECT_LT(Vector3(offset.x, 0.0f, offset.z).magnitude(), chase.attackRange + 0.3f);
        // The player is a dynamic body, so a shove would show as a shift from the origin where it
        // was placed.
        EXPECT_LT(Vector3::Distance(PositionOf("Player"), {0, 0, 0}), 0.1f);
        // The cube stands on the floor, not half in it.
        EXPECT_NEAR(lowest, 0.5f, 0.05f);
        EXPECT_NEAR(highest, 0.5f, 0.05f);
        // An error logged while loading or running fails the case too, even when the distances
        // come out right.
        for (const engine::LogEntry& entry : world_->log().entries())
            EXPECT_LT(entry.level, engine::LogLevel::Error) << entry.message;
    }
}

}  // namespace
}  // namespace brenloch
