/*
 * Feeds catalogue texts to the parser and checks both what it keeps and what it refuses. One test
 * reads a good catalogue with a local and a remote bundle and looks entries up by name and key.
 * The other runs once per row of a table, where each row holds a faulty catalogue and a fragment
 * of the message that its AssetError must contain.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/content/ContentCatalog.h"
#include "platform/core/assets/AssetError.h"

using engine::ContentCatalog;
using testing::HasSubstr;

namespace {

// Upper case on purpose, so that the check against 64 times 'a' proves the parser changes the
// case. It is defined ahead of kRemote, which is built from it during the same start-up
// initialisation.
const std::string kHash(64, 'A');

TEST(ContentCatalogTest, ReadsBundlesAndAddressableScenesBesideTheBuildList) {
    const auto catalog = ContentCatalog::Parse(R"({
        "scenes": [{"name": "Boot", "path": "scenes/Boot.scene.json"}],
        "bundles": [{"name": "town", "file": "bundles/town.bundle.json"},
                    {"name": "coast", "file": "coast-1.bundle.json", "remote": true, "size": 12,
                     "sha256": ")" + kHash + R"("}],
        "addressables": [{"key": "Scenes/Coast", "bundle": "coast", "path": "scenes/Coast.scene.json"}]
    })",
                                               "catalog.json");

    ASSERT_EQ(catalog.bundles().size(), 2u);
    EXPECT_FALSE(catalog.FindBundle("town")->remote);
    // The "town" entry gives no size, and -1 marks that, which keeps it apart from a real size of
    // 0.
    EXPECT_EQ(catalog.FindBundle("town")->size, -1);
    const auto* coast = catalog.FindBundle("coast");
    // Ends the test here if the lookup finds nothing, before the pointer is followed below.
    ASSERT_NE(coast, nullptr);
    EXPECT_TRUE(coast->remote);
    EXPECT_EQ(coast->size, 12);
    EXPECT_EQ(coast->sha256, std::string(64, 'a')) << "kept in lower case";
    ASSERT_NE(catalog.FindScene("Scenes/Coast"), nullptr);
    EXPECT_EQ(catalog.FindScene("Scenes/Coast")->path, "scenes/Coast.scene.json");
    EXPECT_EQ(catalog.FindScene("Scenes/Town"), nullptr);
    // All the lists may be absent: an empty object is a valid catalogue without bundles, not an
    // error.
    EXPECT_TRUE(ContentCatalog::Parse("{}", "empty").bundles().empty());
}

struct BadCatalogue {
    const char* name;
    std::string json;
    const char* error;
};

class BadCatalogueTest : public testing::TestWithParam<BadCatalogue> {};

// The parser must throw. FAIL returns from the test when it does not, and an exception of another
// type is not caught here, so it fails the test too.
TEST_P(BadCatalogueTest, IsRefusedNamingTheEntry) {
    try {
        ContentCatalog::Parse(GetParam().json, "catalog.json");
        FAIL() << "accepted";
    } catch (const engine::AssetError& error) {
        EXPECT_THAT(error.what(), HasSubstr("catalog.json"));
        EXPECT_THAT(error.what(), HasSubstr(GetParam().error));
    }
}

// The tail of a bundle entry, without its closing brace: rows put it after "file": "a/x.json", and
// then add "}]}". Its size and 64-digit hash are well formed, so the file name is the only thing
// left to refuse.
const std::string kRemote = R"("remote": true, "size": 1, "sha256": ")" + kHash + R"(")";

// The last argument turns each row's name into part of the test's name, so names must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Entries, BadCatalogueTest,
    testing::Values(
        BadCatalogue{"NotJson", "{oops", "not a JSON object"},
        BadCatalogue{"BundlesNotAList", R"({"bundles": {}})", "\"bundles\" must be a list"},
        BadCatalogue{"LocalClimbsOut", R"({"bundles": [{"name": "x", "file": "../x.json"}]})",
                     "not a path inside the content folder"},
        BadCatalogue{"LocalAbsolute", R"({"bundles": [{"name": "x", "file": "/etc/passwd"}]})",
                     "not a path inside the content folder"},
        BadCatalogue{"RemoteWithFolder",
                     R"({"bundles": [{"name": "x", "file": "a/x.json", )" + kRemote + "}]}",
                     "not a plain file name"},
        BadCatalogue{"RemoteDotDot", R"({"bundles": [{"name": "x", "file": "..", )" + kRemote + "}]}",
                     "not a plain file name"},
        BadCatalogue{"RemoteWithoutHash",
                     R"({"bundles": [{"name": "x", "file": "x", "remote": true, "size": 1}]})",
                     "needs \"size\" and \"sha256\""},
        BadCatalogue{
            "ShortHash",
            R"({"bundles": [{"name": "x", "file": "x", "remote": true, "size": 1, "sha256": "ab"}]})",
            "64 hex digits"},
        BadCatalogue{"NegativeSize", R"({"bundles": [{"name": "x", "file": "x", "size": -3}]})",
                     "whole number of bytes"},
        BadCatalogue{"DuplicateBundle",
                     R"({"bundles": [{"name": "x", "file": "a"}, {"name": "x", "file": "b"}]})",
                     "listed twice"},
        BadCatalogue{"UnknownBundle", R"({"addressables": [{"key": "k", "bundle": "none", "path": "p"}]})",
                     "unknown bundle"},
        BadCatalogue{"KeyMissing", R"({"bundles": [{"name": "x", "file": "a"}],
                                       "addressables": [{"bundle": "x", "path": "p"}]})",
                     "\"key\" must be a non-empty text"},
        BadCatalogue{"UnknownType", R"({"bundles": [{"name": "x", "file": "a"}],
                                        "addressables": [{"key": "k", "bundle": "x", "path": "p", "type": "Sound"}]})",
                     "\"type\" must be \"Scene\" or \"GameObject\""}),
    [](const testing::TestParamInfo<BadCatalogue>& info) { return std::string(info.param.name); });

}  // namespace
