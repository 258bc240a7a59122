/*
 * Feeds very large generated texts to the scene reader, the content catalogue and the state
 * machine loader. Each case pairs a function that writes a text with one that reads it and returns
 * how many things were held. The one parameterised test compares that count, then looks in the
 * world's log for either no error or exactly one. Inputs past a limit must be refused whole, so
 * their expected count is zero.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/content/ContentCatalog.h"
#include "platform/core/app/Debug.h"
#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/JsonText.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/fsm/FsmComponent.h"
#include "tests/support/EngineWorld.h"

using engine::GameObject;
using engine::LogLevel;

namespace brenloch::test::scene_test {
namespace {

constexpr const char* kSceneFile = "large.scene.json";

// The texts are written out rather than built as documents: the largest take moments that way.
std::string ListOf(std::size_t count, const std::function<std::string(std::size_t)>& entry) {
    // The comma goes before each entry except the first, so two entries give "[a,b]" and a count
    // of zero gives "[]".
    std::string text = "[";
    for (std::size_t i = 0; i < count; ++i)
        text += (i > 0 ? "," : "") + entry(i);
    return text + "]";
}

std::string SceneOf(const std::string& objects) {
    return R"({"objects": )" + objects + "}";
}

// Each object one step along x from its parent, the one before it.
std::string ChainScene(std::size_t depth) {
    // Ids start at 1 while i starts at 0, so i is also the id of the object before. For i = 2 the
    // object has id 3 and parent 2, and for i = 0 the parent is left out, which makes it the root.
    return SceneOf(ListOf(depth, [](std::size_t i) {
        const std::string id = std::to_string(i + 1);
        const std::string parent = i > 0 ? R"(,"parent":)" + std::to_string(i) : "";
        return R"({"id":)" + id + R"(,"name":"L)" + id + R"(")" + parent +
               R"(,"transform":{"position":{"x":1,"y":0,"z":0}}})";
    }));
}

std::string EmptyObjects(std::size_t count) {
    std::string objects = "[";
    // Three characters for each "{}," and one for the opening bracket, so the text grows without
    // reallocating even at millions of objects.
    objects.reserve(count * 3 + 2);
    for (std::size_t i = 0; i < count; ++i)
        objects += "{},";
    // The last comma is overwritten by the closing bracket: "[{},{}," becomes "[{},{}]". This
    // needs a count of at least one, since with none it would overwrite the opening bracket.
    objects.back() = ']';
    return SceneOf(objects);
}

std::string Catalogue(std::size_t addressables) {
    return R"({"bundles": [{"name": "town", "file": "town.bundle.json"}], "addressables": )" +
           ListOf(addressables,
                  [](std::size_t i) {
                      const std::string key = std::to_string(i);
                      return R"({"key":"Scenes/S)" + key + R"(","bundle":"town","path":"scenes/S)" + key +
                             R"(.scene.json"})";
                  }) +
           "}";
}

// A machine whose states lead each to the next on an event of its own.
std::string MachineScene(std::size_t states) {
    const std::string machine = R"({"name":"Long","startState":"S0","states":)" +
                                ListOf(states,
                                       [states](std::size_t i) {
                                           // The remainder closes the ring: of 10,000 states the
                                           // last, S9999, leads back to S0, so no transition names
                                           // a state that doesn't exist.
                                           const std::string next = std::to_string((i + 1) % states);
                                           return R"({"name":"S)" + std::to_string(i) +
                                                  R"(","transitions":[{"event":"e)" + next + R"(","to":"S)" +
                                                  next + R"("}]})";
                                       }) +
                                "}";
    return SceneOf(R"([{"name":"Board","components":[{"type":"FsmComponent","fields":{"fsm":)" + machine +
                   "}}]}]");
}

// Counts transforms under the returned roots, one per object, inactive ones included. A refused
// scene returns no roots and so counts as zero.
std::size_t ObjectsLoaded(const std::string& text) {
    std::size_t objects = 0;
    for (GameObject* root : engine::SceneFileReader::LoadText(text, kSceneFile))
        objects += root->GetComponentsInChildren<engine::Transform>(true).size();
    return objects;
}

// A bad catalogue is reported by an exception, so it is logged here. That lets the test check the
// log in the same way for catalogues as for scenes.
std::size_t EntriesRead(const std::string& text) {
    try {
        return engine::ContentCatalog::Parse(text, "catalog.json").entries().size();
    } catch (const engine::AssetError& error) {
        engine::Debug::LogError(error.what());
        return 0;
    }
}

// Relies on the object being named "Board", as MachineScene writes it.
std::size_t StatesRead(const std::string& text) {
    engine::SceneFileReader::LoadText(text, kSceneFile);
    return GameObject::Find("Board")->GetComponent<engine::FsmComponent>()->fsm().states().size();
}

struct LargeInput {
    const char* name;
    // What the input is and how large its text is.
    const char* size;
    // A function and not a string, so a text of several megabytes is built when its case runs and
    // not when the cases are listed.
    std::function<std::string()> text;
    // Reads the text as the program does; how many objects, entries or states it then holds.
    std::function<std::size_t(const std::string&)> read;
    // Zero for an input that is refused, because nothing of it may be kept.
    std::size_t held;
    // A part of the one error; empty for an input that loads.
    std::string error;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LargeInput. It prints the short description in place of the raw bytes of the struct.
void PrintTo(const LargeInput& input, std::ostream* out) {
    *out << input.size;
}

class LargeInputsTest : public testing::TestWithParam<LargeInput> {
protected:
    EngineWorld world_;
};

TEST_P(LargeInputsTest, LoadsWhole_OrIsRefusedWithAnErrorNamingTheFile) {
    const LargeInput& c = GetParam();
    const std::string text = c.text();

    // Reading comes before the log checks, since it is what writes the error they look for.
    EXPECT_EQ(c.read(text), c.held) << c.size;

    if (c.error.empty()) {
        EXPECT_EQ(world_.log().Count(LogLevel::Error), 0u) << c.size;
        return;
    }
    ASSERT_EQ(world_.log().Count(LogLevel::Error), 1u) << c.size;
    EXPECT_THAT(world_.log().entries().back().message, testing::HasSubstr(c.error)) << c.size;
}

const std::size_t kObjectLimit = engine::SceneFileReader::kObjectLimit;

// The limits are passed by the smallest step: 200,000 + 1 objects, and 8,000,000 / 2 + 1 =
// 4,000,001 empty objects for the value limit. The latter also has too many objects, but the
// expected error is about values, so that limit has to be met first, while the JSON is still being
// parsed.
INSTANTIATE_TEST_SUITE_P(
    Cases, LargeInputsTest,
    testing::Values(
        LargeInput{"ParentChain20000Deep", "a chain of 20,000 objects, each the parent of the next (1.7 MB)",
                   [] { return ChainScene(20'000); }, ObjectsLoaded, 20'000, ""},
        LargeInput{"ObjectsOverTheLimit", "200,001 empty objects (0.6 MB)",
                   [] { return EmptyObjects(kObjectLimit + 1); }, ObjectsLoaded, 0,
                   std::string(kSceneFile) + ": more than 200000 objects"},
        LargeInput{"ValuesOverTheLimit", "4,000,001 empty objects, over 8,000,000 values (12 MB)",
                   [] { return EmptyObjects(engine::JsonText::kValueLimit / 2 + 1); }, ObjectsLoaded, 0,
                   std::string(kSceneFile) + ": not valid JSON: more than 8000000 values"},
        LargeInput{"Catalogue20000Addressables", "a catalogue of 20,000 addressables (1.5 MB)",
                   [] { return Catalogue(20'000); }, EntriesRead, 20'000, ""},
        LargeInput{"Catalogue20000AddressablesOneKeyTwice",
                   "20,000 addressables, the last key repeating the first (1.5 MB)",
                   [] {
                       std::string text = Catalogue(20'000);
                       // "Scenes/S19999" is 13 characters long. The search hits the key and not
                       // the path, which starts with a small "s", so the last entry repeats the
                       // first key but keeps a path of its own.
                       return text.replace(text.rfind("Scenes/S19999"), 13, "Scenes/S0");
                   },
                   EntriesRead, 0, "catalog.json: key \"Scenes/S0\" is listed twice"},
        LargeInput{"StateMachineOf10000States", "a state machine of 10,000 states, an event each (0.6 MB)",
                   [] { return MachineScene(10'000); }, StatesRead, 10'000, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brenloch::test::scene_test
