#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/coding/checker/ValidationResult.h"
#include "src/coding/checker/rules/CallTarget.h"
#include "src/coding/checker/rules/ObjectEntry.h"
#include "src/coding/checker/validators/LineValidator.h"

namespace brenloch {

// Checks a player's program line by line with its configured line validators, computes arithmetic
// arguments when asked, and rewrites the program in a normalised form. The first failing line ends
// the check. Validators, known objects and object entries are configuration, given as data; an
// empty validator entry counts as none.
class CodeChecker {
public:
    CodeChecker();

    ValidationResult Check(bool evaluate);
    ValidationResult CheckDefault() { return Check(true); }

    std::optional<CallTarget> ParseCall(std::string_view statement) const;
    std::string ProcessArithmetic(std::string_view statement, int lineNumber,
                                  std::optional<ValidationResult>& failure) const;
    static std::string_view TrimOrEmpty(std::string_view text);
    static std::string_view StripObject(std::string_view text);

    const std::vector<std::shared_ptr<LineValidator>>& validators() const { return validators_; }
    void SetValidators(std::vector<std::shared_ptr<LineValidator>> validators) {
        validators_ = std::move(validators);
    }
    const std::vector<std::string>& knownObjects() const { return knownObjects_; }
    void SetKnownObjects(std::vector<std::string> names) { knownObjects_ = std::move(names); }
    const std::vector<ObjectEntry>& objects() const { return objects_; }
    void SetObjects(std::vector<ObjectEntry> objects) { objects_ = std::move(objects); }
    const std::string& code() const { return code_; }
    void SetCode(std::string code) { code_ = std::move(code); }
    const std::string& output() const { return output_; }

private:
    // Appends the checked form of one non-blank line to `checked`, or gives the failure that ends the check.
    std::optional<ValidationResult> CheckLine(std::string_view rawLine, int lineNumber, bool evaluate,
                                              std::string& checked) const;
    std::optional<ValidationResult> CheckCallTarget(const CallTarget& target, std::string_view rawLine,
                                                    int lineNumber) const;
    const LineValidator* ChooseValidator(std::string_view statement) const;

    std::vector<std::shared_ptr<LineValidator>> validators_;
    std::vector<std::string> knownObjects_;
    std::vector<ObjectEntry> objects_;
    std::string code_;
    std::string output_;
};

}  // namespace brenloch
