/*
 * Writes sound files byte by byte into a temporary folder, loads them with AudioClip::Load and
 * checks the decoded clip, or the null result together with the errors in the engine's log.
 * WavBytes builds the WAVE cases, while the Ogg cases start from a recorded tone in the source
 * tree. The fixture's world holds the log that the tests count, so a test that loads several bad
 * files either clears it between cases or adds the errors up. The last test also changes the limit
 * on decoded sound that all clips share, and a scope object puts it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/decoding/DecodedAudioBudget.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/MixedSound.h"
#include "tests/support/ProjectPaths.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WavBytes.h"

using brenloch::test::WavBytes;
using engine::AudioClip;
using engine::DecodedAudioBudget;
using engine::LogLevel;
using engine::Ref;

namespace {

class AudioClipTest : public testing::Test {
protected:
    // The stream is a temporary, so the file is flushed and closed before the path is returned and
    // Load can read it. Writing the same name again replaces the earlier file, which lets the
    // table tests reuse one name for every case.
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
    // Sample counts are per channel. The stereo case has 8000 frames a second of 4 bytes each for
    // 2 seconds, so 64000 bytes give 16000 samples and a length of 2 s. The 3-byte LIST chunk
    // makes the loader step over the pad byte that RIFF puts after odd sizes, and the last case
    // shows that data may come before the format that describes it.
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
    // The log is not cleared between the cases, so this one check covers all three loads.
    EXPECT_EQ(world_.log().Count(LogLevel::Error), 0u);
}

// Binary mode keeps the bytes as they are on every platform, without newline translation.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path OggTone() {
    return brenloch::test::SourceDir() / "tests/platform/audio/clips/tone440.ogg";
}

TEST_F(AudioClipTest, SamplesAreDecodedFromEachWaveEncoding) {
    struct Case {
        const char* what;
        std::string bytes;
        int channels;
        std::vector<float> samples;
    };
    // Integer samples are divided by half their range: 0x4000 / 32768 is 0.5, and 0x8000 read as
    // signed gives exactly -1, while the largest positive value stays just below 1. 8-bit samples
    // are unsigned with silence at 0x80, so 0xC0 becomes (192 - 128) / 128 = 0.5. Float samples
    // are written as their bit patterns, and 0x7FC00000 is a NaN, which has to come out as 0 so
    // that it cannot spread through a mix.
    const Case cases[] = {
        {"8-bit unsigned mono",
         WavBytes().Fmt(1, 1, 8000, 8).Samples({0x80, 0xC0, 0x00, 0xFF}, 1).str(),
         1,
         {0.0f, 0.5f, -1.0f, 127.0f / 128.0f}},
        {"16-bit stereo",
         WavBytes().Fmt(1, 2, 8000, 16).Samples({0x4000, 0xC000, 0x7FFF, 0x8000}, 2).str(),
         2,
         {0.5f, -0.5f, 32767.0f / 32768.0f, -1.0f}},
        {"24-bit mono",
         WavBytes().Fmt(1, 1, 8000, 24).Samples({0x400000, 0xC00000}, 3).str(),
         1,
         {0.5f, -0.5f}},
        {"32-bit integer mono",
         WavBytes().Fmt(1, 1, 8000, 32).Samples({0x40000000, 0x80000000}, 4).str(),
         1,
         {0.5f, -1.0f}},
        {"32-bit float stereo",
         WavBytes().Fmt(3, 2, 8000, 32).Samples({0x3E800000, 0xBF400000}, 4).str(),
         2,
         {0.25f, -0.75f}},
        {"extensible 16-bit",
         WavBytes().FmtExtensible(1, 1, 8000, 16).Samples({0x2000}, 2).str(),
         1,
         {0.25f}},
        {"a float that is not a number is silence",
         WavBytes().Fmt(3, 1, 8000, 32).Samples({0x7FC00000, 0x3F000000}, 4).str(),
         1,
         {0.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<AudioClip> clip = AudioClip::Load(Write("step.wav", c.bytes));
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->channels(), c.channels);
        // The expected list is interleaved, so four values in two channels are two samples per
        // channel.
        EXPECT_EQ(clip->samples(), static_cast<std::int64_t>(c.samples.size()) / c.channels);
        ASSERT_NE(clip->sampleData(), nullptr);
        // Exact comparison works because every expected value is a fraction over a power of two
        // that a float holds without rounding.
        EXPECT_EQ(*clip->sampleData(), c.samples);
    }
    EXPECT_EQ(world_.log().Count(LogLevel::Error), 0u);
}

TEST_F(AudioClipTest, AnOggVorbisClipDecodesToItsTone) {
    const Ref<AudioClip> clip = AudioClip::Load(OggTone());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "tone440");
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_NEAR(clip->length(), 1.0f, 0.01f);
    // The root mean square of a sine is its amplitude divided by the square root of 2, about 0.354
    // for 0.5. Dividing by samples() is right only because the clip is mono, as checked above;
    // with two channels the sum would hold twice as many values.
    double sum = 0.0;
    for (const float sample : *clip->sampleData())
        sum += static_cast<double>(sample) * sample;
    EXPECT_NEAR(std::sqrt(sum / static_cast<double>(clip->samples())), brenloch::test::SineRms(0.5), 0.02);
}

TEST_F(AudioClipTest, DamagedOrForeignFilesGiveNoClipAndAnError) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    // Each case breaks one thing and names the part of the message that tells it from the others.
    // For the lying block size, two channels of 16 bits need 4 bytes a frame, but the header says
    // 1. The 12-bit case passes a block size of its own, and the six-channel case holds ten whole
    // 12-byte frames, so that neither is about a partial frame.
    const Case cases[] = {
        {"cut off in the header", "RIFF\x10\0\0", "not a RIFF/WAVE file"},
        {"another format", "fLaC" + std::string(40, '\x02'), "not a RIFF/WAVE file"},
        {"no data chunk", WavBytes().Fmt(1, 1, 8000, 16).str(), "no data chunk"},
        {"no fmt chunk", WavBytes().Data(100).str(), "no fmt chunk"},
        {"data past the end", WavBytes().Fmt(1, 1, 8000, 16).Chunk("data", "abcd", 4000).str(),
         "data chunk runs past the end"},
        {"fmt past the end", WavBytes().Chunk("fmt ", std::string(16, '\0'), 400).str(),
         "fmt chunk runs past the end"},
        {"no channels", WavBytes().Fmt(1, 0, 8000, 16).Data(100).str(), "no channels"},
        {"compressed encoding", WavBytes().Fmt(0x55, 1, 8000, 16).Data(100).str(),
         "unsupported WAVE encoding"},
        {"a block size that lies", WavBytes().Fmt(1, 2, 8000, 16, 1).Data(100).str(),
         "block size 1 does not match"},
        {"12-bit samples", WavBytes().Fmt(1, 1, 8000, 12, 2).Data(100).str(), "unsupported sample size"},
        {"64-bit floats", WavBytes().Fmt(3, 1, 8000, 64).Data(100).str(), "unsupported sample size"},
        {"extensible without its sub-format", WavBytes().Fmt(0xFFFE, 1, 8000, 16).Data(100).str(),
         "no sub-format"},
        {"six channels", WavBytes().Fmt(1, 6, 8000, 16).Data(120).str(), "only mono and stereo"},
        {"an Ogg file cut off in its headers", ReadFile(OggTone()).substr(0, 120),
         "not a readable Ogg Vorbis"},
        {"an Ogg page of noise", "OggS" + std::string(200, '\x5A'), "not a readable Ogg Vorbis"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing first makes the count below mean exactly one error for this file, whatever
        // earlier cases logged.
        world_.log().Clear();
        EXPECT_EQ(AudioClip::Load(Write("broken.wav", c.bytes)), nullptr);
        EXPECT_EQ(world_.log().Count(LogLevel::Error), 1u);
        EXPECT_TRUE(world_.log().Contains(LogLevel::Error, "broken.wav"));
        EXPECT_TRUE(world_.log().Contains(LogLevel::Error, c.reason));
    }
}

TEST_F(AudioClipTest, AnOggFileCutOffInItsSoundKeepsTheSoundBeforeTheCut) {
    const std::string whole = ReadFile(OggTone());
    // Losing the last 500 bytes leaves the Ogg headers whole, so the loader returns a shorter clip
    // and logs nothing, unlike the 120-byte cut above, which ends inside the headers.
    const Ref<AudioClip> clip = AudioClip::Load(Write("cut.ogg", whole.substr(0, whole.size() - 500)));
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->length(), 0.1f);
    EXPECT_LT(clip->length(), 0.9f);
    EXPECT_EQ(world_.log().Count(LogLevel::Error), 0u);
}

TEST_F(AudioClipTest, MissingFileAndInvalidCreateGiveNoClip) {
    EXPECT_EQ(AudioClip::Load(folder_.path() / "absent.wav"), nullptr);
    EXPECT_TRUE(world_.log().Contains(LogLevel::Error, "absent.wav"));
    EXPECT_EQ(AudioClip::Create("silent", 100, 0, 44100), nullptr);
    EXPECT_EQ(AudioClip::Create("silent", 100, 1, 0), nullptr);
    // One error each for the absent file, the zero channels and the zero frequency.
    EXPECT_EQ(world_.log().Count(LogLevel::Error), 3u);
}

// The budget of every clip's decoded sound, smaller for one test.
class ScopedAudioBudget {
public:
    // The old limit is read in the initialiser list, before the body replaces it.
    explicit ScopedAudioBudget(std::int64_t samples) : before_(DecodedAudioBudget::limit()) {
        DecodedAudioBudget::SetLimit(samples);
    }
    // Runs also when an ASSERT leaves the test early, so the small limit does not leak into later
    // tests.
    ~ScopedAudioBudget() { DecodedAudioBudget::SetLimit(before_); }
    // A copy would restore the limit a second time, possibly after someone else had set it.
    ScopedAudioBudget(const ScopedAudioBudget&) = delete;
    ScopedAudioBudget& operator=(const ScopedAudioBudget&) = delete;

private:
    std::int64_t before_;
};

TEST_F(AudioClipTest, ClipsPastTheBudgetOfAllDecodedSoundAreRefusedUntilOneIsDestroyed) {
    // One second of mono sound at 8 kHz: 8,000 samples, each clip well within the bound of one.
    const std::string second = WavBytes().Fmt(1, 1, 8000, 16).Data(2 * 8000).str();
    // Three clips take 24000 of the 24100 samples. The 100 left are too few for a fourth clip of
    // 8000 or for the Ogg tone of about 22050.
    const ScopedAudioBudget budget(3 * 8000 + 100);
    std::vector<Ref<AudioClip>> kept;
    for (int i = 0; i < 3; ++i)
        kept.push_back(AudioClip::Load(Write("step" + std::to_string(i) + ".wav", second)));
    for (const Ref<AudioClip>& clip : kept)
        ASSERT_NE(clip, nullptr);

    EXPECT_EQ(AudioClip::Load(Write("extra.wav", second)), nullptr);
    EXPECT_EQ(AudioClip::Load(OggTone()), nullptr) << "the Ogg decoder keeps to the room left too";
    EXPECT_EQ(world_.log().Count(LogLevel::Error), 2u);
    EXPECT_TRUE(
        world_.log().Contains(LogLevel::Error, "cannot load '" + (folder_.path() / "extra.wav").string() +
                                                   "': the clips in memory would hold more than the 24100"));

    // Frees 8000 samples, leaving room for 8100, so the clip refused above now fits.
    engine::Object::DestroyImmediate(kept.front());
    // The world lets a destroyed object's storage go at the end of the frame.
    world_.Step();
    const Ref<AudioClip> again = AudioClip::Load(Write("extra.wav", second));
    ASSERT_NE(again, nullptr) << "a destroyed clip gives its room back";
    EXPECT_EQ(again->samples(), 8000);
}

}  // namespace
