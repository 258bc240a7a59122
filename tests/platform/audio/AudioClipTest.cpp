#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "tests/platform/audio/WavBytes.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"

using engine::AudioClip;
using engine::LogLevel;
using engine::Ref;

namespace {

class AudioClipTest : public testing::Test {
protected:
    std::filesystem::path Write(const std::string& fileName, const std::string& bytes) {
        const auto path = folder_.path() / fileName;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    brenloch::test::EngineWorld world_;
    brenloch::test::TempFolder folder_;
};

TEST_F(AudioClipTest, LengthComesFromTheWaveHeader) {
    struct Case {
        const char* what;
        std::string bytes;
        int channels;
        int frequency;
        std::int64_t samples;
    };
    const Case cases[] = {
        {"16-bit stereo", WavBytes().Fmt(1, 2, 8000, 16).Data(8000 * 4 * 2).str(), 2, 8000, 16000},
        {"8-bit mono after an odd-sized chunk",
         WavBytes().Chunk("LIST", "abc").Fmt(1, 1, 4000, 8).Data(1000).str(), 1, 4000, 1000},
        {"32-bit float, data before fmt", WavBytes().Data(4 * 3000).Fmt(3, 1, 6000, 32).str(), 1, 6000, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<AudioClip> clip = AudioClip::Load(Write("step.wav", c.bytes));
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), "step");
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), c.frequency);
        EXPECT_EQ(clip->samples(), c.samples);
        EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(c.samples) / c.frequency);
    }
    EXPECT_EQ(world_.log().Count(LogLevel::Error), 0u);
}

TEST_F(AudioClipTest, DamagedOrForeignFilesGiveNoClipAndAnError) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"cut off in the header", "RIFF\x10\0\0", "not a RIFF/WAVE file"},
        {"another format", "OggS" + std::string(40, '\x02'), "not a RIFF/WAVE file"},
        {"no data chunk", WavBytes().Fmt(1, 1, 8000, 16).str(), "no data chunk"},
        {"no fmt chunk", WavBytes().Data(100).str(), "no fmt chunk"},
        {"data past the end", WavBytes().Fmt(1, 1, 8000, 16).Chunk("data", "abcd", 4000).str(),
         "data chunk runs past the end"},
        {"fmt past the end", WavBytes().Chunk("fmt ", std::string(16, '\0'), 400).str(),
         "fmt chunk runs past the end"},
        {"no channels", WavBytes().Fmt(1, 0, 8000, 16).Data(100).str(), "no channels"},
        {"compressed encoding", WavBytes().Fmt(0x55, 1, 8000, 16).Data(100).str(),
         "unsupported WAVE encoding"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world_.log().Clear();
        EXPECT_EQ(AudioClip::Load(Write("broken.wav", c.bytes)), nullptr);
        EXPECT_TRUE(world_.log().Contains(LogLevel::Error, "broken.wav"));
        EXPECT_TRUE(world_.log().Contains(LogLevel::Error, c.reason));
    }
}

TEST_F(AudioClipTest, MissingFileAndInvalidCreateGiveNoClip) {
    EXPECT_EQ(AudioClip::Load(folder_.path() / "absent.wav"), nullptr);
    EXPECT_TRUE(world_.log().Contains(LogLevel::Error, "absent.wav"));
    EXPECT_EQ(AudioClip::Create("silent", 100, 0, 44100), nullptr);
    EXPECT_EQ(AudioClip::Create("silent", 100, 1, 0), nullptr);
    EXPECT_EQ(world_.log().Count(LogLevel::Error), 3u);
}

}  // namespace
