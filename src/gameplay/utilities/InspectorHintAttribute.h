#pragma once

#include <string>
#include <utility>

namespace brenloch {

// A hint that editor tools show beside a field: a text and a number (0 when none is given). The game
// itself never reads it.
struct InspectorHintAttribute {
    explicit InspectorHintAttribute(std::string hintText, int hintNumber = 0)
        : text(std::move(hintText)), number(hintNumber) {}

    std::string text;
    int number = 0;
};

}  // namespace brenloch
