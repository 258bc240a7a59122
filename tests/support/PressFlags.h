#pragma once

#include <string>

namespace brenloch::test {

// A button's state in one frame as three letters: H held, D went down, U went up, "-" where not.
inline std::string PressFlags(bool held, bool down, bool up) {
    return std::string(held ? "H" : "-") + (down ? "D" : "-") + (up ? "U" : "-");
}

}  // namespace brenloch::test
