#pragma once

#include <string_view>

// The texts the code editor puts around and into the player's program when it shows it coloured.
namespace brenloch::editor {

// Markup typed by the player is shown as typed: an opening angle bracket goes inside the escape, and
// carriage returns are not shown.
inline constexpr std::string_view EscapeSourceA = "<";
inline constexpr std::string_view EscapeTargetA = "<noparse><</noparse>";
inline constexpr std::string_view EscapeSourceB = "\r";
inline constexpr std::string_view EscapeTargetB = "";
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
inline constexpr std::string_view BlockLinePattern = R"((?i)^repeat\s+(\d{1,9})\s+times\s*:$)";

// The marker gutter's replacements of the language's keywords and brackets.
inline constexpr std::string_view ExprKeywordMarkup = "<color=#C586C0>compute</color>";
inline constexpr std::string_view CallKeywordMarkup = "<color=#DCDCAA>jump</color>";
inline constexpr std::string_view OpenBracketMarkup = "<color=#FFD700>(</color>";
inline constexpr std::string_view CloseBracketMarkup = "<color=#FFD700>)</color>";

// The markup rewriter drops tags the player typed, then colours the language's call words.
inline constexpr std::string_view MarkupStripPattern = R"(<[^<>]*>)";
inline constexpr std::string_view MarkupWordPattern = R"(\b(compute|jump)\b)";
inline constexpr std::string_view MarkupWordReplacement = "<color=#C586C0>$1</color>";

// The block snippet: a command ending in the trigger asks for it; the header without the markers,
// then three body lines indented one step deeper than the last line, the caret behind the last.
inline constexpr std::string_view SnippetTrigger = "{";
inline constexpr std::string_view SnippetMarker = "{";
inline constexpr std::string_view SnippetBreak1 = "\n";
inline constexpr std::string_view SnippetBreak2 = "say begin\n";
inline constexpr std::string_view SnippetBreak3 = "step 1\n";
inline constexpr std::string_view SnippetEnd = "say ";
inline constexpr std::string_view CaretMarker = SnippetEnd;

inline constexpr std::string_view HighlightBarName = "Line Highlight Bar";
// Numbers in the program, shown coloured by the match highlighter.
inline constexpr std::string_view HighlightPattern = R"(\b[0-9]+(?:\.[0-9]+)?\b)";
inline constexpr std::string_view MatchOpen = "<color=#B5CEA8>";
inline constexpr std::string_view MatchClose = CheckReportClose;
// What the digit filter shows in place of a character that is no digit, line break or space.
inline constexpr std::string_view FilterReplacement = "_";

}  // namespace brenloch::editor
