#pragma once

#include "src/coding/checker/LineValidator.h"

namespace brenloch {

// The expression statement: its argument must have the shape of an arithmetic expression.
class ExprLineValidator : public LineValidator {
public:
    std::string_view Name() const override;
    bool CanHandle(std::string_view statement) const override;

protected:
    FormVerdict Judge(std::string_view trimmed) const override;
    std::string MessageFor(const FormVerdict& verdict) const override;
};

}  // namespace brenloch
