#include "src/coding/editor/SyntaxHighlighter.h"

#include "src/coding/editor/EditorMarkup.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {
namespace {

bool StartsWord(char c) {
    return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool ContinuesWord(char c) {
    return StartsWord(c) || (c >= '0' && c <= '9');
}

}  // namespace

SyntaxHighlighter::SyntaxHighlighter(const std::vector<std::string>& keywords)
    : keywords_(keywords.begin(), keywords.end()) {}

std::string SyntaxHighlighter::Highlight(std::string_view text) const {
    std::string escaped =
        TextRules::ReplaceAll(std::string(text), editor::EscapeSourceA, editor::EscapeTargetA);
    escaped = TextRules::ReplaceAll(std::move(escaped), editor::EscapeSourceB, editor::EscapeTargetB);
    std::string built;
    for (std::size_t at = 0; at < escaped.size();) {
        if (!StartsWord(escaped[at])) {
            built += escaped[at++];
            continue;
        }
        std::size_t end = at + 1;
        while (end < escaped.size() && ContinuesWord(escaped[end]))
            ++end;
        const std::string_view word = std::string_view(escaped).substr(at, end - at);
        if (keywords_.contains(word))
            built.append(editor::KeywordOpenMarkup).append(word).append(editor::KeywordCloseMarkup);
        else
            built.append(word);
        at = end;
    }
    return built;
}

}  // namespace brenloch
