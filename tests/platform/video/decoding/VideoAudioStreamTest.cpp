#include <gtest/gtest.h>

#include <vector>

#include "platform/video/decoding/VideoAudioStream.h"

using engine::VideoAudioStream;

namespace {

TEST(VideoAudioStreamTest, HandsOnWholeSampleFramesInOrderAcrossTheRingsEnd) {
    // Two seconds of 10 Hz stereo: 20 frames of room.
    VideoAudioStream stream(10, 2);
    std::vector<float> written;
    for (int i = 0; i < 30; ++i)
        written.push_back(static_cast<float>(i));
    EXPECT_EQ(stream.Write(written), 15u);
    // Half a frame is not taken.
    std::vector<float> out(7);
    EXPECT_EQ(stream.Read(out), 3u);
    EXPECT_EQ(out[5], 5.0f);
    EXPECT_EQ(stream.availableFrames(), 12u);
    // The write wraps past the ring's end; what does not fit is dropped.
    EXPECT_EQ(stream.Write(written), 8u);
    EXPECT_EQ(stream.availableFrames(), 20u);
    out.assign(40, -1.0f);
    EXPECT_EQ(stream.Read(out), 20u);
    EXPECT_EQ(out[0], 6.0f);
    EXPECT_EQ(out[23], 29.0f);
    EXPECT_EQ(out[24], 0.0f);
    EXPECT_EQ(out[39], 15.0f);
    EXPECT_EQ(stream.Read(out), 0u);

    stream.Write(written);
    stream.Clear();
    EXPECT_EQ(stream.availableFrames(), 0u);
    EXPECT_EQ(stream.Read(out), 0u);
}

}  // namespace
