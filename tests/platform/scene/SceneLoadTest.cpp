/*
 * Checks how SceneFileReader turns JSON into objects, and what it does with documents that are
 * damaged in part or as a whole. Small builders assemble the JSON and the fixture's Load runs it
 * into the active scene. The tests then read the Journal entries for message order, the objects
 * found by name, and the log for errors. A bad field or object costs only itself, while text that
 * is no scene document creates nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/platform/scene/SceneFixture.h"

using engine::GameObject;
using nlohmann::json;
using testing::ElementsAre;

namespace brenloch::test::scene_test {
namespace {

using SceneLoadTest = SceneFixture;

// Extra is merged last with update, so it can add members such as parent or active and would also
// replace id, name or components. Fields goes inside the single Journal component.
json JournalObject(int id, const char* name, const json& extra = json::object(),
                   const json& fields = json::object()) {
    json entry = {{"id", id}, {"name", name}, {"components", {{{"type", "Journal"}, {"fields", fields}}}}};
    entry.update(extra);
    return entry;
}

TEST_F(SceneLoadTest, ObjectsAreWiredAcrossTheDocumentBeforeAnyAwakeAndStartBeforeTheFirstUpdate) {
    // The partners form a ring, A to B to C to A, so loading one object at a time could never have
    // every target ready. C is the only child, which leaves A, B and Off as the three roots, in
    // document order.
    const auto roots = Load(
        {{"objects",
          {JournalObject(1, "A", json::object(), {{"partner", {{"object", 2}, {"component", "Journal"}}}}),
           JournalObject(2, "B", json::object(), {{"partner", {{"object", 3}, {"component", "Journal"}}}}),
           JournalObject(3, "C", {{"parent", 2}}, {{"partner", {{"object", 1}, {"component", "Journal"}}}}),
           JournalObject(4, "Off", {{"active", false}})}}});

    // Awake and OnEnable have run before Load returns, with no Step yet, and each object gets both
    // before the next one begins. Start is absent here and is expected only after the Step below.
    EXPECT_THAT(Journal::entries, ElementsAre("A.Awake partner=B", "A.OnEnable", "B.Awake partner=C",
                                              "B.OnEnable", "C.Awake partner=A", "C.OnEnable"));
    world_.Step();
    // Leaves the order of the Start calls open; only their presence is required.
    EXPECT_THAT(Journal::entries, testing::IsSupersetOf({"A.Start", "B.Start", "C.Start"}));
    EXPECT_THAT(Journal::entries, testing::Not(testing::Contains(testing::HasSubstr("Off."))));
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(GameObject::Find("B/C")->transform().parent(), &roots[1]->transform());
    EXPECT_FALSE(roots[2]->activeSelf());
}

TEST_F(SceneLoadTest, ReadsNameTagLayerTransformAndEnabledFlag) {
    Load({{"objects",
           {{{"id", 1},
             {"name", "Door"},
             {"tag", "Player"},
             {"layer", 5},
             {"transform",
              {{"position", {{"x", 1}, {"y", 2}, {"z", 3}}},
               {"rotation", {{"x", 0}, {"y", 0}, {"z", 0}, {"w", 1}}},
               {"scale", {{"x", 2}, {"y", 2}, {"z", 2}}}}},
             {"components", {{{"type", "Journal"}, {"enabled", false}}}}}}}});
    auto door = GameObject::Find("Door");

    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->tag(), "Player");
    EXPECT_EQ(door->layer(), 5);
    EXPECT_EQ(door->transform().localPosition(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(door->transform().localScale(), engine::Vector3(2, 2, 2));
    EXPECT_FALSE(door->GetComponent<Journal>()->enabled());
    // A disabled component still awakes; only OnEnable is held back.
    EXPECT_THAT(Journal::entries, ElementsAre("Door.Awake"));
}

struct DamageCase {
    const char* kind;
    json broken;  // the entry of the object "Broken" (id 2)
    const char* error;
};

class DamagedSceneTest : public SceneFixture, public testing::WithParamInterface<DamageCase> {};

// Returns the whole components array, holding one Everything, so it can be used directly as the
// value of components.
json WithEverything(const json& fields) {
    return {{{"type", "Everything"}, {"fields", fields}}};
}

// The survivor comes first with id 1, so the damaged entry can refer to it or repeat its id. Its
// count of 7 shows that the damage next to it did not stop the load.
TEST_P(DamagedSceneTest, LogsTheProblemWithFileObjectAndFieldAndLoadsTheRest) {
    const auto& [kind, broken, error] = GetParam();
    json survivor = {{"id", 1}, {"name", "Survivor"}, {"components", WithEverything({{"count", 7}})}};
    Load({{"objects", {survivor, broken}}}, "damaged.scene.json");

    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, error)) << kind;
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "damaged.scene.json: object ")) << kind;
    EXPECT_EQ(ComponentOf<Everything>("Survivor").count, 7) << kind;
}

const json kBrokenBase = {{"id", 2}, {"name", "Broken"}};

// Works on a copy, so no case alters the base. Update replaces members of the same name, which is
// how the duplicate id case turns id 2 into 1.
json Broken(const json& extra) {
    json entry = kBrokenBase;
    entry.update(extra);
    return entry;
}

// The number cases fail at different checks. 1e12 is stored as a floating number and 10000000000
// as an integer, and both exceed int. Layer 99 fits int but not 0 to 31, so it gets its own
// message and layer 0, while 1e10 already fails as a value. 1e39 is beyond the largest float,
// about 3.4e38. Indexes in messages count from 0: weights[1] is "x", and object #1 is the second
// entry, after the survivor. Tests are named by index because GoogleTest allows no spaces in a
// parameter name.
INSTANTIATE_TEST_SUITE_P(
    EachKindOfBadData, DamagedSceneTest,
    testing::Values(
        DamageCase{"unknown type", Broken({{"components", {{{"type", "Nope"}}}}}),
                   "object 'Broken' (id 2), component 'Nope': unknown component type"},
        DamageCase{"unknown field", Broken({{"components", WithEverything({{"nope", 1}})}}),
                   "object 'Broken' (id 2), component 'Everything', field 'nope': unknown field"},
        DamageCase{
            "wrong value type", Broken({{"components", WithEverything({{"count", "three"}})}}),
            "field 'count': wrong value type: expected a whole number in the range of int, got string"},
        DamageCase{"out of range", Broken({{"components", WithEverything({{"count", 1e12}})}}),
                   "field 'count': wrong value type"},
        DamageCase{"whole number beyond int",
                   Broken({{"components", WithEverything({{"count", 10000000000}})}}),
                   "field 'count': wrong value type"},
        DamageCase{"layer beyond int", Broken({{"layer", 1e10}}), "field 'layer': wrong value type"},
        DamageCase{"layer beyond the last", Broken({{"layer", 99}}),
                   "field 'layer': layer 99 is not one of 0 to 31; the object is on layer 0"},
        DamageCase{"negative layer", Broken({{"layer", -1}}),
                   "field 'layer': layer -1 is not one of 0 to 31; the object is on layer 0"},
        DamageCase{"beyond a float", Broken({{"components", WithEverything({{"speed", 1e39}})}}),
                   "field 'speed': wrong value type: expected a number in the range of float"},
        DamageCase{"vector member beyond a float",
                   Broken({{"components", WithEverything({{"v3", {{"x", -1e39}, {"y", 0}, {"z", 0}}}})}}),
                   "field 'v3': wrong value type: expected a Vector3"},
        DamageCase{"wrong vector", Broken({{"components", WithEverything({{"v3", {{"x", 1}}}})}}),
                   "field 'v3': wrong value type: expected a Vector3"},
        DamageCase{"unknown enum name", Broken({{"components", WithEverything({{"mood", "Sleepy"}})}}),
                   "field 'mood': unknown name \"Sleepy\""},
        DamageCase{"dangling reference",
                   Broken({{"components", WithEverything({{"target", {{"object", 99}}}})}}),
                   "field 'target': dangling reference: no object with id 99"},
        DamageCase{"missing component",
                   Broken({{"components",
                            WithEverything({{"journal", {{"object", 1}, {"component", "Journal"}}}})}}),
                   "field 'journal': dangling reference: object 1 has no component 'Journal'"},
        DamageCase{"reference of the wrong type",
                   Broken({{"components",
                            WithEverything({{"journal", {{"object", 1}, {"component", "Everything"}}}})}}),
                   "field 'journal': the referenced object is a 'Everything', not a 'Journal'"},
        DamageCase{"missing asset",
                   Broken({{"components", WithEverything({{"note", {{"path", "missing.txt"}}}})}}),
                   "field 'note': missing asset: cannot read the file"},
        DamageCase{"asset outside the content folder",
                   Broken({{"components", WithEverything({{"note", {{"path", "../../etc/passwd"}}}})}}),
                   "field 'note': missing asset: '../../etc/passwd' is not a path inside the content folder"},
        DamageCase{"bad list element", Broken({{"components", WithEverything({{"weights", {1, "x", 2}}})}}),
                   "field 'weights[1]': wrong value type"},
        DamageCase{"bad record member",
                   Broken({{"components", WithEverything({{"waypoint", {{"label", 3}}}})}}),
                   "field 'waypoint.label': wrong value type"},
        DamageCase{
            "listener without such method",
            Broken({{"components",
                     WithEverything({{"onUsed", {{{"target", {{"object", 1}}}, {"method", "Nope"}}}}})}}),
            "field 'onUsed[0]': 'GameObject' has no method 'Nope'"},
        DamageCase{"dangling parent", Broken({{"parent", 42}}),
                   "object 'Broken' (id 2), field 'parent': dangling reference"},
        DamageCase{"wrong tag type", Broken({{"tag", 5}}), "field 'tag': wrong value type: expected a text"},
        DamageCase{"unknown object member", Broken({{"colour", "red"}}),
                   "object 'Broken' (id 2), field 'colour': unknown member"},
        DamageCase{"duplicate id", Broken({{"id", 1}}), "duplicate id 1"},
        DamageCase{"object entry not an object", json(5), "object #1: wrong value type"}),
    [](const testing::TestParamInfo<DamageCase>& info) { return "case" + std::to_string(info.index); });

// The failed count keeps its default of 0, and the bad element is left out of the list rather than
// replaced, so {1, "x", 2} becomes two weights.
TEST_F(SceneLoadTest, WithFieldErrorsTheOtherFieldsOfTheSameComponentStillLoad) {
    Load({{"objects",
           {{{"id", 1},
             {"name", "Mixed"},
             {"components", WithEverything({{"count", "x"}, {"speed", 2.5}, {"weights", {1, "x", 2}}})}}}}});
    auto& mixed = ComponentOf<Everything>("Mixed");

    EXPECT_EQ(mixed.count, 0);
    EXPECT_EQ(mixed.speed, 2.5f);
    EXPECT_THAT(mixed.weights, ElementsAre(1.0f, 2.0f));
}

// The texts fail at different depths: broken syntax, an array at the top, objects that is no
// array, and 1e400, which is valid syntax but beyond the range of double, so one number costs the
// whole document.
TEST_F(SceneLoadTest, TextThatIsNotASceneDocumentLoadsNothingWithAnError) {
    for (const char* text :
         {"{not json", "[1, 2]", "{\"objects\": 3}", R"({"objects": [{"id": 1, "layer": 1e400}]})"}) {
        EXPECT_TRUE(engine::SceneFileReader::LoadText(text, "bad.scene.json").empty()) << text;
        EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "bad.scene.json")) << text;
        // Without this an error from an earlier text would satisfy the check for the next one.
        world_.log().Clear();
    }
    EXPECT_TRUE(engine::World::Current().GameObjects().empty());
}

}  // namespace
}  // namespace brenloch::test::scene_test
