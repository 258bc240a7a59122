/*
 * Tests prefabs whose fields name further prefabs, down to cycles and chains beyond the depth
 * limit. Each case writes its prefab files and loads a level whose Shelf names the first of them.
 * The level is first loaded with an empty field to learn how many objects it adds by itself. A
 * refused chain must add no more than that and log a single error, while a chain within the limit
 * fills the field without one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/scene/PrefabLoadChain.h"
#include "tests/platform/scene/SceneFixture.h"

using engine::GameObject;
using engine::LogLevel;
using nlohmann::json;

namespace brenloch::test::scene_test {
namespace {

constexpr const char* kScenePath = "scenes/Level.scene.json";

// A document of one object whose Everything names `target` (an address, or null).
json Naming(const std::string& name, const json& target) {
    return {{"objects",
             {{{"id", 1},
               {"name", name},
               {"components", {{{"type", "Everything"}, {"fields", {{"target", target}}}}}}}}}};
}

json PathTo(const std::string& file) {
    return {{"path", file}};
}

std::string ChainFile(int index) {
    return "prefabs/Chain" + std::to_string(index) + ".prefab.json";
}

// Prefab files, each naming the next, the last naming nothing.
std::vector<std::pair<std::string, json>> Chain(int length) {
    std::vector<std::pair<std::string, json>> files;
    for (int i = 0; i < length; ++i)
        files.emplace_back(ChainFile(i), Naming("Link" + std::to_string(i),
                                                i + 1 < length ? PathTo(ChainFile(i + 1)) : json(nullptr)));
    return files;
}

struct NestingCase {
    const char* name;
    // The content files besides the scene, and what the scene's Shelf names.
    std::function<std::vector<std::pair<std::string, json>>()> files;
    // A bare path, which the test wraps with PathTo. It may also be the scene's own file.
    std::string shelfTarget;
    // The parts of the one error; none when the chain loads.
    std::vector<std::string> error;
};

// The level scene holds a Shelf naming a prefab; the prefabs of each case name prefabs in turn.
class PrefabNestingTest : public SceneFixture, public testing::WithParamInterface<NestingCase> {
protected:
    // The objects a load of the level adds to the world, the dormant prefab objects included.
    std::size_t ObjectsLoadingTheLevel(const json& shelfTarget) {
        const json scene = Naming("Shelf", shelfTarget);
        // The scene is written to the content folder as well as loaded from the document, so a
        // field that names the scene's path finds a real file there.
        WriteContent(kScenePath, scene.dump());
        // Counting before and after gives what this load alone added, whatever the world already
        // held.
        const std::size_t before = engine::World::Current().objectCount();
        Load(scene, kScenePath);
        return engine::World::Current().objectCount() - before;
    }
};

TEST_P(PrefabNestingTest, ACycleOrATooDeepChainIsOneErrorAndLoadsNoPrefabOfIt) {
    const NestingCase& c = GetParam();
    for (const auto& [path, document] : c.files())
        WriteContent(path, document.dump());

    const std::size_t objectsNamingNothing = ObjectsLoadingTheLevel(nullptr);
    // The first Shelf must be gone at once: the next load adds another of the same name, and the
    // lookup below has to find that one.
    engine::Object::DestroyImmediate(GameObject::Find("Shelf").get());
    const std::size_t objects = ObjectsLoadingTheLevel(PathTo(c.shelfTarget));

    const engine::Ref<GameObject> target = ComponentOf<Everything>("Shelf").target;
    // With no error expected the test ends here. The object count isn't compared, since the loaded
    // prefabs rightly add to it.
    if (c.error.empty()) {
        EXPECT_NE(target, nullptr);
        EXPECT_EQ(world_.log().Count(LogLevel::Error), 0u);
        return;
    }
    EXPECT_EQ(target, nullptr);
    ASSERT_EQ(world_.log().Count(LogLevel::Error), 1u);
    const std::string& message = world_.log().entries().back().message;
    for (const std::string& part : c.error)
        EXPECT_THAT(message, testing::HasSubstr(part));
    // Prefabs that were begun before the cycle or the limit was met would raise the count above
    // the baseline.
    EXPECT_EQ(objects, objectsNamingNothing) << "nothing is left of the prefabs";
}

const std::size_t kDepth = engine::PrefabLoadChain::kMaxDepth;

// The scene file counts as the start of a cycle when a field names it. For depth, file numbers
// start at 0, so ChainFile(kDepth) is prefab number kDepth + 1, the first over the limit and the
// one the error names. A chain of exactly kDepth files, the last being kDepth - 1, still loads.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefabNestingTest,
    testing::Values(
        NestingCase{
            "APrefabNamingItself",
            [] {
                // The one file names its own path, the shortest possible cycle, so the error shows
                // the same path on both sides of the arrow.
                return std::vector{std::pair{std::string("prefabs/Loop.prefab.json"),
                                             Naming("Spawner", PathTo("prefabs/Loop.prefab.json"))}};
            },
            "prefabs/Loop.prefab.json",
            {kScenePath, "'Shelf'", "'target'", "'prefabs/Loop.prefab.json' -> 'prefabs/Loop.prefab.json'"}},
        NestingCase{
            "TwoPrefabsNamingEachOther",
            [] {
                // The cycle closes at the second prefab: Ping names Pong, Pong names Ping, and the
                // error lists the path back to the file that was entered first.
                return std::vector{std::pair{std::string("prefabs/Ping.prefab.json"),
                                             Naming("Ping", PathTo("prefabs/Pong.prefab.json"))},
                                   std::pair{std::string("prefabs/Pong.prefab.json"),
                                             Naming("Pong", PathTo("prefabs/Ping.prefab.json"))}};
            },
            "prefabs/Ping.prefab.json",
            {"cycle",
             "'prefabs/Ping.prefab.json' -> 'prefabs/Pong.prefab.json' -> 'prefabs/Ping.prefab.json'"}},
        NestingCase{"TheSceneFileNamedAsAPrefab",
                    [] { return std::vector<std::pair<std::string, json>>{}; },
                    kScenePath,
                    {"cycle", std::string("'") + kScenePath + "' -> '" + kScenePath + "'"}},
        NestingCase{
            "AChainOf8000Prefabs",
            [] { return Chain(8000); },
            ChainFile(0),
            {ChainFile(static_cast<int>(kDepth)), "deeper than " + std::to_string(kDepth) + " prefabs"}},
        NestingCase{
            "AChainAsDeepAsTheLimitLoads", [] { return Chain(static_cast<int>(kDepth)); }, ChainFile(0), {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brenloch::test::scene_test
