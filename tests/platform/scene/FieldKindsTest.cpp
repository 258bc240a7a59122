/*
 * Checks that component fields of many kinds survive loading from a scene document and writing
 * back. Every test puts its fields on Holder, and the round-trip cases compare the written JSON
 * with what was read. The other tests look at the live components instead: the values they
 * received, the methods their listeners call and the assets they share. Other carries a Journal
 * and serves as the target of references and listeners.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/scene/SceneWriter.h"
#include "tests/platform/scene/SceneFixture.h"

using engine::GameObject;
using nlohmann::json;

namespace brenloch::test::scene_test {
namespace {

// A document of two objects: "Holder" with an Everything whose fields are given, and "Other" with a
// Journal, for references to point at.
json HolderScene(const json& fields) {
    // The references in the tests use these ids, so Other must keep id 2. It stands after Holder,
    // so a reference to it points forward in the document.
    return {{"objects",
             {{{"id", 1}, {"name", "Holder"}, {"components", {{{"type", "Everything"}, {"fields", fields}}}}},
              {{"id", 2}, {"name", "Other"}, {"components", {{{"type", "Journal"}}}}}}}};
}

// Reads the first component of the first object written, so the roots must start with Holder, as
// they do when they come straight from loading a HolderScene.
json WrittenFields(const std::vector<GameObject*>& roots) {
    const auto written = engine::SceneWriter::Write({roots.begin(), roots.end()});
    return written.document["objects"][0]["components"][0]["fields"];
}

struct FieldCase {
    const char* field;
    json value;
};

class FieldRoundTripTest : public SceneFixture, public testing::WithParamInterface<FieldCase> {};

TEST_P(FieldRoundTripTest, ReadsTheValueAndWritesTheSameJsonBack) {
    // The file is written for every case, though just the "note" case refers to it, so that case
    // needs no setup of its own.
    WriteContent("notes/hello.txt", "hello");
    const auto& [field, value] = GetParam();
    const auto roots = Load(HolderScene({{field, value}}));

    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 0u);
    ASSERT_EQ(roots.size(), 2u);
    // JSON numbers compare by value, so an integer 1 that is written back as 1.0 still matches.
    // The whole set of fields is printed on failure.
    EXPECT_EQ(WrittenFields(roots)[field], value) << WrittenFields(roots).dump();
}

// With just an id a reference means the object itself; with a component name it means that
// component on the object.
const json kRefToOther = {{"object", 2}};
const json kRefToJournal = {{"object", 2}, {"component", "Journal"}};

// The cases include the edges of several kinds: a null reference alone and inside a list, a
// reference from Holder to itself, an empty list within a struct, listeners with and without a
// fixed argument, and infinite tangents as strings. The 0.1 in "precise" would not match if it had
// passed through a float, unlike 2.5, which a float holds exactly.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, FieldRoundTripTest,
    testing::Values(
        FieldCase{"flag", true}, FieldCase{"count", -42}, FieldCase{"speed", 2.5}, FieldCase{"precise", 0.1},
        FieldCase{"title", "A door"}, FieldCase{"mood", "Angry"}, FieldCase{"v2", {{"x", 1.5}, {"y", -2}}},
        FieldCase{"v3", {{"x", 1}, {"y", 2}, {"z", 3}}},
        FieldCase{"rotation", {{"x", 0}, {"y", 0.5}, {"z", 0}, {"w", 0.5}}},
        FieldCase{"color", {{"r", 1}, {"g", 0.5}, {"b", 0.25}, {"a", 1}}},
        FieldCase{"area", {{"x", 1}, {"y", 2}, {"width", 30}, {"height", 40}}},
        FieldCase{"target", kRefToOther}, FieldCase{"target", nullptr}, FieldCase{"journal", kRefToJournal},
        FieldCase{"note", {{"path", "notes/hello.txt"}}}, FieldCase{"weights", {0.5, 1, 2}},
        FieldCase{"targets", {kRefToOther, nullptr, {{"object", 1}}}},
        FieldCase{"waypoint",
                  {{"label", "gate"}, {"point", {{"x", 1}, {"y", 0}, {"z", 2}}}, {"stops", {1, 2}}}},
        FieldCase{"route",
                  {{{"label", "a"}, {"point", {{"x", 0}, {"y", 0}, {"z", 0}}}, {"stops", json::array()}}}},
        FieldCase{"onUsed", {{{"target", kRefToJournal}, {"method", "Ping"}}}},
        FieldCase{"onScored",
                  {{{"target", kRefToJournal}, {"method", "Add"}, {"argument", {{"int", 5}}}},
                   {{"target", {{"object", 2}}}, {"method", "SetActive"}, {"argument", {{"bool", false}}}}}},
        FieldCase{"ease",
                  {{"keys",
                    {{{"time", 0}, {"value", 0}, {"inTangent", 0}, {"outTangent", "Infinity"}},
                     {{"time", 1}, {"value", 2}, {"inTangent", "-Infinity"}, {"outTangent", 0.5}}}}}}),
    [](const testing::TestParamInfo<FieldCase>& info) {
        // The index keeps test names unique where a field has more than one case, as "target"
        // does.
        return std::string(info.param.field) + "_" + std::to_string(info.index);
    });

using FieldValuesTest = SceneFixture;

TEST_F(FieldValuesTest, LoadedValuesReachTheComponentAndListenersCallTheirMethods) {
    WriteContent("notes/hello.txt", "hello");
    Load(HolderScene({{"count", 7},
                      {"mood", "Angry"},
                      {"v3", {{"x", 1}, {"y", 2}, {"z", 3}}},
                      {"journal", kRefToJournal},
                      {"note", {{"path", "notes/hello.txt"}}},
                      {"route", {{{"label", "a"}}, {{"label", "b"}, {"stops", {3}}}}},
                      {"onUsed", {{{"target", kRefToJournal}, {"method", "Ping"}}}},
                      {"onScored", {{{"target", kRefToJournal}, {"method", "Add"}}}}}));
    auto& holder = ComponentOf<Everything>("Holder");
    auto& other = ComponentOf<Journal>("Other");

    EXPECT_EQ(holder.count, 7);
    EXPECT_EQ(holder.mood, Mood::Angry);
    EXPECT_EQ(holder.v3, engine::Vector3(1, 2, 3));
    // The reference must lead to the live component made by the same load, not to a copy of it.
    EXPECT_EQ(holder.journal.get(), &other);
    ASSERT_NE(holder.note, nullptr);
    EXPECT_EQ(holder.note->text(), "hello");
    ASSERT_EQ(holder.route.size(), 2u);
    EXPECT_EQ(holder.route[1].label, "b");
    EXPECT_THAT(holder.route[1].stops, testing::ElementsAre(3));

    holder.onUsed.Invoke();
    // The scene gives this listener no argument, so the invoked value 4 is passed to Add and
    // becomes the total.
    holder.onScored.Invoke(4);
    // The entries are a static list of Journal, so the check asks whether the call is among them,
    // not whether it is the only one.
    EXPECT_THAT(Journal::entries, testing::Contains("Other.Ping"));
    EXPECT_EQ(other.total, 4);
}

TEST_F(FieldValuesTest, AssetsOfOneAddressAreShared) {
    WriteContent("notes/hello.txt", "hello");
    Load(HolderScene({{"note", {{"path", "notes/hello.txt"}}}}));
    // A second load adds to the scene and does not replace it, which leaves two holders to
    // compare.
    Load(HolderScene({{"note", {{"path", "notes/hello.txt"}}}}));
    const auto holders = engine::Object::FindObjectsOfType<Everything>();

    ASSERT_EQ(holders.size(), 2u);
    // Equal pointers show that both loads got one asset for the path, not two assets with the same
    // text.
    EXPECT_EQ(holders[0]->note, holders[1]->note);
}

}  // namespace
}  // namespace brenloch::test::scene_test
