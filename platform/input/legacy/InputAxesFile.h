#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/legacy/InputAxis.h"

namespace engine {

// The axes file of the older input manager, a JSON object with a list of axes:
//
//     {"axes": [
//         {"name": "Mouse X", "kind": "mouseX", "sensitivity": 0.1},
//         {"name": "Vertical", "kind": "keyPair", "positive": ["w", "upArrow"], "negative": "s",
//          "sensitivity": 3, "gravity": 3, "deadZone": 0.001, "snap": true}]}
//
// "kind" is keyPair, mouseX, mouseY or wheel; a key pair names its "positive" and "negative" keys by the
// keyboard's control names (one name or a list). "sensitivity" (default 1), "gravity" and "deadZone"
// (default 0) are numbers of 0 or more, "snap" (default false) a boolean. InputAxis says what they do.
class InputAxesFile {
public:
    // The axes file inside the content folder.
    static constexpr const char* kContentPath = "input/InputAxes.json";

    // The usable axes of the text. An entry that cannot be used (not an object, no name or a name used
    // before, an unknown kind, a missing or unknown key, a bad number) is logged as an error naming
    // `source` and the axis, and left out; a text that is not such an object is logged and gives none.
    static std::vector<InputAxis> Parse(std::string_view text, const std::string& source);
    // The axes of a file; a file that cannot be read (missing, not a regular file, above the small input
    // file limit) is logged and gives none.
    static std::vector<InputAxis> Load(const std::filesystem::path& file);
};

}  // namespace engine
