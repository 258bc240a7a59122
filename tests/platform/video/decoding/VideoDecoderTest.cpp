#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/video/decoding/VideoAudioStream.h"
#include "platform/video/decoding/VideoDecoder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestVideos.h"

using brenloch::test::TestVideos;
using engine::DecodedFrame;
using engine::VideoAudioStream;
using engine::VideoDecoder;

namespace {

std::vector<DecodedFrame> DecodeAll(VideoDecoder& decoder) {
    std::vector<DecodedFrame> frames;
    while (decoder.frames().WaitForFront())
        frames.push_back(decoder.frames().Pop());
    return frames;
}

// The left channel of what the stream holds.
std::vector<float> LeftChannel(VideoAudioStream& stream) {
    std::vector<float> interleaved(stream.availableFrames() * stream.channels());
    interleaved.resize(stream.Read(interleaved) * stream.channels());
    std::vector<float> left;
    for (std::size_t i = 0; i < interleaved.size(); i += stream.channels())
        left.push_back(interleaved[i]);
    return left;
}

int UpwardZeroCrossings(const std::vector<float>& samples) {
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        crossings += samples[i - 1] < 0.0f && samples[i] >= 0.0f ? 1 : 0;
    return crossings;
}

TEST(VideoDecoderTest, DecodesEveryFrameInOrderWithItsColourAndTheToneResampled) {
    for (const std::string_view clip : TestVideos::kSmallClips) {
        SCOPED_TRACE(clip);
        auto sound = std::make_shared<VideoAudioStream>();
        VideoDecoder decoder(TestVideos::Clip(clip), TestVideos::kWidth, TestVideos::kHeight, sound);
        const std::vector<DecodedFrame> frames = DecodeAll(decoder);
        EXPECT_EQ(decoder.frames().error(), "");
        ASSERT_EQ(frames.size(), static_cast<std::size_t>(TestVideos::kFrameCount));
        for (std::size_t i = 0; i < frames.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(frames[i].index, static_cast<long>(i));
            EXPECT_NEAR(frames[i].time, static_cast<double>(i) / TestVideos::kFrameRate, 1e-3);
            EXPECT_TRUE(TestVideos::ShowsFrame(frames[i].rgba, TestVideos::kWidth, TestVideos::kHeight,
                                               static_cast<long>(i)));
        }

        EXPECT_EQ(sound->sampleRate(), 48000);
        EXPECT_EQ(sound->channels(), 2);
        const std::vector<float> left = LeftChannel(*sound);
        const double seconds = static_cast<double>(left.size()) / sound->sampleRate();
        EXPECT_NEAR(seconds, TestVideos::kLength, 0.05);
        EXPECT_NEAR(UpwardZeroCrossings(left) / seconds, TestVideos::kToneHertz, 10.0);
        const float peak = *std::max_element(left.begin(), left.end());
        EXPECT_NEAR(peak, TestVideos::kTonePeak, 0.05);
    }
}

TEST(VideoDecoderTest, ScalesThePicturesToTheSizeAskedFor) {
    VideoDecoder decoder(TestVideos::Clip("Colours.webm"), 20, 10, nullptr);
    const std::vector<DecodedFrame> frames = DecodeAll(decoder);
    ASSERT_EQ(frames.size(), static_cast<std::size_t>(TestVideos::kFrameCount));
    EXPECT_TRUE(TestVideos::ShowsFrame(frames[2].rgba, 20, 10, 2));
}

// Every pixel of a width x height RGBA picture is opaque: the converter wrote all of it.
testing::AssertionResult IsWholePicture(const std::vector<std::uint8_t>& rgba, int width, int height) {
    if (rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return testing::AssertionFailure() << rgba.size() << " bytes";
    for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4) {
        if (rgba[alpha] != 255)
            return testing::AssertionFailure() << "pixel " << alpha / 4 << " was not written";
    }
    return testing::AssertionSuccess();
}

// Pictures whose rows are narrower than, or not a whole number of, the converter's vector steps, decoded
// at their own size and at the test clips' size, and the test clip scaled down to theirs: every frame
// comes out whole, and nothing is written past the pictures (which the sanitizer build reports). The
// tiny clips' colours bleed into each other at their edges; the scaled test clip keeps its own.
TEST(VideoDecoderTest, DecodesTinyAndOddSizedPicturesAtTheirOwnSizeAndScaledToAnother) {
    const struct {
        int width;
        int height;
    } sizes[] = {{2, 2},   {4, 4},   {6, 6},    {8, 8}, {10, 10}, {12, 12}, {14, 14},
                 {30, 30}, {62, 62}, {126, 70}, {3, 3}, {7, 5},   {33, 17}};
    for (const auto [width, height] : sizes) {
        const std::string clip = "Tiny-" + std::to_string(width) + "x" + std::to_string(height) + ".webm";
        const struct {
            std::string file;
            int width;
            int height;
        } decodes[] = {{clip, width, height},
                       {clip, TestVideos::kWidth, TestVideos::kHeight},
                       {"Colours.webm", width, height}};
        for (const auto& decode : decodes) {
            SCOPED_TRACE(decode.file + " at " + std::to_string(decode.width) + "x" +
                         std::to_string(decode.height));
            VideoDecoder decoder(TestVideos::Clip(decode.file), decode.width, decode.height, nullptr);
            const std::vector<DecodedFrame> frames = DecodeAll(decoder);
            EXPECT_EQ(decoder.frames().error(), "");
            ASSERT_EQ(frames.size(), static_cast<std::size_t>(TestVideos::kFrameCount));
            for (std::size_t i = 0; i < frames.size(); ++i) {
                SCOPED_TRACE(i);
                EXPECT_TRUE(IsWholePicture(frames[i].rgba, decode.width, decode.height));
                if (decode.file == "Colours.webm")
                    EXPECT_TRUE(TestVideos::ShowsFrame(frames[i].rgba, decode.width, decode.height,
                                                       static_cast<long>(i)));
            }
        }
    }
}

// The library's converter is not instrumented, so the sanitizer cannot see it write past a picture: the
// decoder is given storage longer than each picture, filled with a mark, and the bytes past the picture
// (still the storage's own, its capacity) must keep the mark.
TEST(VideoDecoderTest, NothingIsWrittenPastAPictureInTheStorageItPaintsInto) {
    constexpr std::size_t kMarked = 256;
    constexpr std::uint8_t kMark = 0xA5;
    for (const auto& [width, height] :
         std::vector<std::pair<int, int>>{{2, 2}, {6, 6}, {12, 12}, {14, 14}, {126, 70}, {3, 3}}) {
        const std::string clip = "Tiny-" + std::to_string(width) + "x" + std::to_string(height) + ".webm";
        SCOPED_TRACE(clip);
        const std::size_t pictureBytes =
            static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
        std::vector<std::vector<std::uint8_t>> storage(
            TestVideos::kFrameCount, std::vector<std::uint8_t>(pictureBytes + kMarked, kMark));
        VideoDecoder decoder(TestVideos::Clip(clip), width, height, nullptr, std::move(storage));
        const std::vector<DecodedFrame> frames = DecodeAll(decoder);
        ASSERT_EQ(frames.size(), static_cast<std::size_t>(TestVideos::kFrameCount));
        for (const DecodedFrame& frame : frames) {
            ASSERT_EQ(frame.rgba.size(), pictureBytes);
            ASSERT_GE(frame.rgba.capacity(), pictureBytes + kMarked) << "painted into the storage given";
            const std::uint8_t* past = frame.rgba.data() + pictureBytes;
            EXPECT_EQ(std::count(past, past + kMarked, kMark), static_cast<std::ptrdiff_t>(kMarked))
                << "frame " << frame.index;
        }
    }
}

TEST(VideoDecoderTest, AFileThatIsNoVideoEndsWithTheReasonAndNoFrames) {
    brenloch::test::TempFolder folder;
    std::ofstream(folder.path() / "Text.webm") << "not a video";
    const char* const cases[] = {"Text.webm", "Missing.webm"};
    for (const char* name : cases) {
        SCOPED_TRACE(name);
        VideoDecoder decoder(folder.path() / name, 16, 16, nullptr);
        EXPECT_TRUE(DecodeAll(decoder).empty());
        EXPECT_NE(decoder.frames().error(), "");
    }
}

TEST(VideoDecoderTest, GoingAwayStopsAWorkerWaitingForRoom) {
    // More frames than the queue holds, none taken.
    VideoDecoder decoder(TestVideos::Clip("Colours.webm"), 16, 16, nullptr);
    ASSERT_TRUE(decoder.frames().WaitForFront());
}

TEST(VideoDecoderTest, ALaterDecoderPaintsIntoTheStorageTheOneBeforeGaveBack) {
    VideoDecoder first(TestVideos::Clip("Colours.webm"), TestVideos::kWidth, TestVideos::kHeight, nullptr);
    // Two pictures shown and given back, the others left in the queue when the decoder stops (as many
    // as the worker made by then).
    for (int shown = 0; shown < 2 && first.frames().WaitForFront(); ++shown)
        first.frames().Recycle(first.frames().Pop().rgba);
    std::vector<std::vector<std::uint8_t>> storage = first.Stop();
    ASSERT_FALSE(storage.empty());
    std::vector<const std::uint8_t*> given;
    for (const auto& pixels : storage)
        given.push_back(pixels.data());

    VideoDecoder second(TestVideos::Clip("Colours.webm"), TestVideos::kWidth, TestVideos::kHeight, nullptr,
                        std::move(storage));
    const std::vector<DecodedFrame> frames = DecodeAll(second);
    ASSERT_EQ(frames.size(), static_cast<std::size_t>(TestVideos::kFrameCount));
    for (std::size_t i = 0; i < given.size() && i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(std::find(given.begin(), given.end(), frames[i].rgba.data()), given.end());
        EXPECT_TRUE(TestVideos::ShowsFrame(frames[i].rgba, TestVideos::kWidth, TestVideos::kHeight,
                                           static_cast<long>(i)));
    }
}

}  // namespace
