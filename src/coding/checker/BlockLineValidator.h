#pragma once

#include "src/coding/checker/LineValidator.h"

namespace brenloch {

// A counted block header: its count must be a whole number of at least one.
class BlockLineValidator : public LineValidator {
public:
    std::string_view Name() const override;
    bool CanHandle(std::string_view statement) const override;

protected:
    FormVerdict Judge(std::string_view trimmed) const override;
    std::string MessageFor(const FormVerdict& verdict) const override;
};

}  // namespace brenloch
