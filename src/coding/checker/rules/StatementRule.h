#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "src/coding/checker/rules/FormVerdict.h"
#include "src/coding/checker/rules/IssueMessage.h"

namespace brenloch {

// The form of one statement kind and how one checker words what is wrong with it: each listed issue
// with its own message, any other with the fallback.
struct StatementRule {
    std::function<FormVerdict(std::string_view trimmed)> form;
    IssueMessage fallback;
    std::vector<std::pair<FormIssue, IssueMessage>> messages;

    std::string MessageFor(const FormVerdict& verdict) const;
};

}  // namespace brenloch
