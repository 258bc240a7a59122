#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brenloch {

// A numbered block of the program: the number from its header line and its trimmed body lines.
struct CodeLine {
    std::int32_t number = 0;
    std::vector<std::string> lines;
};

}  // namespace brenloch
