/*
 * Checks the ways a video clip comes into being: from numbers given in code, from a JSON
 * descriptor, through the asset registry, and from a descriptor that names a video file. Each test
 * compares the result with the engine world's log. A refused descriptor gives a null clip and an
 * error with its path, while a named video that cannot be opened still gives a clip, with the
 * reason in error(). Log entries pile up within a test, so the loops clear them before each case.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/AssetRegistry.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/video/VideoClip.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestVideos.h"

using brenloch::test::TestVideos;
using engine::LogLevel;
using engine::Ref;
using engine::VideoClip;

namespace {

class VideoClipTest : public testing::Test {
protected:
    // The stream is a temporary that closes at the end of its statement, so the text is written
    // out before the path is returned. No folders are made: a name such as video/Intro.json needs
    // its folder created first.
    std::filesystem::path Write(const std::string& fileName, const std::string& text) {
        const auto path = folder_.path() / fileName;
        std::ofstream(path) << text;
        return path;
    }

    brenloch::test::EngineWorld world_;
    brenloch::test::TempFolder folder_;
};

TEST_F(VideoClipTest, DescriptorGivesAClipOrAnErrorNamingTheFile) {
    struct Case {
        const char* what;
        const char* json;
        bool loads;
    };
    // Balanced brackets 5000 levels deep: the parser has to answer with an error instead of
    // running out of stack. The string must outlive the table below, which keeps only its c_str()
    // pointer.
    const std::string deeplyNested = std::string(5000, '[') + std::string(5000, ']');
    // The rows from "missing length" to "height beyond 32 bits" spoil one value each. 4294967296
    // is 2^32, which cut down to 32 bits would turn into 0.
    const Case cases[] = {
        {"good", R"({"length": 12.5, "width": 1920, "height": 1080})", true},
        {"missing length", R"({"width": 1920, "height": 1080})", false},
        {"zero length", R"({"length": 0, "width": 1920, "height": 1080})", false},
        {"negative length", R"({"length": -3.0, "width": 1920, "height": 1080})", false},
        {"length as text", R"({"length": "12", "width": 1920, "height": 1080})", false},
        {"missing width", R"({"length": 2.0, "height": 1080})", false},
        {"zero width", R"({"length": 2.0, "width": 0, "height": 1080})", false},
        {"negative height", R"({"length": 2.0, "width": 1920, "height": -1})", false},
        {"fractional height", R"({"length": 2.0, "width": 1920, "height": 10.5})", false},
        {"height beyond 32 bits", R"({"length": 2.0, "width": 1920, "height": 4294967296})", false},
        {"not an object", R"([12.5, 1920, 1080])", false},
        {"not JSON", R"({"length": )", false},
        {"nested too deep", deeplyNested.c_str(), false},
    };
    for (const auto& [what, json, loads] : cases) {
        SCOPED_TRACE(what);
        // Each case writes the same Intro.json, so an error left over from the case before would
        // satisfy the check for this one.
        world_.log().Clear();
        const auto file = Write("Intro.json", json);
        const Ref<VideoClip> clip = VideoClip::Load(file);
        EXPECT_EQ(clip != nullptr, loads);
        EXPECT_EQ(world_.log().Contains(LogLevel::Error, file.string()), !loads);
        if (loads) {
            EXPECT_EQ(clip->name(), "Intro");
            EXPECT_DOUBLE_EQ(clip->length(), 12.5);
            EXPECT_EQ(clip->width(), 1920);
            EXPECT_EQ(clip->height(), 1080);
        }
    }
}

TEST_F(VideoClipTest, MissingAndSpecialFilesAreRefusedByName) {
    const auto folder = folder_.path() / "Folder.json";
    std::filesystem::create_directory(folder);
    // Opening a named pipe for reading normally blocks until somebody opens it for writing, and
    // nobody does here, so a loader that simply opened the path would hang the test.
    const auto pipe = folder_.path() / "Pipe.json";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const auto& path : {folder_.path() / "Missing.json", folder, pipe}) {
        SCOPED_TRACE(path.string());
        world_.log().Clear();
        EXPECT_EQ(VideoClip::Load(path), nullptr);
        EXPECT_TRUE(world_.log().Contains(LogLevel::Error, path.string()));
    }
}

TEST_F(VideoClipTest, CreateRefusesSizesAndLengthsThatAreNotPositive) {
    EXPECT_NE(VideoClip::Create("Ok", 1.0, 1, 1), nullptr);
    EXPECT_EQ(VideoClip::Create("Short", 0.0, 640, 480), nullptr);
    EXPECT_EQ(VideoClip::Create("Narrow", 1.0, 0, 480), nullptr);
    EXPECT_EQ(VideoClip::Create("Flat", 1.0, 640, -480), nullptr);
    // One error for each of the three refusals, none for the accepted clip.
    EXPECT_EQ(world_.log().Count(LogLevel::Error), 3u);
}

TEST_F(VideoClipTest, LoadsAsAnAssetOfTheContentFolder) {
    std::filesystem::create_directory(folder_.path() / "video");
    Write("video/Intro.json", R"({"length": 3.0, "width": 640, "height": 360})");
    engine::ContentFolder::Use(folder_.path());
    const auto clip =
        engine::AssetRegistry::LoadObject<VideoClip>(engine::AssetAddress::Path("video/Intro.json"));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->width(), 640);
    // A path that climbs out of the content folder is answered by an exception, where a refused
    // VideoClip::Load returns null.
    EXPECT_THROW(engine::AssetRegistry::LoadObject<VideoClip>(engine::AssetAddress::Path("../Outside.json")),
                 engine::AssetError);
}

TEST_F(VideoClipTest, ADescriptorNamingAVideoFileTakesItsLengthAndSizeFromTheFile) {
    std::filesystem::create_directory(folder_.path() / "clips");
    std::filesystem::copy_file(TestVideos::Clip("Colours.mp4"), folder_.path() / "clips/Intro.mp4");
    // The video's path is relative to the descriptor's folder. The other three values contradict
    // the video, so a 99 or a 1 turning up below would mean that the descriptor had won over the
    // file.
    Write("Beside.json", R"({"file": "clips/Intro.mp4", "length": 99, "width": 1, "height": 1})");
    const Ref<VideoClip> clip = VideoClip::Load(folder_.path() / "Beside.json");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Beside");
    EXPECT_DOUBLE_EQ(clip->length(), TestVideos::kLength);
    EXPECT_EQ(clip->width(), TestVideos::kWidth);
    EXPECT_EQ(clip->height(), TestVideos::kHeight);
    EXPECT_DOUBLE_EQ(clip->frameRate(), TestVideos::kFrameRate);
    EXPECT_EQ(clip->frameCount(), TestVideos::kFrameCount);
    EXPECT_EQ(clip->audioTrackCount(), 1);
    EXPECT_EQ(clip->error(), "");
    EXPECT_EQ(world_.log().Count(LogLevel::Error), 0u);
}

TEST_F(VideoClipTest, ANamedFileOutsideTheFolderIsRefusedAndOneThatIsNoVideoKeepsItsError) {
    const auto descriptor = Write("Outside.json", R"({"file": "../Elsewhere.webm"})");
    EXPECT_EQ(VideoClip::Load(descriptor), nullptr);
    EXPECT_TRUE(world_.log().Contains(LogLevel::Error, descriptor.string()));
    world_.log().Clear();
    EXPECT_EQ(VideoClip::Load(Write("Number.json", R"({"file": 7})")), nullptr);
    EXPECT_EQ(world_.log().Count(LogLevel::Error), 1u);

    // Both names stay inside the folder, so the descriptor is accepted and only opening the video
    // fails. The clip is then kept with length 0 and a reason, and the single error names the
    // video.
    for (const char* name : {"Missing.webm", "Text.webm"}) {
        SCOPED_TRACE(name);
        Write("Text.webm", "not a video");
        world_.log().Clear();
        const Ref<VideoClip> clip =
            VideoClip::Load(Write("Broken.json", std::string(R"({"file": ")") + name + "\"}"));
        ASSERT_NE(clip, nullptr);
        EXPECT_NE(clip->error(), "");
        EXPECT_EQ(clip->length(), 0.0);
        EXPECT_EQ(world_.log().Count(LogLevel::Error), 1u);
        EXPECT_TRUE(world_.log().Contains(LogLevel::Error, name));
    }
}

}  // namespace
