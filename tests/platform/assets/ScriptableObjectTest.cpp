/*
 * Tests how JSON data assets are loaded into a reflected C++ type. GreetingTable maps JSON field
 * names to its members, and the fixture registers the type's name and sets the content folder
 * before a test writes files and loads them by path. The tests cover defaults, links between
 * tables, bad fields that are logged while the rest loads, and files that are refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/assets/ContentFolder.h"
#include "platform/core/assets/ScriptableObject.h"
#include "platform/core/reflect/FieldCodec.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"

namespace brenloch::test::assets_test {

// A data asset with a text, a number and a link to another table.
class GreetingTable : public engine::ScriptableObject {
public:
    ENGINE_REFLECTED(GreetingTable);

    // The values set here are what a field keeps when the JSON leaves it out or gives it a value
    // of the wrong type.
    std::string greeting = "hello";
    int repeat = 1;
    // Written in JSON as an object with a "path"; it stays null when the field is not given.
    std::shared_ptr<GreetingTable> next;
};

// The strings are the keys looked up under "fields". A key that is not listed here, such as
// "colour" in a test below, is logged as an unknown field.
void GreetingTable::Reflect(engine::TypeBuilder<GreetingTable>& type) {
    type.Field("greeting", &GreetingTable::greeting)
        .Field("repeat", &GreetingTable::repeat)
        .Field("next", &GreetingTable::next);
}
ENGINE_REFLECTION(GreetingTable);

namespace {

class ScriptableObjectTest : public testing::Test {
protected:
    ScriptableObjectTest() {
        // Ties the "type" text in the JSON to the class. It runs for each test, so one process may
        // register the same name several times.
        engine::RegisterScriptableObject<GreetingTable>("GreetingTable");
        engine::ContentFolder::Use(content_.path());
    }

    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((content_.path() / path).parent_path());
        std::ofstream(content_.path() / path) << text;
    }

    static std::shared_ptr<GreetingTable> LoadTable(const std::string& path) {
        return engine::AssetRegistry::Load<GreetingTable>({engine::AssetAddress::Kind::Path, path});
    }

    EngineWorld world_;
    TempFolder content_;
};

TEST_F(ScriptableObjectTest, ContentJsonNamesTheTypeAndItsFieldsAndLinksByPath) {
    Write(
        "tables/first.json",
        R"({"type": "GreetingTable", "fields": {"greeting": "hi", "next": {"path": "tables/second.json"}}})");
    // Both files must exist before the load, because the link is followed without a further call
    // from the test.
    Write("tables/second.json", R"({"type": "GreetingTable", "fields": {"repeat": 3}})");

    const auto first = LoadTable("tables/first.json");

    EXPECT_EQ(first->greeting, "hi");
    EXPECT_EQ(first->repeat, 1) << "a field not given keeps the type's default";
    ASSERT_NE(first->next, nullptr);
    EXPECT_EQ(first->next->repeat, 3);
    EXPECT_EQ(first->next->greeting, "hello");
}

TEST_F(ScriptableObjectTest, ABadFieldIsLoggedAndTheRestLoads) {
    // Two kinds of bad field surround a good one: "often" is no number, and "colour" is not a
    // field of the type.
    Write("table.json",
          R"({"type": "GreetingTable", "fields": {"repeat": "often", "greeting": "yo", "colour": 1}})");

    const auto table = LoadTable("table.json");

    EXPECT_EQ(table->greeting, "yo");
    EXPECT_EQ(table->repeat, 1);
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "table.json"));
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "unknown field of 'GreetingTable'"));
}

TEST_F(ScriptableObjectTest, UnreadableAssetsAreRefusedNamingTheFile) {
    // Each file fails for its own reason: broken JSON, no type, a type nobody registered, and 300
    // nested arrays.
    const std::pair<std::string, std::string> files[] = {
        {"not-json.json", "{"},
        {"no-type.json", R"({"fields": {}})"},
        {"unknown-type.json", R"({"type": "Nonesuch"})"},
        {"too-deep.json", std::string(300, '[') + std::string(300, ']')},
    };
    for (const auto& [path, text] : files) {
        Write(path, text);
        try {
            LoadTable(path);
            // Records the failure without leaving the loop, so the remaining files are still
            // tried.
            ADD_FAILURE() << path;
        } catch (const engine::AssetError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(path));
        }
    }
    // The path climbs out of the content folder; no such file is written, so just the error type
    // is checked.
    EXPECT_THROW(LoadTable("../outside.json"), engine::AssetError);
}

}  // namespace
}  // namespace brenloch::test::assets_test
