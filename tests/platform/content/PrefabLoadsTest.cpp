/*
 * Loads prefabs through the resources folder and through catalogue keys, and checks the object,
 * the handle's state and the logged or stored error. A loaded prefab is a dormant object outside
 * every scene, shared by later loads of the same path or key. Local loads are checked without
 * stepping a frame, whereas remote ones are finished by blocking, by a coroutine or by a task.
 * Failures appear as null results, with the reason in the log for resources and in the handle for
 * keys.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/content/Addressables.h"
#include "platform/content/Resources.h"
#include "platform/core/async/Coroutine.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Object.h"
#include "platform/core/object/Transform.h"
#include "platform/core/object/World.h"
#include "tests/platform/content/PrefabContentFixture.h"

namespace brenloch::test::content_test {
namespace {

using engine::Addressables;
using engine::AsyncOperationStatus;
using engine::GameObject;
using engine::LogLevel;
using engine::Ref;
using engine::Resources;

using PrefabLoadsTest = PrefabContentFixture;

// Runs a coroutine that waits for a prefab load and notes the loaded object's name.
class LoadWatcher : public engine::MonoBehaviour {
public:
    // The handle is taken by value, so the coroutine keeps its own copy while it is suspended. The
    // result is followed without a check, so the load has to succeed.
    engine::Coroutine Watch(engine::AsyncOperationHandle<Ref<GameObject>> load) {
        co_await load;
        seen = load.Result()->name();
    }
    // Stays empty until the awaited load is done, which is what the test polls for.
    std::string seen;
};

// A failed ASSERT returns from this helper only; the calling test carries on.
void ExpectDormantPrefab(const Ref<GameObject>& prefab, const std::string& name) {
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(prefab->name(), name);
    EXPECT_EQ(prefab->sceneHandle(), engine::World::kPrefabScene);
    EXPECT_EQ(GameObject::Find(name), nullptr) << "a dormant prefab is outside every scene";
}

// Loading twice must give the same object. The clone keeps the prefab's position (1, 2, 3) but is
// named "Cube(Clone)" and can be found in a scene, unlike the prefab itself.
TEST_F(PrefabLoadsTest, AResourcesPrefabLoadsOnceAsADormantObjectThatInstantiateClones) {
    const Ref<GameObject> prefab = Resources::Load<GameObject>("Blocks/Cube");
    ExpectDormantPrefab(prefab, "Cube");
    EXPECT_EQ(Resources::Load<GameObject>("Blocks/Cube"), prefab);

    const Ref<GameObject> copy = engine::Object::Instantiate(*prefab);
    EXPECT_EQ(copy->transform().position(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(GameObject::Find("Cube(Clone)"), copy);
}

TEST_F(PrefabLoadsTest, MissingBrokenAndOutsideResourcePathsGiveNone) {
    struct Row {
        const char* path;
        const char* logged;  // the error logged, or nothing
    };
    std::filesystem::create_directories(content_.path() / "resources");
    // The link's target is inside the content folder but outside "resources", so "linked/Sneaky"
    // tests the narrower boundary.
    std::filesystem::create_directory_symlink(content_.path() / "bundles",
                                              content_.path() / "resources" / "linked");
    // A valid prefab really exists at the end of both Sneaky paths, so a null result there cannot
    // be explained by a missing file.
    WriteContent("bundles/Sneaky.prefab.json", PrefabAt("Sneaky", 0, 0, 0).dump());
    const Row rows[] = {
        {"Blocks/Missing", nullptr},
        {"Broken", "resource 'Broken' cannot be loaded"},
        {"../bundles/Sneaky", "resource path '../bundles/Sneaky' leads outside the resources folder"},
        {"/etc/passwd", "resource path '/etc/passwd' leads outside the resources folder"},
        {"linked/Sneaky", "resource path 'linked/Sneaky' leads outside the resources folder"},
        {"", "resource path '' leads outside the resources folder"},
    };
    for (const Row& row : rows) {
        // Each row must be judged by its own messages: an error left from "Broken" would otherwise
        // still be in the log for later rows.
        world_.log().Clear();
        EXPECT_EQ(Resources::Load<GameObject>(row.path), nullptr) << row.path;
        if (row.logged != nullptr)
            EXPECT_TRUE(world_.log().Contains(LogLevel::Error, row.logged)) << row.path;
        else
            EXPECT_FALSE(world_.log().Contains(LogLevel::Error, "resource")) << row.path;
    }
}

// A key of the wrong type and an unknown key both succeed with an empty list: kGem gives 1
// location as "GameObject" but 0 as "Scene". Asking for locations is thus a way to test for a key
// without causing a failure.
TEST_F(PrefabLoadsTest, LocationsListOnlyTheKeysAssetsOfThatType) {
    struct Row {
        const char* key;
        const char* type;
        std::size_t count;
    };
    const Row rows[] = {{kGem, "GameObject", 1},
                        {kGem, "Scene", 0},
                        {kTown, "Scene", 1},
                        {kTown, "GameObject", 0},
                        {"Parts/Nothing", "GameObject", 0}};
    for (const Row& row : rows) {
        const auto locations = Addressables::LoadResourceLocationsAsync(row.key, row.type);
        ASSERT_TRUE(locations.isDone());
        EXPECT_EQ(locations.Status(), AsyncOperationStatus::Succeeded);
        EXPECT_EQ(locations.Result().size(), row.count) << row.key << " " << row.type;
    }
    const auto gem = Addressables::LoadResourceLocationsAsync(kGem, "GameObject");
    // The location's id is the path inside the bundle, not the key that was asked for.
    EXPECT_EQ(gem.Result().front().internalId, "prefabs/Gem.prefab.json");
    EXPECT_EQ(gem.Result().front().bundle, "parts");
    EXPECT_EQ(Addressables::LoadSceneAsync(kGem).Status(), AsyncOperationStatus::Failed)
        << "a prefab's key names no scene";
}

TEST_F(PrefabLoadsTest, ALocalPrefabIsDoneAtOnceAndLoadsShareOneObjectUntilTheEngineResets) {
    const auto load = Addressables::LoadAssetAsync<GameObject>(kGem);
    ASSERT_TRUE(load.isDone());
    EXPECT_TRUE(load.IsValid());
    EXPECT_EQ(load.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(load.PercentComplete(), 1.0f);
    ExpectDormantPrefab(load.Result(), "Gem");
    EXPECT_EQ(Addressables::LoadAssetAsync<GameObject>(kGem).Result(), load.Result());

    // The handle outlives the reset, but its result then compares equal to null. The load after it
    // must build a new object instead of handing out the destroyed one.
    engine::Engine::Get().Reset();
    EXPECT_EQ(load.Result(), nullptr) << "the reset destroyed the dormant object";
    const auto again = Addressables::LoadAssetAsync<GameObject>(kGem);
    ExpectDormantPrefab(again.Result(), "Gem");
}

TEST_F(PrefabLoadsTest, WaitForCompletionDownloadsARemotePrefabWithinTheCall) {
    const auto load = Addressables::LoadAssetAsync<GameObject>(kStar);
    EXPECT_FALSE(load.isDone());

    // No frame is stepped between the start and this call, so the download and the loading have to
    // finish inside it.
    const Ref<GameObject> star = load.WaitForCompletion();

    EXPECT_TRUE(load.isDone());
    EXPECT_EQ(load.Status(), AsyncOperationStatus::Succeeded);
    ExpectDormantPrefab(star, "Star");
    EXPECT_EQ(load.GetDownloadStatus().downloadedBytes, static_cast<std::int64_t>(farBytes_.size()));
    EXPECT_TRUE(std::filesystem::exists(data_.path() / engine::BundleCache::kFolderName / kFarFile));
    EXPECT_EQ(Addressables::LoadAssetAsync<GameObject>(kStar).WaitForCompletion(), star);
    // Two loads were made, yet the server saw one request: the second was answered without another
    // download.
    EXPECT_EQ(server_.RequestsFor(kFarFile), 1u);
}

TEST_F(PrefabLoadsTest, ARemotePrefabCanBeAwaitedFromACoroutineAndAsATask) {
    const auto load = Addressables::LoadAssetAsync<GameObject>(kStar);
    const auto watcher = GameObject::Create("Watcher")->AddComponent<LoadWatcher>();
    watcher->StartCoroutine(watcher->Watch(load));
    const auto task = load.AsTask();

    // Both conditions are needed, because the task and the coroutine need not finish in the same
    // frame.
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted() && !watcher->seen.empty(); }));

    EXPECT_EQ(watcher->seen, "Star");
    EXPECT_EQ(task.Result(), load.Result());
}

TEST_F(PrefabLoadsTest, AnUnknownKeyOrABrokenPrefabFailsTheHandle) {
    struct Row {
        const char* key;
        const char* error;
    };
    // The second row uses a key that does exist, but for a scene, and gets the same message as an
    // unknown key. The third is found in the catalogue and fails only when its document is read.
    const Row rows[] = {
        {"Parts/Nothing", "the content catalogue has no prefab with the key 'Parts/Nothing'"},
        {kTown, "the content catalogue has no prefab with the key 'Scenes/Town'"},
        {kBadPrefab, "'prefabs/Bad.prefab.json' of content bundle 'parts' is not a scene document"},
    };
    for (const Row& row : rows) {
        const auto load = Addressables::LoadAssetAsync<GameObject>(row.key);
        EXPECT_EQ(load.WaitForCompletion(), nullptr) << row.key;
        EXPECT_EQ(load.Status(), AsyncOperationStatus::Failed) << row.key;
        EXPECT_NE(ContentErrorText(load).find(row.error), std::string::npos) << ContentErrorText(load);
        // The task is made from a handle that has already failed, and one frame is stepped before
        // its state is checked.
        const auto task = load.AsTask();
        world_.Step();
        EXPECT_TRUE(task.IsFaulted()) << row.key;
    }
}

// Releasing ends this handle only. The prefab stays loaded, so a new load returns the very object
// noted before the release.
TEST_F(PrefabLoadsTest, ReleaseInvalidatesTheHandleButKeepsThePrefabForOtherLoads) {
    const auto load = Addressables::LoadAssetAsync<GameObject>(kGem);
    const Ref<GameObject> gem = load.Result();
    Addressables::Release(load);
    EXPECT_FALSE(load.IsValid());
    EXPECT_EQ(Addressables::LoadAssetAsync<GameObject>(kGem).Result(), gem);
}

TEST_F(PrefabLoadsTest, WaitForCompletionLeavesASceneLoadRunning) {
    const auto load = Addressables::LoadSceneAsync(kTown);
    // If the scene load is already done there is nothing to wait for, so the refusal is checked
    // only while it is still running.
    if (!load.isDone()) {
        // Called through the base type, the wait reports by its bool whether the load completed.
        const engine::AsyncOperationHandleBase& untyped = load;
        EXPECT_FALSE(untyped.WaitForCompletion());
        EXPECT_TRUE(world_.log().Contains(LogLevel::Error, "completes over frames"));
    }
    // The refused wait must not have cancelled the load: stepping frames still brings it to its
    // end.
    EXPECT_TRUE(StepUntilDone(load));
}

}  // namespace
}  // namespace brenloch::test::content_test
