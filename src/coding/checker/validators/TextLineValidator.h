#pragma once

#include "src/coding/checker/validators/LineValidator.h"

namespace brenloch {

// The text statement: any argument. It logs every statement it is asked about, as a trace of the check.
class TextLineValidator : public LineValidator {
public:
    TextLineValidator();

    bool WritesWhenAsked() const override { return true; }

protected:
    FormVerdict Judge(std::string_view trimmed) const override;
};

}  // namespace brenloch
