#pragma once

#include <string>
#include <vector>

#include "src/camera/touch/TouchGestureReader.h"

namespace brenloch::test {

// Writes one short line per gesture event of a reader, positions rounded to whole pixels:
// "press 500,500", "tap 500,500 double", "drag start 550,500 long", "drag 550,500 596,500",
// "drag end 596,500", "pinch start", "pinch", "pinch end", "release". Long-tap progress goes to its
// own list. A line that repeats the one before it (a drag or pinch held over several frames) is kept once.
class GestureLog {
public:
    explicit GestureLog(TouchGestureReader& reader);

    void Add(const std::string& line);

    std::vector<std::string> lines;
    std::vector<float> progress;
    std::vector<engine::Vector3> dragOffsets;
    std::vector<PinchInfo> pinches;
};

}  // namespace brenloch::test
