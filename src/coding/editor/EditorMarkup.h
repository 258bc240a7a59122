#pragma once

#include <string_view>

#include "src/coding/language/CodingLanguage.h"
#include "src/coding/language/JoinedText.h"

// The texts the code editor puts around and into the player's program when it shows it coloured.
namespace brenloch::editor {

// Markup typed by the player is shown as typed: an opening angle bracket goes inside the escape, and
// carriage returns are not shown.
inline constexpr std::string_view EscapeSourceA = "<";
inline constexpr std::string_view EscapeTargetA = "<noparse><</noparse>";
inline constexpr std::string_view EscapeSourceB = "\r";
inline constexpr std::string_view EscapeTargetB = "";
// A word the highlighter may colour: whole, so a keyword behind a digit ("3set") is part of a longer word.
inline constexpr std::string_view EditorWordPattern = R"(\b[A-Za-z_][A-Za-z0-9_]*\b)";
inline constexpr std::string_view KeywordOpenMarkup = "<color=#569CD6>";
inline constexpr std::string_view KeywordCloseMarkup = "</color>";
// After a failed check's message: the separator, the line number, the close (the keyword close).
inline constexpr std::string_view CheckReportSeparator = " <color=#F44747>line ";
inline constexpr std::string_view CheckReportClose = KeywordCloseMarkup;
// Between line numbers, and the line end the editor counts lines by.
inline constexpr std::string_view LineBreak = "\n";
inline constexpr std::string_view EditorFieldMissingMessage = "The code editor has no input field to edit.";

// Put before each block line the block parser logs.
inline constexpr std::string_view BlockLogPrefix = "block line: ";
// A block header: group 1 is the block's number, at most nine digits so that it fits 32 bits.
inline constexpr std::string_view BlockLinePatternStart = R"((?i)^)";
inline constexpr std::string_view BlockLinePatternRest = R"(\s+(\d{1,9})\s+times\s*:$)";
inline constexpr std::string_view BlockLinePattern =
    JoinedText<BlockLinePatternStart, language::BlockKeyword, BlockLinePatternRest>;

// The marker gutter's replacements of the language's keywords and brackets.
inline constexpr std::string_view ExprKeywordOpenMarkup = "<color=#C586C0>";
inline constexpr std::string_view CallKeywordOpenMarkup = "<color=#DCDCAA>";
inline constexpr std::string_view BracketOpenMarkup = "<color=#FFD700>";
inline constexpr std::string_view ExprKeywordMarkup =
    JoinedText<ExprKeywordOpenMarkup, language::ExprKeyword, KeywordCloseMarkup>;
inline constexpr std::string_view CallKeywordMarkup =
    JoinedText<CallKeywordOpenMarkup, language::CallKeyword, KeywordCloseMarkup>;
inline constexpr std::string_view OpenBracketMarkup =
    JoinedText<BracketOpenMarkup, language::OpenBracket, KeywordCloseMarkup>;
inline constexpr std::string_view CloseBracketMarkup =
    JoinedText<BracketOpenMarkup, language::CloseBracket, KeywordCloseMarkup>;

// The markup rewriter drops tags the player typed, then colours the language's call words (both in the
// colour of the expression keyword).
inline constexpr std::string_view MarkupStripPattern = R"(<[^<>]*>)";
inline constexpr std::string_view MarkupWordPatternOpen = R"(\b()";
inline constexpr std::string_view MarkupWordPatternOr = "|";
inline constexpr std::string_view MarkupWordPatternClose = R"()\b)";
inline constexpr std::string_view MarkupWordPattern =
    JoinedText<MarkupWordPatternOpen, language::ExprKeyword, MarkupWordPatternOr, language::CallKeyword,
               MarkupWordPatternClose>;
inline constexpr std::string_view MarkupWordMatch = "$1";
inline constexpr std::string_view MarkupWordReplacement =
    JoinedText<ExprKeywordOpenMarkup, MarkupWordMatch, KeywordCloseMarkup>;

// The block snippet: a command ending in the trigger asks for it; the header without the markers,
// then three body lines indented one step deeper than the last line, the caret behind the last.
inline constexpr std::string_view SnippetTrigger = "{";
inline constexpr std::string_view SnippetMarker = "{";
inline constexpr std::string_view SnippetBreak1 = LineBreak;
inline constexpr std::string_view SnippetFirstSaying = "begin";
inline constexpr std::string_view SnippetStepCount = "1";
inline constexpr std::string_view SnippetBreak2 =
    JoinedText<language::TextKeywordSpaced, SnippetFirstSaying, LineBreak>;
inline constexpr std::string_view SnippetBreak3 =
    JoinedText<language::CountKeyword, language::ArgumentSeparator, SnippetStepCount, LineBreak>;
inline constexpr std::string_view SnippetEnd = language::TextKeywordSpaced;
inline constexpr std::string_view CaretMarker = SnippetEnd;

inline constexpr std::string_view HighlightBarName = "Line Highlight Bar";
// Numbers in the program, shown coloured by the match highlighter.
inline constexpr std::string_view HighlightPattern = R"(\b[0-9]+(?:\.[0-9]+)?\b)";
inline constexpr std::string_view MatchOpen = "<color=#B5CEA8>";
inline constexpr std::string_view MatchClose = CheckReportClose;
// What the digit filter shows in place of a character that is no digit, line break or space.
inline constexpr std::string_view FilterReplacement = "_";

}  // namespace brenloch::editor
