#pragma once

#include <string>
#include <utility>

namespace brenloch {

// A hint shown beside a field by editor tools: a text and an optional number.
struct InspectorHintAttribute {
    explicit InspectorHintAttribute(std::string hintText, int hintNumber = 0)
        : text(std::move(hintText)), number(hintNumber) {}

    std::string text;
    int number = 0;
};

}  // namespace brenloch
