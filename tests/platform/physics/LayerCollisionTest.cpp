/*
 * Checks which layer pairs collide, both when a layer file sets them and when Physics changes them
 * during play. A test writes a layer file to a temporary folder, makes it the current LayerTable,
 * loads a scene from text and steps the world, then judges the outcome by resting heights or by
 * the contact tracker's counts. The current table is shared by the whole process, so the fixture
 * puts a default one back after each test. The remaining tests cover layer numbers out of range
 * and files whose pairs cannot be read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/assets/AssetError.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/physics/Physics.h"
#include "platform/physics/layers/LayerTable.h"
#include "platform/physics/messages/ContactTracker.h"
#include "platform/physics/world/PhysicsWorld.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::GameObject;
using engine::LayerTable;
using engine::Physics;

// These two numbers must match the positions of "Player" and "Pet" in the layer lists and the
// "layer" values in the scenes.
constexpr int kPlayerLayer = 9;
constexpr int kPetLayer = 10;

// A floor on the player's layer; a box on the pet's layer and one on the default layer dropped onto it;
// and a cart whose low part is on the pet's layer and whose high part is on the default layer.
const char* const kDropScene = R"({"objects": [
  {"id": 1, "name": "Floor", "layer": 9, "transform": {"position": {"x": 0, "y": -0.5, "z": 0}},
   "components": [{"type": "BoxCollider", "fields": {"size": {"x": 40, "y": 1, "z": 40}}}]},
  {"id": 2, "name": "Pet", "layer": 10, "transform": {"position": {"x": -3, "y": 1, "z": 0}},
   "components": [{"type": "Rigidbody"}, {"type": "BoxCollider"}]},
  {"id": 3, "name": "Crate", "transform": {"position": {"x": 3, "y": 1, "z": 0}},
   "components": [{"type": "Rigidbody"}, {"type": "BoxCollider"}]},
  {"id": 4, "name": "Cart", "transform": {"position": {"x": 8, "y": 1, "z": 0}},
   "components": [{"type": "Rigidbody", "fields": {"constraints": 112}}]},
  {"id": 5, "name": "Low", "parent": 4, "layer": 10, "transform": {"position": {"x": 0, "y": -0.75, "z": 0}},
   "components": [{"type": "BoxCollider", "fields": {"size": {"x": 0.5, "y": 0.5, "z": 0.5}}}]},
  {"id": 6, "name": "High", "parent": 4, "transform": {"position": {"x": 0, "y": 0, "z": 0}},
   "components": [{"type": "BoxCollider"}]}
]})";

// Has no "ignoreCollisions" entry, so no pair is excluded.
const char* const kPlainLayers =
    R"({"layers": ["Default", "", "", "", "", "", "", "", "Ground", "Player", "Pet"]})";

class LayerCollisionTest : public testing::Test {
protected:
    // Without this the next test in the process would start with this test's names and ignored
    // pairs.
    ~LayerCollisionTest() override { LayerTable::SetCurrent(LayerTable()); }

    void UseLayers(const std::string& text) const { LayerTable::SetCurrent(LayerTable::Load(Write(text))); }

    std::filesystem::path Write(const std::string& text) const {
        const auto file = folder_.path() / LayerTable::kFileName;
        // The stream is a temporary that closes at the end of this statement, so the text is fully
        // on disk before the path is handed to Load.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    // The drop scene on the layer file `layers`, played for `seconds`.
    void Drop(const std::string& layers, double seconds) {
        UseLayers(layers);
        // The text holds six objects, but Low and High are children of Cart, so four roots come
        // back.
        ASSERT_EQ(engine::SceneFileReader::LoadText(kDropScene, "drop.scene.json").size(), 4u);
        world_.StepSeconds(seconds);
    }

    // World height of the object's centre; an object of that name must exist, since the result of
    // Find is dereferenced.
    static float Height(const char* name) { return GameObject::Find(name)->transform().position().y; }

    brenloch::test::TempFolder folder_;
    brenloch::test::EngineWorld world_{engine::Time::kDefaultFixedDeltaTime};
};

const char* const kPetLayers = R"({"layers": ["Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI",
    "", "", "Ground", "Player", "Pet"], "ignoreCollisions": [["Pet", "Player"]]})";

TEST_F(LayerCollisionTest, TheLayerFileNamesThePairsThatPassThroughEachOther) {
    UseLayers(kPetLayers);
    // The file lists the pair once, as Pet then Player, yet it has to hold in both orders.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kPetLayer, kPlayerLayer));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kPlayerLayer, kPetLayer));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kPetLayer, kPetLayer));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, kPlayerLayer));
    // 32 lies outside the layer range and is answered with false.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kPetLayer, 32));
}

TEST_F(LayerCollisionTest, CollidersOfIgnoringLayersPassThroughEachOtherAndTheRestCollide) {
    Drop(kPetLayers, 1.5);
    // Nothing lies under the floor, so free fall for 1.5 s takes the pet about 11 m down, well
    // past this bound.
    EXPECT_LT(Height("Pet"), -3.0f);
    // The floor's top is at -0.5 + 0.5 = 0, so a unit box rests with its centre at 0.5.
    EXPECT_NEAR(Height("Crate"), 0.5f, 0.05f);
    // The cart's pet-layer part sinks into the floor; it comes to rest on its other part.
    EXPECT_NEAR(Height("Cart"), 0.5f, 0.05f);
}

TEST_F(LayerCollisionTest, ATriggerOnALayerThatIgnoresAnotherReportsNothingOfIt) {
    UseLayers(kPetLayers);
    ASSERT_EQ(engine::SceneFileReader::LoadText(R"({"objects": [
      {"id": 1, "name": "Zone", "layer": 9, "transform": {"position": {"x": 0, "y": 3, "z": 0}},
       "components": [{"type": "BoxCollider", "fields": {"isTrigger": true, "size": {"x": 10, "y": 1, "z": 4}}}]},
      {"id": 2, "name": "Pet", "layer": 10, "transform": {"position": {"x": -3, "y": 6, "z": 0}},
       "components": [{"type": "Rigidbody"}, {"type": "SphereCollider", "fields": {"radius": 0.3}}]},
      {"id": 3, "name": "Ball", "transform": {"position": {"x": 3, "y": 6, "z": 0}},
       "components": [{"type": "Rigidbody"}, {"type": "SphereCollider", "fields": {"radius": 0.3}}]}]})",
                                                "zone.scene.json")
                  .size(),
              3u);
    // Both bodies start at y = 6 above the zone, which spans x from -5 to 5 and y from 2.5 to 3.5,
    // and two seconds take them right through it.
    world_.StepSeconds(2.0);
    const engine::ContactTracker& contacts = engine::PhysicsWorld::Get().contacts();
    // One and not two: the ball counts, while the pet crosses the same zone unreported.
    EXPECT_EQ(contacts.countsFor(*GameObject::Find("Zone")).triggerEnter, 1);
    EXPECT_EQ(contacts.countsFor(*GameObject::Find("Ball")).triggerEnter, 1);
    EXPECT_EQ(contacts.countsFor(*GameObject::Find("Pet")).triggerEnter, 0);
}

TEST_F(LayerCollisionTest, WithoutAMatrixEveryLayerCollides) {
    Drop(kPlainLayers, 1.5);
    EXPECT_NEAR(Height("Pet"), 0.5f, 0.05f);
    // Here Low carries the cart, whose origin stays 1.0 above the floor, the height it started at.
    EXPECT_NEAR(Height("Cart"), 1.0f, 0.05f);
}

TEST_F(LayerCollisionTest, IgnoringALayerPairAtRunTimeDropsWhatRestsOnTheOtherAndUndoingItStopsTheNext) {
    Drop(kPlainLayers, 2.0);
    // The crate must be at rest first, so that the change is shown to end an existing contact and
    // not just to prevent new ones.
    ASSERT_NEAR(Height("Crate"), 0.5f, 0.05f);
    Physics::IgnoreLayerCollision(0, kPlayerLayer);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kPlayerLayer, 0));
    world_.StepSeconds(1.0);
    EXPECT_LT(Height("Crate"), -1.0f);
    // The pet's layer is not in the pair, so it stays on the same floor.
    EXPECT_NEAR(Height("Pet"), 0.5f, 0.05f);

    Physics::IgnoreLayerCollision(0, kPlayerLayer, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, kPlayerLayer));
    // The crate is already below the floor and could not show the undo, so a new box is dropped at
    // x = 12, still above the floor, which reaches to x = 20.
    ASSERT_EQ(engine::SceneFileReader::LoadText(R"({"objects": [
      {"id": 1, "name": "Second", "transform": {"position": {"x": 12, "y": 1, "z": 0}},
       "components": [{"type": "Rigidbody"}, {"type": "BoxCollider"}]}]})",
                                                "second.scene.json")
                  .size(),
              1u);
    world_.StepSeconds(1.5);
    EXPECT_NEAR(Height("Second"), 0.5f, 0.05f);
}

TEST_F(LayerCollisionTest, ALayerOutsideTheThirtyTwoIsLoggedAndChangesNothing) {
    // One call is past the upper end and the other below zero; the valid layer 3 in each must not
    // be marked either.
    Physics::IgnoreLayerCollision(3, 32);
    Physics::IgnoreLayerCollision(-1, 3);
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "layers are 0 to 31"));
    EXPECT_FALSE(LayerTable::current().ignoresAny());
}

TEST_F(LayerCollisionTest, AMatrixNamingNoLayerOrNoPairIsRefusedNamingTheFile) {
    // In turn: a name that no layer has, a pair with one entry, a number in place of a name, names
    // not grouped into pairs, and an object in place of the list.
    const std::vector<std::string> bad{
        R"({"layers": ["Default", "Pet"], "ignoreCollisions": [["Pet", "Player"]]})",
        R"({"layers": ["Default", "Pet"], "ignoreCollisions": [["Pet"]]})",
        R"({"layers": ["Default", "Pet"], "ignoreCollisions": [["Pet", 0]]})",
        R"({"layers": ["Default", "Pet"], "ignoreCollisions": ["Pet", "Default"]})",
        R"({"layers": ["Default", "Pet"], "ignoreCollisions": {"Pet": "Default"}})",
    };
    for (const std::string& text : bad) {
        const auto file = Write(text);
        try {
            LayerTable::Load(file);
            // Records the failure without leaving the loop, so the remaining texts are still
            // tried.
            ADD_FAILURE() << text << " was read";
        } catch (const engine::AssetError& error) {
            // The message has to carry both the file's path and the key at fault.
            EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("ignoreCollisions"), std::string::npos) << error.what();
        }
    }
}

}  // namespace
