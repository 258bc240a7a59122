/*
 * Measures friction and bounciness by letting boxes slide and balls drop, and compares the
 * distances with the textbook formulas. A test writes material files into a temporary content
 * folder, loads a scene given as JSON text that names them, and steps the world until the motion
 * can be read. Fresh starts a new engine on the same folder, so one test can run several cases.
 * The last tests cover the default material named by the settings and the reading of material
 * files. The settings are shared by the whole process and are put back after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/app/Settings.h"
#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/physics/Physics.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/materials/PhysicsMaterial.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::GameObject;
using engine::PhysicsMaterial;

// The predicted lengths hold only while the world's gravity has this size.
constexpr float kSlideGravity = 9.81f;

// Where a body sliding at `speed` stops under the friction `friction`.
float SlideLength(float speed, float friction) {
    // Friction slows the body by friction * g, so it stops after v * v / (2 * friction * g). At 10
    // m/s and 0.6 that is 100 / 11.772 = 8.49 m. The friction must not be zero.
    return speed * speed / (2.0f * friction * kSlideGravity);
}

// The text starts with a comma and a space so that it can follow another field. Where it comes
// first in its object, callers cut these two characters with substr(2). No file gives no text, and
// cutting that would throw, so callers test for it first.
std::string MaterialField(const std::string& file) {
    return file.empty() ? "" : R"(, "material": {"path": ")" + file + R"("})";
}

// A floor 200 m long whose top is at y = 0 and a unit box standing on it at x = 0, as a level author writes
// them; the box starts at `speed` along x. Either may name a physics material file.
std::string SlideScene(float speed, const std::string& boxMaterial = {},
                       const std::string& floorMaterial = {}) {
    // The floor is centred at x = 90 and so reaches from -10 to 190, far beyond the longest slide
    // expected here, 25.5 m at friction 0.2. It has no Rigidbody and stays in place.
    return R"({"objects": [
      {"id": 1, "name": "Floor", "transform": {"position": {"x": 90, "y": -0.5, "z": 0}},
       "components": [{"type": "BoxCollider", "fields": {"size": {"x": 200, "y": 1, "z": 10})" +
           MaterialField(floorMaterial) + R"(}}]},
      {"id": 2, "name": "Box", "transform": {"position": {"x": 0, "y": 0.5, "z": 0}},
       "components": [
         {"type": "Rigidbody", "fields": {"linearVelocity": {"x": )" +
           std::to_string(speed) + R"(, "y": 0, "z": 0}}},
         {"type": "BoxCollider", "fields": {)" +
           (boxMaterial.empty() ? std::string() : MaterialField(boxMaterial).substr(2)) + R"(}}]}]})";
}

class PhysicsMaterialTest : public testing::Test {
protected:
    PhysicsMaterialTest() { Fresh(); }
    // Without this, a default material named by one test would carry over into the next.
    ~PhysicsMaterialTest() override { engine::Settings::SetCurrent(engine::Settings()); }

    // A new session on the test's content folder.
    void Fresh() {
        // The old engine is gone before the next one is built, so two never exist side by side.
        // Objects and references from before the call must not be used after it.
        world_.reset();
        world_.emplace(engine::Time::kDefaultFixedDeltaTime);
        engine::ContentFolder::Use(content_.path());
    }

    void Write(const std::string& relativePath, const std::string& text) const {
        const auto file = content_.path() / relativePath;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete when a scene loads it. A file of the same name from an earlier case is
        // replaced.
        std::ofstream(file, std::ios::binary) << text;
    }

    static void Load(const std::string& scene) {
        // A failed assertion here leaves only Load; the calling test goes on.
        ASSERT_FALSE(engine::SceneFileReader::LoadText(scene, "slide.scene.json").empty());
    }

    // Steps until the box has come to rest (or 30 s) and gives how far along x it went.
    float SlideOfBox() {
        engine::Transform& box = GameObject::Find("Box")->transform();
        const auto body = GameObject::Find("Box")->GetComponent<engine::Rigidbody>();
        // One step runs before the speed is first tested, so the loop judges a box that the world
        // has already moved.
        world_->Step();
        for (int step = 0; step < 1500 && body->linearVelocity().magnitude() > 0.01f; ++step)
            world_->Step();
        // The box starts at x = 0, so its position is the distance travelled.
        return box.position().x;
    }

    brenloch::test::TempFolder content_;
    std::optional<brenloch::test::EngineWorld> world_;
};

TEST_F(PhysicsMaterialTest, ABoxPushedAtTenMetresASecondStopsWhereTheDefaultFrictionStopsIt) {
    Load(SlideScene(10.0f));
    EXPECT_NEAR(SlideOfBox(), SlideLength(10.0f, 0.6f), 0.4f);
    EXPECT_FALSE(world_->log().Contains(engine::LogLevel::Error, ""));
}

// Where the two materials ask for different modes, one mode has to win for both. Each case gives
// the combined friction that the slide must show.
TEST_F(PhysicsMaterialTest, TheFrictionOfTwoMaterialsCombinesByTheStrongerMode) {
    struct Case {
        const char* what;
        std::string box;
        std::string floor;
        float friction;
    };
    // Two averages give (0.4 + 1.0) / 2 = 0.7. Minimum beats the default's average: 0.2 and 0.6
    // give 0.2 and not 0.4. Maximum beats Minimum: 0.2 and 0.9 give 0.9. In the last case the box
    // has the default 0.6, which is the larger of the two.
    const std::vector<Case> cases{
        {"both average", R"({"dynamicFriction": 0.4})", R"({"dynamicFriction": 1.0})", 0.7f},
        {"minimum over the default's average", R"({"dynamicFriction": 0.2, "frictionCombine": "Minimum"})",
         "", 0.2f},
        {"multiply over average", R"({"dynamicFriction": 0.5, "frictionCombine": "Multiply"})",
         R"({"dynamicFriction": 0.8})", 0.4f},
        {"multiply over minimum", R"({"dynamicFriction": 0.3, "frictionCombine": "Multiply"})",
         R"({"dynamicFriction": 1.0, "frictionCombine": "Minimum"})", 0.3f},
        {"maximum over minimum", R"({"dynamicFriction": 0.2, "frictionCombine": "Maximum"})",
         R"({"dynamicFriction": 0.9, "frictionCombine": "Minimum"})", 0.9f},
        {"maximum on the floor only", "", R"({"dynamicFriction": 0.3, "frictionCombine": "Maximum"})", 0.6f},
    };
    for (const Case& slide : cases) {
        SCOPED_TRACE(slide.what);
        // A new engine holds no Box from the case before, so the search by name finds this one.
        Fresh();
        std::string boxFile;
        std::string floorFile;
        // An empty text leaves the path empty, the scene then names no material and the default
        // applies.
        if (!slide.box.empty()) {
            boxFile = "physics/Box.physicsmaterial.json";
            Write(boxFile, slide.box);
        }
        if (!slide.floor.empty()) {
            floorFile = "physics/Floor.physicsmaterial.json";
            Write(floorFile, slide.floor);
        }
        Load(SlideScene(10.0f, boxFile, floorFile));
        const float expected = SlideLength(10.0f, slide.friction);
        // The tolerance grows with the distance: at friction 0.2 it is 5 percent of 25.5 m, about
        // 1.3 m.
        EXPECT_NEAR(SlideOfBox(), expected, 0.05f * expected);
    }
}

TEST_F(PhysicsMaterialTest, TheStaticFrictionHoldsABoxAtRestThatTheDynamicOneWouldLetSlide) {
    // A slope of 25 degrees holds a resting box while the static friction is above tan 25 = 0.47.
    struct Case {
        const char* what;
        std::string material;
        float push;
        bool slides;
    };
    // Only the last case starts in motion. Its dynamic friction of 0.1 is below 0.47, so the box
    // keeps gaining speed, although the same material holds it when it starts at rest.
    const std::vector<Case> cases{
        {"the default at rest", "", 0.0f, false},
        {"a high static friction at rest", R"({"staticFriction": 0.8, "dynamicFriction": 0.1})", 0.0f, false},
        {"a low static friction at rest", R"({"staticFriction": 0.3, "dynamicFriction": 0.3})", 0.0f, true},
        {"a high static friction pushed", R"({"staticFriction": 0.8, "dynamicFriction": 0.1})", 2.0f, true},
    };
    for (const Case& slope : cases) {
        SCOPED_TRACE(slope.what);
        Fresh();
        std::string field;
        if (!slope.material.empty()) {
            Write("physics/Slope.physicsmaterial.json", slope.material);
            // Slope and box get the same material, so averaging the two leaves its values
            // unchanged.
            field = MaterialField("physics/Slope.physicsmaterial.json");
        }
        // The slope falls toward +x; the box rests on it at the origin, both turned by 25 degrees about z.
        const float down = 25.0f * 3.14159265f / 180.0f;
        // The push is split along the slope: 2 m/s becomes 1.813 along x and 0.845 downward.
        const std::string push = std::to_string(slope.push * std::cos(down));
        const std::string drop = std::to_string(-slope.push * std::sin(down));
        // The rotation is half the angle: sin 12.5 = 0.21644 and cos 12.5 = 0.97630. The box's
        // centre lies one unit from the slope's centre along the normal (0.42262, 0.90631), half a
        // unit for each body, which gives y = -0.5 + 0.90631 = 0.40631. A change of angle has to
        // change all of these numbers.
        Load(R"({"objects": [
          {"id": 1, "name": "Slope",
           "transform": {"position": {"x": 0, "y": -0.5, "z": 0}, "rotation": {"x": 0, "y": 0, "z": -0.21644, "w": 0.97630}},
           "components": [{"type": "BoxCollider", "fields": {"size": {"x": 40, "y": 1, "z": 10})" +
             field + R"(}}]},
          {"id": 2, "name": "Box",
           "transform": {"position": {"x": 0.42262, "y": 0.40631, "z": 0}, "rotation": {"x": 0, "y": 0, "z": -0.21644, "w": 0.97630}},
           "components": [{"type": "Rigidbody", "fields": {"linearVelocity": {"x": )" +
             push + R"(, "y": )" + drop + R"(, "z": 0}}}, {"type": "BoxCollider", "fields": {)" +
             (field.empty() ? std::string() : field.substr(2)) + R"(}}]}]})");
        world_->StepSeconds(2.0);
        // Measured from the x at which the scene places the box.
        const float travelled = GameObject::Find("Box")->transform().position().x - 0.42262f;
        if (slope.slides)
            EXPECT_GT(travelled, 1.0f);
        else
            EXPECT_LT(travelled, 0.05f);
    }
}

TEST_F(PhysicsMaterialTest, BouncinessCombinesAsTheMaterialsAsk) {
    // A ball dropped from 2 m rises again to the square of the combined bounciness times 2 m.
    struct Case {
        const char* what;
        std::string ball;
        float bounciness;
    };
    // The floor has the default bounciness of 0. Averaged with 0.8 it gives 0.4 and a rebound of
    // 0.32 m; the ball's Maximum keeps 0.8 and gives 1.28 m.
    const std::vector<Case> cases{
        {"no bounce by default", "", 0.0f},
        {"averaged with the floor's none", R"({"bounciness": 0.8})", 0.4f},
        {"the ball's maximum", R"({"bounciness": 0.8, "bounceCombine": "Maximum"})", 0.8f},
    };
    for (const Case& drop : cases) {
        SCOPED_TRACE(drop.what);
        Fresh();
        std::string field;
        if (!drop.ball.empty()) {
            Write("physics/Ball.physicsmaterial.json", drop.ball);
            // The material is the collider's only field here, so the leading comma has to go.
            field = MaterialField("physics/Ball.physicsmaterial.json").substr(2);
        }
        Load(R"({"objects": [
          {"id": 1, "name": "Floor", "transform": {"position": {"x": 0, "y": -0.5, "z": 0}},
           "components": [{"type": "BoxCollider", "fields": {"size": {"x": 20, "y": 1, "z": 20}}}]},
          {"id": 2, "name": "Ball", "transform": {"position": {"x": 0, "y": 2.5, "z": 0}},
           "components": [{"type": "Rigidbody"}, {"type": "SphereCollider", "fields": {)" +
             field + R"(}}]}]})");
        engine::Transform& ball = GameObject::Find("Ball")->transform();
        const auto body = GameObject::Find("Ball")->GetComponent<engine::Rigidbody>();
        // Ends when the ball is moving down and its centre is at most 0.1 above the resting height
        // of 0.5. The speed test keeps the loop going at the start, while the ball still hangs at
        // rest.
        while (body->linearVelocity().y > -0.1f || ball.position().y > 0.6f)
            world_->Step();
        // Past the impact: the highest point of the rebound.
        float highest = 0.0f;
        for (int step = 0; step < 150; ++step) {
            world_->Step();
            // Subtracting the radius gives the height of the ball's underside, which is what the 2
            // m drop is measured by.
            highest = std::max(highest, ball.position().y - 0.5f);
        }
        const float expected = 2.0f * drop.bounciness * drop.bounciness;
        // The fixed 0.05 m leaves some room where no rebound is expected and a share of zero would
        // leave none.
        EXPECT_NEAR(highest, expected, 0.05f + 0.1f * expected);
    }
}

TEST_F(PhysicsMaterialTest, TheSettingsNameTheDefaultMaterialAndASessionMayReplaceIt) {
    Write("physics/Ice.physicsmaterial.json",
          R"({"name": "Ice", "dynamicFriction": 0.2, "staticFriction": 0.2})");
    // Set before Fresh, so that the new engine starts with these settings in place.
    engine::Settings::SetCurrent(engine::Settings::Parse(
        R"({"default_physics_material": "physics/Ice.physicsmaterial.json"})", "settings"));
    Fresh();
    EXPECT_EQ(engine::Physics::defaultMaterial()->name, "Ice");
    Load(SlideScene(6.0f));
    // Neither body names a material, so both use Ice: 36 / (2 * 0.2 * 9.81) = 9.17 m.
    EXPECT_NEAR(SlideOfBox(), SlideLength(6.0f, 0.2f), 0.5f);

    Fresh();
    auto rough = std::make_shared<PhysicsMaterial>();
    rough->dynamicFriction = 0.8f;
    // The settings still name Ice, so the shorter slide of 2.29 m shows that the session's own
    // material takes precedence.
    engine::Physics::SetDefaultMaterial(rough);
    Load(SlideScene(6.0f));
    EXPECT_NEAR(SlideOfBox(), SlideLength(6.0f, 0.8f), 0.25f);
}

TEST_F(PhysicsMaterialTest, ADefaultMaterialThatCannotBeLoadedIsLoggedAndTheBuiltInOneServes) {
    engine::Settings::SetCurrent(engine::Settings::Parse(
        R"({"default_physics_material": "physics/Missing.physicsmaterial.json"})", "settings"));
    // The named file is never written. The engine must still start, and the slide must match the
    // built-in friction of 0.6.
    Fresh();
    Load(SlideScene(10.0f));
    EXPECT_NEAR(SlideOfBox(), SlideLength(10.0f, 0.6f), 0.4f);
    EXPECT_TRUE(world_->log().Contains(engine::LogLevel::Error, "default_physics_material"));
}

TEST_F(PhysicsMaterialTest, MaterialFilesOutOfRangeOrOfTheWrongKindAreRefusedNamingTheMember) {
    struct Case {
        const char* text;
        const char* named;
    };
    // Each text breaks one rule: the kind of the whole file, the type of a member, a range or the
    // name of a mode.
    const std::vector<Case> cases{{R"([0.6])", "expected an object"},
                                  {R"({"dynamicFriction": "high"})", "\"dynamicFriction\" is not a number"},
                                  {R"({"staticFriction": -0.1})", "\"staticFriction\" is -0.1"},
                                  {R"({"bounciness": 1.5})", "\"bounciness\" is 1.5"},
                                  {R"({"frictionCombine": "Mean"})", "\"frictionCombine\" is \"Mean\""},
                                  {R"({"bounceCombine": 3})", "\"bounceCombine\" is 3"},
                                  {R"({"name": 7})", "\"name\" is not a text"}};
    for (const Case& bad : cases) {
        Write("physics/Bad.physicsmaterial.json", bad.text);
        try {
            PhysicsMaterial::Load(content_.path() / "physics/Bad.physicsmaterial.json");
            // Reached only if the load did not throw. An exception of another type passes the
            // catch below and fails the test too.
            ADD_FAILURE() << bad.text << " was read";
        } catch (const engine::AssetError& error) {
            EXPECT_NE(std::string(error.what()).find(bad.named), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("Bad.physicsmaterial.json"), std::string::npos);
        }
    }
}

TEST_F(PhysicsMaterialTest, AMaterialFileOfNoMembersHasTheEngineDefaults) {
    Write("physics/Plain.physicsmaterial.json", "{}");
    const auto material = PhysicsMaterial::Load(content_.path() / "physics/Plain.physicsmaterial.json");
    // With no name member, the name comes from the file name without its .physicsmaterial.json
    // ending.
    EXPECT_EQ(material->name, "Plain");
    EXPECT_FLOAT_EQ(material->dynamicFriction, 0.6f);
    EXPECT_FLOAT_EQ(material->staticFriction, 0.6f);
    EXPECT_FLOAT_EQ(material->bounciness, 0.0f);
    EXPECT_EQ(material->frictionCombine, engine::PhysicsMaterialCombine::Average);
    EXPECT_EQ(material->bounceCombine, engine::PhysicsMaterialCombine::Average);
}

}  // namespace
