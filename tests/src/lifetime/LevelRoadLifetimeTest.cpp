#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/content/Addressables.h"
#include "platform/content/AsyncOperationStatus.h"
#include "platform/core/assets/InputFile.h"
#include "platform/core/assets/JsonText.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/scene/SceneManager.h"
#include "src/foundation/save/SaveStore.h"
#include "src/gameplay/objectives/ObjectiveSequence.h"
#include "tests/support/BundledContent.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"
#include "tests/support/LevelPartReplay.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

constexpr const char* kRoadLevelKey = "Scenes/Level1";
constexpr const char* kRoadLevelBundle = "bundles/levels.bundle.json";
constexpr const char* kRoadLevelScenePath = "scenes/Level1.scene.json";
// The level part ends with the level done well within this many frames of the level being up.
constexpr int kRoadLevelFrames = 2000;
// After an object is destroyed the road goes on this long: the tweens, delayed calls and coroutines
// under way end, and the player's next inputs reach the handlers that were left.
constexpr int kRoadRunOnFrames = 120;
// The destroy frames: one for each object of the level and a few more for objects drawn at random.
constexpr unsigned kRoadSeed = 5;
constexpr int kRoadExtraRuns = 4;

// The names of level 1's objects in the order its scene lists them.
std::vector<std::string> LevelObjectNames() {
    const auto file = test::BundledContent::Folder() / kRoadLevelBundle;
    const nlohmann::json bundle = engine::JsonText::Parse(
        engine::InputFile::Read(file, engine::InputFileLimit::kContent), file.string());
    std::vector<std::string> names;
    for (const nlohmann::json& object : bundle.at("scenes").at(kRoadLevelScenePath).at("objects"))
        names.push_back(object.at("name").get<std::string>());
    return names;
}

struct RoadDestroy {
    std::string object;
    int frame = 0;
};

void PrintTo(const RoadDestroy& destroy, std::ostream* out) {
    *out << "'" << destroy.object << "' at frame " << destroy.frame;
}

// Each object at one frame drawn from the seed, then kRoadExtraRuns objects and frames drawn from it.
std::vector<RoadDestroy> RoadDestroys() {
    const std::vector<std::string> names = LevelObjectNames();
    std::mt19937 random(kRoadSeed);
    std::uniform_int_distribution<int> frames(1, kRoadLevelFrames);
    std::uniform_int_distribution<std::size_t> objects(0, names.size() - 1);
    std::vector<RoadDestroy> destroys;
    for (const std::string& name : names) {
        const int frame = frames(random);
        destroys.push_back({name, frame});
    }
    for (int run = 0; run < kRoadExtraRuns; ++run) {
        const std::size_t object = objects(random);
        const int frame = frames(random);
        destroys.push_back({names[object], frame});
    }
    return destroys;
}

std::string RoadDestroyName(const testing::TestParamInfo<RoadDestroy>& info) {
    std::string name;
    for (const char c : info.param.object)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name + "_AtFrame" + std::to_string(info.param.frame);
}

// The object of this name anywhere in the active scene, active or not; nullptr when there is none.
engine::Ref<engine::GameObject> FindInLevel(const std::string& name) {
    std::vector<engine::Transform*> open;
    for (const auto& root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        open.push_back(&root->transform());
    while (!open.empty()) {
        engine::Transform* transform = open.back();
        open.pop_back();
        if (transform->gameObject().name() == name)
            return engine::Ref<engine::GameObject>(&transform->gameObject());
        for (int child = 0; child < transform->childCount(); ++child)
            open.push_back(&transform->GetChild(child));
    }
    return nullptr;
}

// Level 1 of the bundled content loaded by its key, on an empty save store whose backend does not
// answer, played with the road's replay.
class LevelRoadTest : public testing::Test {
protected:
    void LoadLevel() {
        auto handle = engine::Addressables::LoadSceneAsync(kRoadLevelKey);
        ASSERT_TRUE(world.StepUntil([&] { return handle.isDone(); }));
        ASSERT_EQ(handle.Status(), engine::AsyncOperationStatus::Succeeded);
        levelUp_ = world.clock().Now();
    }
    // One frame of the road: the replay's events due, then the frame.
    void PlayFrame() {
        replay.QueueDue(world.clock().Now() - levelUp_);
        world.Step();
    }

    test::FreshInput input;
    test::EngineWorld world;
    test::SaveStoreSandbox sandbox;
    test::BundledContent content;
    test::LevelPartReplay replay;

private:
    double levelUp_ = 0;
};

TEST_F(LevelRoadTest, TheLevelPartOfTheRoadFinishesLevelOne) {
    ASSERT_TRUE(replay.timedThroughout()) << "the level part is found by its moments";
    LoadLevel();
    int frames = 0;
    for (; frames < kRoadLevelFrames && !SaveStore::FindLevelRecord(1).has_value(); ++frames)
        PlayFrame();
    EXPECT_TRUE(SaveStore::FindLevelRecord(1).has_value())
        << "the level is done within the frames drawn from";
    EXPECT_TRUE(ObjectiveSequence::Instance()->IsComplete());
}

class LevelRoadLifetimeTest : public LevelRoadTest, public testing::WithParamInterface<RoadDestroy> {};

TEST_P(LevelRoadLifetimeTest, AnObjectDestroyedOnTheRoadLeavesNothingThatReadsItsMemory) {
    const RoadDestroy& destroy = GetParam();
    SCOPED_TRACE("'" + destroy.object + "' destroyed at frame " + std::to_string(destroy.frame));
    LoadLevel();
    const engine::Ref<engine::GameObject> object = FindInLevel(destroy.object);
    ASSERT_TRUE(object != nullptr) << "level 1 has an object '" << destroy.object << "'";
    for (int frame = 1; frame < destroy.frame; ++frame)
        PlayFrame();
    if (object != nullptr)
        engine::Object::Destroy(object);
    for (int frame = 0; frame < kRoadRunOnFrames; ++frame)
        PlayFrame();
    EXPECT_TRUE(object == nullptr);
}

INSTANTIATE_TEST_SUITE_P(LevelOne, LevelRoadLifetimeTest, testing::ValuesIn(RoadDestroys()), RoadDestroyName);

}  // namespace
}  // namespace brenloch
