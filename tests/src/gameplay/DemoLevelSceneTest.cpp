#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/assets/ContentFolder.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/scene/SceneCatalog.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/input/devices/Key.h"
#include "platform/input/events/InputEvent.h"
#include "platform/physics/layers/LayerTable.h"
#include "platform/ui/canvas/Text.h"
#include "src/foundation/resources/ResourceBank.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/gameplay/objectives/ObjectiveSequence.h"
#include "src/ui/hud/ObjectiveWindow.h"
#include "src/ui/windows/WindowNames.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"
#include "tests/support/KeyboardTyping.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

extern "C" void BrenlochRegisterTypes();

namespace brenloch {
namespace {

constexpr const char* kDemoLevelReachText = "Walk down the corridor";
constexpr const char* kDemoLevelCoinsText = "Collect the three coins";
constexpr const char* kDemoLevelGateText = "Open the gate with G and reach the checkpoint";
constexpr float kDemoLevelGateZ = 14.0f;

// The bundled demo level 1, loaded by its name from the content's scene catalogue with the content's
// layers, on an empty save store whose backend does not answer. The player walks by itself.
class DemoLevelSceneTest : public ::testing::Test {
protected:
    DemoLevelSceneTest() {
        const std::filesystem::path content = std::filesystem::path(BRENLOCH_SOURCE_DIR) / "content";
        BrenlochRegisterTypes();
        engine::ContentFolder::Use(content);
        engine::LayerTable::SetCurrent(engine::LayerTable::LoadFromContent(content));
        engine::SceneManager::SetCatalog(engine::SceneCatalog::Load(content));
    }
    ~DemoLevelSceneTest() override {
        engine::LayerTable::SetCurrent(engine::LayerTable());
        engine::ContentFolder::Use(previousContent_);
    }

    static void LoadLevel() { ASSERT_TRUE(engine::SceneManager::LoadScene("Level1").IsValid()); }

    // Steps until `done` holds, at most `limit` frames; false when it never did.
    bool StepUntil(const std::function<bool()>& done, int limit) {
        for (int frame = 0; frame < limit && !done(); ++frame)
            world.Step();
        return done();
    }

    static bool ProgressDone(const std::string& id) {
        const auto entry = SaveStore::FindProgressEntry(id);
        return entry.has_value() && entry->done;
    }
    static ObjectiveWindow& Window() {
        return *dynamic_cast<ObjectiveWindow*>(WindowManager::Instance()->GetWindow(WindowNames::kObjective));
    }
    static std::string WindowText() { return Window().textLabel->text(); }
    static float PlayerZ() { return engine::GameObject::Find("Player")->transform().position().z; }

    // Every error but the unreachable backend's.
    std::vector<std::string> LevelErrors() {
        std::vector<std::string> errors;
        for (const engine::LogEntry& entry : world.log().entries()) {
            if (entry.level >= engine::LogLevel::Error &&
                !std::string_view(entry.message).starts_with("Backend"))
                errors.push_back(entry.message);
        }
        return errors;
    }

    // From the start to the level record: the gate opened as soon as the player stands at it.
    void PlayThrough() {
        LoadLevel();
        ASSERT_TRUE(StepUntil([] { return PlayerZ() > kDemoLevelGateZ - 1.0f; }, 300));
        test::TypeInFrame(world, {engine::InputEvent::KeyDown(engine::Key::G)});
        ASSERT_TRUE(StepUntil([] { return SaveStore::FindLevelRecord(1).has_value(); }, 300));
    }

    test::FreshInput input;
    test::EngineWorld world;
    test::SaveStoreSandbox sandbox;

private:
    std::filesystem::path previousContent_ = engine::ContentFolder::root();
};

TEST_F(DemoLevelSceneTest, ThePlayerWalksThroughTheObjectivesInOrderAndWaitsAtTheGateForItsKey) {
    LoadLevel();
    const engine::Ref<engine::GameObject> gate = engine::GameObject::Find("Gate");
    const engine::Ref<engine::GameObject> flag = engine::GameObject::Find("Level Done Flag");
    world.Step();
    EXPECT_TRUE(Window().isOpen);
    EXPECT_EQ(WindowText(), kDemoLevelReachText);

    ASSERT_TRUE(StepUntil([] { return ProgressDone("level1.reach"); }, 120));
    EXPECT_EQ(WindowText(), kDemoLevelCoinsText);
    EXPECT_EQ(ResourceBank::Instance()->GetAmount("Coins"), 0.0f) << "the coins lie further on";

    ASSERT_TRUE(StepUntil([] { return ProgressDone("level1.coins"); }, 180));
    EXPECT_EQ(ResourceBank::Instance()->GetAmount("Coins"), 3.0f);
    for (const char* coin : {"pickup.level1.coin1", "pickup.level1.coin2", "pickup.level1.coin3"})
        EXPECT_TRUE(ProgressDone(coin)) << coin;
    EXPECT_EQ(WindowText(), kDemoLevelGateText);

    world.StepSeconds(4.0);
    EXPECT_LT(PlayerZ(), kDemoLevelGateZ) << "the closed gate holds the player";
    EXPECT_TRUE(gate->activeSelf());
    EXPECT_TRUE(SaveStore::GetCheckpoints().empty());

    test::TypeInFrame(world, {engine::InputEvent::KeyDown(engine::Key::G)});
    EXPECT_FALSE(gate->activeSelf());
    ASSERT_TRUE(StepUntil([] { return SaveStore::FindLevelRecord(1).has_value(); }, 300));
    EXPECT_TRUE(ProgressDone("level1.checkpoint"));
    const auto checkpoints = SaveStore::GetCheckpoints();
    ASSERT_EQ(checkpoints.size(), 1u);
    EXPECT_EQ(checkpoints[0].id, "level1.gate");
    EXPECT_EQ(checkpoints[0].sceneName, "Level1");
    EXPECT_EQ(checkpoints[0].level, 1);
    EXPECT_TRUE(checkpoints[0].reached);
    EXPECT_EQ(checkpoints[0].position.z, 19.0f) << "the save point beyond the checkpoint";
    EXPECT_FALSE(flag->activeSelf());
    EXPECT_TRUE(ObjectiveSequence::Instance()->IsComplete());
    EXPECT_FALSE(Window().isOpen);
    EXPECT_EQ(LevelErrors(), std::vector<std::string>{});
}

TEST_F(DemoLevelSceneTest, ARevisitSkipsEveryObjectiveAsDoneAndStartsAtTheCheckpoint) {
    PlayThrough();
    world.log().Clear();
    LoadLevel();
    world.Step(5);

    for (const char* objective : {"Reach Zone", "Collect Coins", "Checkpoint"})
        EXPECT_TRUE(world.log().Contains(engine::LogLevel::Info,
                                         std::string("Objective ") + objective + " done: true"))
            << objective;
    EXPECT_TRUE(ObjectiveSequence::Instance()->IsComplete());
    EXPECT_FALSE(Window().isOpen);
    for (const char* gone : {"Coin 1", "Coin 2", "Coin 3", "Level Done Flag"})
        EXPECT_EQ(engine::GameObject::Find(gone), nullptr) << gone << " stays hidden";
    EXPECT_NEAR(PlayerZ(), 19.0f, 0.5f);
    EXPECT_EQ(ResourceBank::Instance()->GetAmount("Coins"), 3.0f);
    EXPECT_EQ(LevelErrors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace brenloch
