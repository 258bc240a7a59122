#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "src/coding/language/TextRules.h"

namespace brenloch {

// A message as a checker words one form issue: a fixed text, or the issue's detail (the misused word,
// the argument that is no calculation) between two texts.
class IssueMessage {
public:
    // Implicit, so that a plain message text stands for itself in a table of messages.
    IssueMessage(std::string_view text) : before_(text) {}
    IssueMessage(std::string_view beforeDetail, std::string_view afterDetail)
        : before_(beforeDetail), after_(afterDetail) {}

    std::string For(std::string_view detail) const {
        return after_ ? TextRules::Concat({before_, detail, *after_}) : std::string(before_);
    }

private:
    std::string_view before_;
    std::optional<std::string_view> after_;
};

}  // namespace brenloch
