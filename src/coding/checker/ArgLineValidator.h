#pragma once

#include "src/coding/checker/LineValidator.h"

namespace brenloch {

// The argument statement, in either of its two forms: one argument that is not a constant word.
class ArgLineValidator : public LineValidator {
public:
    std::string_view Name() const override;
    bool CanHandle(std::string_view statement) const override;

protected:
    FormVerdict Judge(std::string_view trimmed) const override;
    std::string MessageFor(const FormVerdict& verdict) const override;
};

}  // namespace brenloch
