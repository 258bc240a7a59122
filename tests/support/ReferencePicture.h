#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/render/images/Bitmap.h"

namespace brenloch::test {

// Compares a drawn picture with its reference PNG under tests/platform/render/gl/pictures/<name>.png: they
// match when at most 0.1% of the pixels differ by more than 5/255 in a channel (llvmpipe's rounding). A
// picture that does not match is written, with an image of where it differs (red), to pictures/ in the
// working directory. With BRENLOCH_REMAKE_PICTURES=1 the reference is written from the picture instead.
testing::AssertionResult MatchesReferencePicture(const engine::Bitmap& picture, const std::string& name);

// The colour of one pixel, counted from the bottom-left corner as screen points are.
struct Pixel {
    int r;
    int g;
    int b;
};
Pixel PixelAt(const engine::Bitmap& picture, float screenX, float screenY);

}  // namespace brenloch::test
