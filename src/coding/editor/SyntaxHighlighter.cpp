/*
 * Builds the coloured text in one pass: Highlight escapes the player's markup, finds the words
 * with wordPattern_ and copies the text piece by piece, wrapping those words that are in
 * keywords_.
 */
#include "src/coding/editor/SyntaxHighlighter.h"

#include "src/coding/editor/EditorMarkup.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

SyntaxHighlighter::SyntaxHighlighter(const std::vector<std::string>& keywords)
    : keywords_(keywords.begin(), keywords.end()), wordPattern_(editor::EditorWordPattern) {}

std::string SyntaxHighlighter::Highlight(std::string_view text) const {
    std::string escaped =
        TextRules::ReplaceAll(std::string(text), editor::EscapeSourceA, editor::EscapeTargetA);
    escaped = TextRules::ReplaceAll(std::move(escaped), editor::EscapeSourceB, editor::EscapeTargetB);
    // The spans are offsets into the escaped text, so escaped must not change while shown is in
    // use.
    const std::string_view shown = escaped;
    std::string built;
    std::size_t copied = 0;
    for (const engine::Regex::Span& span : wordPattern_.MatchSpans(shown)) {
        built.append(shown.substr(copied, span.begin - copied));
        const std::string_view word = shown.substr(span.begin, span.end - span.begin);
        if (keywords_.contains(word)) {
            built.append(editor::KeywordOpenMarkup).append(word).append(editor::KeywordCloseMarkup);
        } else {
            built.append(word);
        }
        // Marks how far the input has been copied, so the next round starts with the gap after
        // this word.
        copied = span.end;
    }
    built.append(shown.substr(copied));
    return built;
}

}  // namespace brenloch
