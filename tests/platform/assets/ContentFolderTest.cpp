/*
 * Checks that a content path is judged by where it really leads once symbolic links are followed.
 * The fixture builds a content folder with links that stay inside and links that leave it, and
 * makes it the process-wide root. The tests then resolve and read paths through that root.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/ContentFolder.h"
#include "tests/support/TempFolder.h"

namespace brenloch::test {
namespace {

using engine::ContentFolder;

// A content folder with a scene, a link to it, and links to a file and a folder beside the content
// folder.
class ContentFolderTest : public ::testing::Test {
protected:
    // The old root has to be saved before Use replaces it in the body.
    ContentFolderTest() : previousContent_(ContentFolder::root()) {
        std::filesystem::create_directories(content() / "scenes");
        std::filesystem::create_directories(outside());
        std::ofstream(content() / "scenes" / "A.scene.json") << "{}";
        std::ofstream(outside() / "secret.json") << "secret";
        // A relative target is taken from the link's own folder, so this one leads to
        // content/scenes/A.scene.json.
        std::filesystem::create_symlink("scenes/A.scene.json", content() / "alias.json");
        std::filesystem::create_symlink(outside() / "secret.json", content() / "leak.json");
        std::filesystem::create_symlink(outside(), content() / "elsewhere");
        ContentFolder::Use(content());
    }
    // Runs before the members are destroyed, so the root no longer names the temporary folder when
    // folder_ goes.
    ~ContentFolderTest() override { ContentFolder::Use(previousContent_); }

    std::filesystem::path content() const { return folder_.path() / "content"; }
    std::filesystem::path outside() const { return folder_.path() / "outside"; }

private:
    TempFolder folder_;
    std::filesystem::path previousContent_;
};

TEST_F(ContentFolderTest, ResolvesOnlyPathsWhoseRealLocationIsInsideTheFolder) {
    const struct {
        const char* path;
        bool inside;
    } cases[] = {
        {"scenes/A.scene.json", true},     {"alias.json", true},
        {"scenes/missing.json", true},     {"/etc/passwd", false},
        {"../outside/secret.json", false}, {"leak.json", false},
        {"elsewhere/secret.json", false},  {"elsewhere", false},
        {"elsewhere/missing.json", false},
    };
    for (const auto& c : cases) {
        const auto resolved = ContentFolder::Resolve(c.path);
        EXPECT_EQ(resolved.has_value(), c.inside) << c.path;
        if (resolved) {
            // The result keeps the path as asked, so alias.json gives content/alias.json and not
            // the file behind the link.
            EXPECT_EQ(*resolved, content() / c.path) << c.path;
        }
    }
}

TEST_F(ContentFolderTest, ReadingThroughALinkOutOfTheFolderIsRefusedNamingThePath) {
    EXPECT_EQ(ContentFolder::Read("alias.json"), "{}");
    for (const char* path : {"leak.json", "elsewhere/secret.json"}) {
        try {
            ContentFolder::Read(path);
            ADD_FAILURE() << path << " was read";
        } catch (const engine::AssetError& error) {
            // The message has to quote the path as the caller gave it, so that the reference can
            // be found.
            EXPECT_NE(std::string(error.what()).find(std::string("'") + path + "' is not a path inside"),
                      std::string::npos)
                << error.what();
        }
    }
}

TEST_F(ContentFolderTest, AFolderReachedThroughALinkCountsWhereItReallyIs) {
    // The root is followed too. Comparing the real location of secret.json with the unresolved
    // content/elsewhere would wrongly put it outside.
    ContentFolder::Use(content() / "elsewhere");
    EXPECT_TRUE(ContentFolder::Resolve("secret.json")) << "the linked folder is the content folder itself";
}

}  // namespace
}  // namespace brenloch::test
