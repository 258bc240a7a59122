#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/coding/checker/validators/LineValidator.h"

namespace brenloch {

// One addressable object of a puzzle and the statements it accepts, matched by validator name
// (case-insensitively). An empty validator entry stands for a destroyed one and matches nothing.
struct ObjectEntry {
    std::string name;
    std::vector<std::shared_ptr<LineValidator>> validators;
};

}  // namespace brenloch
