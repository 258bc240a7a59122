#pragma once

#include <string>

namespace brenloch {

// Random (version 4) GUIDs as text: 32 lower-case hexadecimal digits in groups of 8-4-4-4-12.
class GuidText {
public:
    static std::string New();
};

}  // namespace brenloch
