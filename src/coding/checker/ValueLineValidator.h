#pragma once

#include "src/coding/checker/LineValidator.h"

namespace brenloch {

// The value statement: a constant word, a number, an expression or another value, never a bare name.
class ValueLineValidator : public LineValidator {
public:
    std::string_view Name() const override;
    bool CanHandle(std::string_view statement) const override;

protected:
    FormVerdict Judge(std::string_view trimmed) const override;
    std::string MessageFor(const FormVerdict& verdict) const override;
};

}  // namespace brenloch
