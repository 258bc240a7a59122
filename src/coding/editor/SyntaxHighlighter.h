#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/regex/Regex.h"

namespace brenloch {

// Turns a program into rich text: markup the player typed is escaped, then every whole word (a letter
// or "_" followed by letters, digits and "_", not inside a longer word such as "3set") that is one of
// the keywords, exactly and in its case, is wrapped in the keyword colour.
class SyntaxHighlighter {
public:
    explicit SyntaxHighlighter(const std::vector<std::string>& keywords);

    std::string Highlight(std::string_view text) const;

private:
    std::set<std::string, std::less<>> keywords_;
    engine::Regex wordPattern_;
};

}  // namespace brenloch
