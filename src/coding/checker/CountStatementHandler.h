#pragma once

#include "src/coding/checker/StatementHandler.h"

namespace brenloch {

// The block validator's count statement: a whole-number argument.
class CountStatementHandler : public StatementHandler {
public:
    std::string_view Keyword() const override;

protected:
    FormVerdict Judge(std::string_view trimmed) const override;
    std::string MessageFor(const FormVerdict& verdict) const override;
};

}  // namespace brenloch
