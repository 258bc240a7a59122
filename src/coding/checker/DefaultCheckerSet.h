#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "src/coding/checker/CodeChecker.h"
#include "src/coding/checker/handlers/StatementHandler.h"
#include "src/coding/checker/validators/LineValidator.h"

namespace brenloch {

// The checker set that the stand-alone checker and the tools check programs with: every statement of
// the language, and the language's objects with the statements each one takes.
class DefaultCheckerSet {
public:
    // One validator for each statement, in the order the code checker asks them.
    static std::vector<std::shared_ptr<LineValidator>> LineValidators();
    // One handler for each statement, in the order the block validator routes to them.
    static std::vector<std::shared_ptr<StatementHandler>> StatementHandlers();
    // The keywords the block validator suggests for a word it does not know.
    static std::vector<std::string> Keywords();
    static std::vector<std::string> KnownObjects();
    // Each known object's members, the statement keywords it takes.
    static std::map<std::string, std::vector<std::string>> Members();
    // A code checker with every validator, and for each known object an entry that lists the
    // validators its members name.
    static CodeChecker MakeCodeChecker();
};

}  // namespace brenloch
