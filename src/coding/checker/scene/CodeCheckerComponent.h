#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"
#include "src/coding/checker/CodeChecker.h"

namespace brenloch {

class LineValidator;

// The code checker as a puzzle scene places it (scene name "CodeChecker"): its validators (data
// assets), known objects and object entries are fields; checking is the plain CodeChecker's.
class CodeCheckerComponent : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(CodeCheckerComponent);

    std::vector<std::shared_ptr<LineValidator>> validators;
    std::vector<std::string> knownObjects;
    std::vector<ObjectEntry> objects;
    std::string code;
    std::string output;

    CodeCheckerComponent();

    // Checks `code` with the current configuration; a success also stores the rewritten program.
    ValidationResult Check(bool evaluate);
};

}  // namespace brenloch
