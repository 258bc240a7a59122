#pragma once

#include "src/coding/checker/LineValidator.h"

namespace brenloch {

// The text statement: any argument. It logs every statement it is asked about, as a trace of the check.
class TextLineValidator : public LineValidator {
public:
    std::string_view Name() const override;
    bool CanHandle(std::string_view statement) const override;

protected:
    FormVerdict Judge(std::string_view trimmed) const override;
    std::string MessageFor(const FormVerdict& verdict) const override;
};

}  // namespace brenloch
