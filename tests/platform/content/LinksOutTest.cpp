// Symbolic links that take the content folder's own files, the content cache or the preference store out
// of their folders: the program neither reads through them nor writes or creates anything at their end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "platform/content/ContentCatalog.h"
#include "platform/core/app/Debug.h"
#include "platform/core/app/SettingsError.h"
#include "platform/core/assets/AssetError.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/platform/content/ContentFixture.h"

namespace brenloch::test::content_test {
namespace {

using testing::HasSubstr;

std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file under the folder with its bytes, to show that nothing there was created or changed.
std::set<std::string> Listing(const std::filesystem::path& folder) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        files.insert(entry.path().lexically_relative(folder).string() + ": " +
                     (entry.is_regular_file() ? Slurp(entry.path()) : "folder"));
    return files;
}

template <class Error, class Read>
std::string ErrorOf(Read read) {
    try {
        read();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

class LinksOutTest : public ContentFixture {
protected:
    LinksOutTest() {
        WriteOutside("settings.json", R"({"first_scene": "Elsewhere"})");
        WriteOutside("catalog.json",
                     R"({"scenes": [{"name": "Elsewhere", "path": "Elsewhere.scene.json"}]})");
        WriteOutside("coast.bundle.json", coastBytes_);
        std::filesystem::create_directory(outside_.path() / "cache");
    }

    void WriteOutside(const std::string& name, const std::string& text) {
        std::ofstream(outside_.path() / name, std::ios::binary) << text;
    }

    std::string DownloadError() {
        const auto handle = engine::Addressables::DownloadDependenciesAsync(kCoast);
        EXPECT_TRUE(StepUntilDone(handle));
        return ContentErrorText(handle);
    }

    std::string PreferencesError() {
        engine::LogCapture log;
        EXPECT_FALSE(engine::PlayerPrefs::Open(data_.path()));
        engine::PlayerPrefs::Close();
        return log.Count(engine::LogLevel::Error) > 0 ? log.entries().back().message : "no error";
    }

    TempFolder outside_;
};

TEST_F(LinksOutTest, AreNeitherReadNorWrittenThrough) {
    const auto content = content_.path();
    const auto data = data_.path();
    const auto cache = data / engine::BundleCache::kFolderName;
    std::filesystem::create_directories(cache);
    const struct {
        const char* name;
        std::filesystem::path link;
        std::string target;  // in the outside folder
        std::function<std::string()> use;
        std::string error;
    } cases[] = {
        {"settings", content / "settings.json", "settings.json",
         [&] { return ErrorOf<engine::SettingsError>([&] { engine::Settings::Load(content); }); },
         "'settings.json' is not a path inside the content folder"},
        {"scene catalogue", content / "catalog.json", "catalog.json",
         [&] { return ErrorOf<engine::AssetError>([&] { engine::SceneCatalog::Load(content); }); },
         "'catalog.json' is not a path inside the content folder"},
        {"content catalogue", content / "catalog.json", "catalog.json",
         [&] { return ErrorOf<engine::AssetError>([&] { engine::ContentCatalog::Load(content); }); },
         "'catalog.json' is not a path inside the content folder"},
        {"cached bundle", cache / kCoastFile, "coast.bundle.json", [&] { return DownloadError(); },
         "leads outside the data folder"},
        {"cache folder", cache, "cache", [&] { return DownloadError(); }, "leads outside the data folder"},
        {"dangling store", data / "prefs.sqlite", "prefs.sqlite", [&] { return PreferencesError(); },
         "leads outside the data folder"},
        {"dangling store journal", data / "prefs.sqlite-journal", "prefs.sqlite-journal",
         [&] { return PreferencesError(); }, "leads outside the data folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::set<std::string> before = Listing(outside_.path());
        const bool wasFolder = std::filesystem::is_directory(c.link);
        const std::optional<std::string> original =
            std::filesystem::is_regular_file(c.link) ? std::optional(Slurp(c.link)) : std::nullopt;
        std::filesystem::remove_all(c.link);
        std::filesystem::create_symlink(outside_.path() / c.target, c.link);

        EXPECT_THAT(c.use(), HasSubstr(c.error));

        EXPECT_EQ(Listing(outside_.path()), before) << "nothing was made or changed outside";
        std::filesystem::remove(c.link);
        if (wasFolder)
            std::filesystem::create_directory(c.link);
        if (original)
            std::ofstream(c.link, std::ios::binary) << *original;
    }
}

// What the game writes in the data folder is only ever a regular file: a FIFO put in the place of the
// preference store or its journal is refused at once, not waited on. (A partial download left in the
// cache, whatever it is, is removed before any download starts.)
TEST_F(LinksOutTest, FifosInTheDataFolderAreRefusedNotWaitedOn) {
    for (const std::string name : {"prefs.sqlite", "prefs.sqlite-journal"}) {
        SCOPED_TRACE(name);
        const auto fifo = data_.path() / name;
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);

        EXPECT_THAT(PreferencesError(), HasSubstr("it or its journal is not a regular file"));

        std::filesystem::remove(fifo);
    }
}

}  // namespace
}  // namespace brenloch::test::content_test
