/*
 * Tests when scenes are loaded, replaced and unloaded relative to frames. The fixture writes three
 * readable scene files and one broken one into the content folder and installs a catalogue that
 * lists them. Tests then request loads and advance the world with Step, since a requested scene's
 * objects appear only in a later Step. Results are read from scene handles, from objects found by
 * name and from the shared Journal, to which SceneSwitcher also writes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "platform/core/async/Coroutine.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/core/scene/SceneUtility.h"
#include "tests/platform/scene/SceneFixture.h"

using engine::GameObject;
using engine::LoadSceneMode;
using engine::Ref;
using engine::SceneManager;
using nlohmann::json;

namespace brenloch::test::scene_test {
namespace {

// Asks for a scene in its first Update and journals its later messages of that frame and the frames after.
class SceneSwitcher : public engine::MonoBehaviour {
public:
    void Update() override {
        // Exchange returns the old flag, so the first Update goes on and later ones leave at once;
        // otherwise each frame would ask for the scene again.
        if (std::exchange(asked, true))
            return;
        SceneManager::LoadScene("Second");
        Journal::entries.push_back("asked");
    }
    void LateUpdate() override { Journal::entries.push_back("Switcher.LateUpdate"); }
    void OnDestroy() override { Journal::entries.push_back("Switcher.OnDestroy"); }
    bool asked = false;
};

// Awaits a scene load from a coroutine and notes when it is done.
class Loader : public engine::MonoBehaviour {
public:
    // The operation is taken by value, so the coroutine keeps a share in it while it is suspended,
    // whatever the caller does with its own pointer.
    engine::Coroutine Await(std::shared_ptr<engine::SceneLoadOperation> operation) {
        co_await *operation;
        done = true;
    }
    bool done = false;
};

class SceneManagerTest : public SceneFixture {
protected:
    // SceneFixture's constructor has already pointed the content folder at the temporary one, so
    // the relative paths in the catalogue lead to the files written here. Second has no name, and
    // First and Broken have no inBuild, which exercises the defaults: the name comes from the
    // file, and a scene is in the build unless the entry says otherwise.
    SceneManagerTest() {
        WriteScene("scenes/First.scene.json", "FirstRoot");
        WriteScene("scenes/Second.scene.json", "SecondRoot");
        WriteScene("scenes/Extra.scene.json", "ExtraRoot");
        WriteContent("scenes/Broken.scene.json", "{oops");
        SceneManager::SetCatalog(engine::SceneCatalog::Parse(R"({
            "scenes": [
                {"name": "First", "path": "scenes/First.scene.json"},
                {"path": "scenes/Second.scene.json", "inBuild": true},
                {"name": "Extra", "path": "scenes/Extra.scene.json", "inBuild": false},
                {"name": "Broken", "path": "scenes/Broken.scene.json"}
            ],
            "bundles": []
        })",
                                                             "catalog.json"));
    }

    // Only the root carries a Journal, so the child leaves no journal entries, and with parent 1
    // it does not count among the scene's roots.
    void WriteScene(const std::string& path, const std::string& rootName) {
        WriteContent(path, json{{"objects",
                                 {{{"id", 1}, {"name", rootName}, {"components", {{{"type", "Journal"}}}}},
                                  {{"id", 2}, {"name", rootName + "Child"}, {"parent", 1}}}}}
                               .dump());
    }

    static std::vector<std::string> RootNames(const engine::Scene& scene) {
        std::vector<std::string> names;
        for (const auto& root : scene.GetRootGameObjects())
            names.push_back(root->name());
        return names;
    }
};

TEST_F(SceneManagerTest, BuildListFollowsTheCatalogue) {
    // Indexes count only scenes in the build, in catalogue order: First 0, Second 1, Extra
    // skipped, Broken 2.
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
    EXPECT_EQ(engine::SceneUtility::GetBuildIndexByScenePath("scenes/First.scene.json"), 0);
    EXPECT_EQ(engine::SceneUtility::GetBuildIndexByScenePath("scenes/Second.scene.json"), 1);
    EXPECT_EQ(engine::SceneUtility::GetBuildIndexByScenePath("scenes/Extra.scene.json"), -1);
    EXPECT_EQ(engine::SceneUtility::GetBuildIndexByScenePath("scenes/Nowhere.scene.json"), -1);
    EXPECT_EQ(engine::SceneUtility::GetScenePathByBuildIndex(2), "scenes/Broken.scene.json");
    EXPECT_EQ(SceneManager::catalog().Find("Second")->path, "scenes/Second.scene.json")
        << "name from the file";
}

TEST_F(SceneManagerTest, SingleLoadReplacesEverythingButDontDestroyOnLoad) {
    auto kept = GameObject::Create("Kept");
    engine::Object::DontDestroyOnLoad(*kept);
    auto dropped = GameObject::Create("Dropped");

    // Both loads are asked for before one Step and are carried out in order, so First is loaded
    // and then replaced by Second, as FirstRoot.OnDestroy shows.
    const auto first = SceneManager::LoadScene("First");
    const auto second = SceneManager::LoadScene("scenes/Second.scene.json");
    world_.Step();

    // A Ref to a destroyed object compares equal to nullptr, so the two Refs tell what survived.
    EXPECT_EQ(dropped, nullptr);
    EXPECT_NE(kept, nullptr);
    EXPECT_EQ(GameObject::Find("FirstRoot"), nullptr);
    EXPECT_FALSE(first.isLoaded());
    EXPECT_TRUE(second.isLoaded());
    EXPECT_EQ(second.name(), "Second");
    EXPECT_EQ(second.path(), "scenes/Second.scene.json");
    EXPECT_EQ(second.buildIndex(), 1);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene(), second);
    EXPECT_THAT(RootNames(second), testing::ElementsAre("SecondRoot"));
    EXPECT_THAT(Journal::entries, testing::Contains("FirstRoot.OnDestroy"));
}

TEST_F(SceneManagerTest, AdditiveLoadsKeepTheActiveSceneAndUnloadDestroysOnlyItsObjects) {
    const auto first = SceneManager::LoadScene("First");
    const auto second = SceneManager::LoadScene("Second", LoadSceneMode::Additive);
    world_.Step();

    // First was loaded in single mode and replaced the initial scene, hence 2 and not 3.
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene(), first);
    EXPECT_EQ(SceneManager::GetSceneByName("Second"), second);
    EXPECT_EQ(SceneManager::GetSceneByPath("scenes/First.scene.json"), first);
    EXPECT_EQ(SceneManager::GetSceneAt(1), second);
    EXPECT_EQ(GameObject::Create("Made")->sceneHandle(), first.handle())
        << "new objects join the active scene";

    ASSERT_TRUE(SceneManager::SetActiveScene(second));
    // Made while Second is active, so this object must go when Second is unloaded.
    EXPECT_EQ(GameObject::Create("Later")->sceneHandle(), second.handle());

    auto unload = SceneManager::UnloadSceneAsync(second);
    ASSERT_NE(unload, nullptr);
    EXPECT_FALSE(unload->isDone());
    world_.Step();
    EXPECT_TRUE(unload->isDone());
    EXPECT_FALSE(second.isLoaded());
    EXPECT_EQ(GameObject::Find("SecondRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("Later"), nullptr);
    EXPECT_NE(GameObject::Find("FirstRoot"), nullptr);
    // Unloading the active scene passes that role to the remaining one.
    EXPECT_EQ(SceneManager::GetActiveScene(), first);
    EXPECT_EQ(SceneManager::UnloadSceneAsync(first), nullptr) << "the last scene stays";
}

TEST_F(SceneManagerTest, LoadSceneLoadsInTheNextFrameNotImmediately) {
    SceneManager::LoadScene("First");
    world_.Step();
    GameObject::Create("Switcher")->AddComponent<SceneSwitcher>();
    // Drops the entries of First's own load, so the exact lists below hold only what the next two
    // Steps cause.
    Journal::entries.clear();

    world_.Step();
    // The frame that asked runs to its end on the old scene.
    EXPECT_THAT(Journal::entries, testing::ElementsAre("asked", "Switcher.LateUpdate"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    EXPECT_FALSE(SceneManager::GetSceneByName("Second").IsValid());

    Journal::entries.clear();
    world_.Step();
    // The next frame begins by replacing it; the new objects awake and start before its Updates.
    EXPECT_THAT(Journal::entries,
                testing::ElementsAre("FirstRoot.OnDestroy", "Switcher.OnDestroy", "SecondRoot.Awake",
                                     "SecondRoot.OnEnable", "SecondRoot.Start"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
}

TEST_F(SceneManagerTest, AsyncLoadWithHeldActivationWaitsAtNinetyPercent) {
    SceneManager::LoadScene("First");
    auto loader = GameObject::Create("Loader")->AddComponent<Loader>();
    // Both scene loads replace what is there, so without this the loader would be destroyed before
    // its coroutine could finish.
    engine::Object::DontDestroyOnLoad(loader->gameObject());
    auto operation = SceneManager::LoadSceneAsync("Second");
    ASSERT_NE(operation, nullptr);
    operation->SetAllowSceneActivation(false);
    loader->StartCoroutine(loader->Await(operation));

    EXPECT_EQ(operation->progress(), 0.0f);
    // Three Steps, to show that progress stays at 0.9 while activation is withheld. First,
    // requested earlier, has loaded by then.
    world_.Step(3);
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(GameObject::Find("SecondRoot"), nullptr);
    EXPECT_NE(GameObject::Find("FirstRoot"), nullptr);

    operation->SetAllowSceneActivation(true);
    world_.Step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(operation->progress(), 1.0f);
    EXPECT_NE(GameObject::Find("SecondRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("FirstRoot"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
    // The coroutine is given one more Step to resume after the operation is done.
    world_.Step();
    EXPECT_TRUE(loader->done);
}

TEST_F(SceneManagerTest, AHeldLoadHoldsBackTheLoadsStartedAfterIt) {
    auto held = SceneManager::LoadSceneAsync("First", LoadSceneMode::Additive);
    held->SetAllowSceneActivation(false);
    auto next = SceneManager::LoadSceneAsync("Second", LoadSceneMode::Additive);

    world_.Step(2);
    EXPECT_FALSE(next->isDone());
    held->SetAllowSceneActivation(true);
    world_.Step();
    EXPECT_TRUE(held->isDone());
    EXPECT_TRUE(next->isDone());
    // The initial scene and the two additive ones.
    EXPECT_EQ(SceneManager::sceneCount(), 3);
}

TEST_F(SceneManagerTest, ScenesOutsideTheBuildOrUnreadableDoNotLoad) {
    EXPECT_FALSE(SceneManager::LoadScene("Extra").IsValid());
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere").IsValid());
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_FALSE(SceneManager::LoadScene("Broken").IsValid());
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error,
                                      "'Extra' cannot be loaded: it is not a scene of the build"));
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "scenes/Broken.scene.json: not valid JSON"));

    // A catalogued scene with a bad file yields an operation, unlike an unknown name, which yields
    // nullptr. It still ends as done, so a wait on it can end, but no scene is added.
    auto broken = SceneManager::LoadSceneAsync("Broken");
    world_.Step();
    EXPECT_TRUE(broken->isDone());
    EXPECT_FALSE(SceneManager::GetSceneByName("Broken").IsValid());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

}  // namespace
}  // namespace brenloch::test::scene_test
