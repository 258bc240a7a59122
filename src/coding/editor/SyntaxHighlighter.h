#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace brenloch {

// Turns a program into rich text: markup the player typed is escaped, then every word (a letter or
// "_" followed by letters, digits and "_") that is one of the keywords, exactly and in its case, is
// wrapped in the keyword colour.
class SyntaxHighlighter {
public:
    explicit SyntaxHighlighter(const std::vector<std::string>& keywords);

    std::string Highlight(std::string_view text) const;

private:
    std::set<std::string, std::less<>> keywords_;
};

}  // namespace brenloch
