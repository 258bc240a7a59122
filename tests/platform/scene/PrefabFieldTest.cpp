/*
 * Tests fields that refer to a prefab file by its path. Loading such a field gives it a dormant
 * object made from the file, shared by the fields that name the same path, hidden from scene
 * queries and kept across scene changes. The tests load scenes directly or through the scene
 * catalogue, then look at the field, at copies made from it, at Journal::entries for messages and
 * at the log for errors. Bad files must leave the field null with one error that says where the
 * fault lies.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/scene/SceneCatalog.h"
#include "platform/core/scene/SceneManager.h"
#include "tests/platform/scene/SceneFixture.h"

using engine::GameObject;
using engine::LogLevel;
using engine::Object;
using engine::Ref;
using nlohmann::json;

namespace brenloch::test::scene_test {
namespace {

constexpr const char* kPrefabPath = "prefabs/Crate.prefab.json";

// A scene object whose Everything names `address` in its target field.
json Holder(int id, const std::string& name, const json& address) {
    return {{"id", id},
            {"name", name},
            {"components", {{{"type", "Everything"}, {"fields", {{"target", address}}}}}}};
}

// The content folder holds a crate prefab (a tagged root with a journal and a journalled lid) and a
// level scene in which two objects name it.
class PrefabFieldTest : public SceneFixture {
protected:
    // Both files are written and the catalogue is set before a test starts, because LoadScene
    // finds the level by the name the catalogue lists and then reads its path.
    PrefabFieldTest() {
        WriteContent(
            kPrefabPath,
            json{{"objects",
                  {{{"id", 1}, {"name", "Crate"}, {"tag", "Box"}, {"components", {{{"type", "Journal"}}}}},
                   {{"id", 2}, {"name", "Lid"}, {"parent", 1}, {"components", {{{"type", "Journal"}}}}}}}}
                .dump());
        WriteContent("scenes/Level.scene.json", LevelScene().dump());
        engine::SceneManager::SetCatalog(engine::SceneCatalog::Parse(
            R"({"scenes": [{"name": "Level", "path": "scenes/Level.scene.json"}], "bundles": []})",
            "catalog.json"));
    }

    static json LevelScene() {
        return {
            {"objects",
             {Holder(1, "First", {{"path", kPrefabPath}}), Holder(2, "Second", {{"path", kPrefabPath}})}}};
    }

    // Loads the level and runs the frame that loads it.
    void EnterLevel() {
        engine::SceneManager::LoadScene("Level");
        world_.Step();
    }

    static Ref<GameObject> TargetOf(const std::string& holder) {
        return ComponentOf<Everything>(holder).target;
    }

    // The dot after the name matters: "Crate." matches "Crate.Awake" but not "Crate(Clone).Awake",
    // so messages to the prefab object and to its copies can be told apart.
    static bool Mentions(const std::string& name) {
        return std::any_of(Journal::entries.begin(), Journal::entries.end(),
                           [&](const std::string& entry) { return entry.starts_with(name + "."); });
    }
};

TEST_F(PrefabFieldTest, TwoFieldsShareOneDormantObjectThatGetsNoMessages) {
    engine::SceneManager::LoadScene("Level");
    // The first frame loads the scene and the second gives a wrongly live prefab object the chance
    // to receive messages.
    world_.Step(2);

    const Ref<GameObject> crate = TargetOf("First");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(TargetOf("Second"), crate);
    EXPECT_EQ(crate->name(), "Crate");
    // Its own flag stays on, so it is dormant for another reason than being switched off. A copy
    // therefore comes out active without anyone setting it.
    EXPECT_TRUE(crate->activeSelf());
    EXPECT_FALSE(crate->activeInHierarchy());
    EXPECT_FALSE(Mentions("Crate"));
    EXPECT_FALSE(Mentions("Lid"));
    EXPECT_TRUE(world_.log().entries().empty());
}

TEST_F(PrefabFieldTest, NoSceneQueryFindsThePrefabObjectAndSceneUnloadsLeaveIt) {
    EnterLevel();
    const Ref<GameObject> crate = TargetOf("First");
    ASSERT_NE(crate, nullptr);

    EXPECT_EQ(GameObject::Find("Crate"), nullptr);
    EXPECT_EQ(GameObject::Find("Crate/Lid"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Box"), nullptr);
    // Inactive objects are asked for too, so being inactive isn't what hides the prefab's
    // journals. The holders carry no Journal, hence nothing may be found at all.
    EXPECT_TRUE(Object::FindObjectsOfType<Journal>(true).empty());
    EXPECT_EQ(Object::FindObjectOfType<Journal>(true), nullptr);
    for (const auto& root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        EXPECT_NE(root, crate);

    // Entering the level again replaces the scene and its holders, while the reference kept from
    // the first visit must still be alive.
    EnterLevel();
    EXPECT_TRUE(crate->alive());
    EXPECT_EQ(TargetOf("First"), crate) << "a new scene's fields get the same object";
}

TEST_F(PrefabFieldTest, AnInstanceIsALiveObjectOfTheActiveScene) {
    EnterLevel();
    const Ref<GameObject> crate = TargetOf("First");
    ASSERT_NE(crate, nullptr);

    const Ref<GameObject> clone = Object::Instantiate(*crate);
    // Needed for the Start entries, which come with the next frame; Awake and OnEnable are written
    // during Instantiate.
    world_.Step();

    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->activeInHierarchy());
    EXPECT_EQ(clone->sceneHandle(), engine::SceneManager::GetActiveScene().handle());
    // The prefab object carries the same tag but isn't found, so the copy is the one match.
    EXPECT_EQ(GameObject::FindWithTag("Box"), clone);
    EXPECT_NE(clone->transform().Find("Lid"), nullptr);
    // Awake and OnEnable go object by object, parent first, and the two Starts follow together in
    // the stepped frame.
    EXPECT_THAT(Journal::entries,
                testing::ElementsAre("Crate(Clone).Awake", "Crate(Clone).OnEnable", "Lid.Awake",
                                     "Lid.OnEnable", "Crate(Clone).Start", "Lid.Start"));
    EXPECT_FALSE(crate->activeInHierarchy()) << "the prefab object stays dormant";
}

TEST_F(PrefabFieldTest, ACopyOfAHolderNamesTheSamePrefabObject) {
    EnterLevel();
    const Ref<GameObject> crate = TargetOf("First");

    const Ref<GameObject> copy = Object::Instantiate(*GameObject::Find("First"));

    ASSERT_NE(copy, nullptr);
    // The prefab object isn't part of the copied holder, so the reference is kept as it is and no
    // second crate is made.
    EXPECT_EQ(copy->GetComponent<Everything>()->target, crate);
    EXPECT_TRUE(world_.log().entries().empty());
}

TEST_F(PrefabFieldTest, AnEngineResetDropsThePrefabObject) {
    const json scene = {{"objects", {Holder(1, "First", {{"path", kPrefabPath}})}}};
    Load(scene);
    const Ref<GameObject> before = TargetOf("First");
    ASSERT_NE(before, nullptr);

    // The reset ends the prefab object along with the world, so the second load has to build a new
    // one from the file.
    engine::Engine::Get().Reset();
    Load(scene);
    const Ref<GameObject> after = TargetOf("First");

    // A reference to a destroyed object compares equal to null, which is how the old crate is
    // known to be gone.
    EXPECT_EQ(before, nullptr);
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(after->alive());
}

TEST_F(PrefabFieldTest, AComponentFieldGetsTheComponentOnTheDormantRootAndCopiesOfItAreLive) {
    // "First" names the prefab as an object and "Keeper" names the same path in a Journal field,
    // so the two must meet in one dormant object.
    Load({{"objects",
           {Holder(1, "First", {{"path", kPrefabPath}}),
            {{"id", 2},
             {"name", "Keeper"},
             {"components",
              {{{"type", "Everything"}, {"fields", {{"journal", {{"path", kPrefabPath}}}}}}}}}}}});
    const Ref<Journal> journal = ComponentOf<Everything>("Keeper").journal;
    ASSERT_NE(journal, nullptr);
    EXPECT_EQ(&journal->gameObject(), TargetOf("First").get()) << "the root's, of the one dormant object";

    // Copying the component copies its whole object, which is why the lid is there to be found
    // afterwards.
    const Ref<Journal> copy = Object::Instantiate(*journal);
    world_.Step();

    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->gameObject().name(), "Crate(Clone)");
    EXPECT_TRUE(copy->gameObject().activeInHierarchy());
    EXPECT_NE(copy->transform().Find("Lid"), nullptr);
    EXPECT_TRUE(Mentions("Crate(Clone)"));
    EXPECT_FALSE(Mentions("Crate")) << "the prefab object gets no messages";
    EXPECT_TRUE(world_.log().entries().empty());
}

TEST_F(PrefabFieldTest, AComponentFieldNamingAPrefabWhoseRootLacksItIsLeftEmptyWithTheReason) {
    // A valid prefab whose root has no components, so the file loads and only the search for a
    // Journal on it fails.
    WriteContent("prefabs/Bare.prefab.json", R"({"objects": [{"id": 1, "name": "Bare"}]})");

    Load({{"objects",
           {{{"id", 1},
             {"name", "Keeper"},
             {"components",
              {{{"type", "Everything"},
                {"fields", {{"journal", {{"path", "prefabs/Bare.prefab.json"}}}}}}}}}}}});

    EXPECT_EQ(ComponentOf<Everything>("Keeper").journal, nullptr);
    ASSERT_EQ(world_.log().Count(LogLevel::Error), 1u);
    EXPECT_THAT(world_.log().entries().back().message, testing::HasSubstr("has no 'Journal' on its root"));
}

struct BadPrefabCase {
    const char* name;
    const char* path;
    const char* text;  // written to the path unless null
    const char* reason;
};

class BadPrefabTest : public PrefabFieldTest, public testing::WithParamInterface<BadPrefabCase> {};

TEST_P(BadPrefabTest, LeavesTheFieldEmptyAndNamesFileObjectComponentAndField) {
    const BadPrefabCase& c = GetParam();
    // A null text leaves the file unwritten, which is what makes the MissingFile case.
    if (c.text != nullptr)
        WriteContent(c.path, c.text);

    // The file name is passed along with the document so that the error can name the scene.
    Load({{"objects", {Holder(1, "Shelf", {{"path", c.path}})}}}, "Store.scene.json");

    EXPECT_EQ(TargetOf("Shelf"), nullptr);
    ASSERT_EQ(world_.log().Count(LogLevel::Error), 1u);
    const std::string& message = world_.log().entries().back().message;
    // The parts are looked for one by one, which leaves their order and the words between them
    // free. The list mixes literals and pointers from the case, and each is turned into a string
    // for the matcher.
    for (const std::string part :
         {"Store.scene.json", "'Shelf'", "'Everything'", "'target'", c.path, c.reason})
        EXPECT_THAT(message, testing::HasSubstr(part));
}

// The cases fail at three successive stages: the file isn't there, its text doesn't parse, or it
// parses but lists no object.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadPrefabTest,
    testing::Values(BadPrefabCase{"MissingFile", "prefabs/Gone.prefab.json", nullptr, "missing asset"},
                    BadPrefabCase{"NotJson", "prefabs/Torn.prefab.json", "{oops", "not valid JSON"},
                    BadPrefabCase{"NoObjects", "prefabs/Empty.prefab.json", R"({"objects": []})",
                                  "holds no game object"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brenloch::test::scene_test
