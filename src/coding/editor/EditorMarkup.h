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

}  // namespace brenloch::editor
