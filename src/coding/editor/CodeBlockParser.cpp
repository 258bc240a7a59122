/*
 * Walks the field's text once, line by line, and collects each header's number together with the
 * trimmed body lines under it. The state between lines is just whether a block is open and how far
 * its header was indented, both local to the parse. Nothing is cached, so each call, including the
 * one made for logging, reads the text as it stands at that moment.
 */
#include "src/coding/editor/CodeBlockParser.h"

#include <algorithm>
#include <charconv>

#include "platform/core/app/Debug.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/regex/Regex.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/editor/CodeEditor.h"
#include "src/coding/editor/EditorMarkup.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {
namespace {

const engine::Regex& BlockLine() {
    static const engine::Regex pattern(editor::BlockLinePattern);
    return pattern;
}

std::int32_t ParseNumber(const std::string& digits) {
    std::int32_t number = 0;
    // With at most nine digits from the header pattern the largest value is 999999999, which fits
    // 32 bits. If nothing parses, from_chars leaves the number at 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

// Whether the raw line is longer than `width` code points and starts with that many white spaces.
bool IndentedBy(std::string_view raw, std::size_t width) {
    const std::u32string points = TextRules::ToCodePoints(raw);
    // The size test comes first because it keeps the iterator range inside the line. A width of 0
    // accepts a line with no indentation at all.
    return width < points.size() &&
           std::all_of(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(width),
                       TextRules::IsWhiteSpace);
}

}  // namespace

void CodeBlockParser::Reflect(engine::TypeBuilder<CodeBlockParser>& type) {
    type.Field("editor", &CodeBlockParser::editor).Method("LogBlocks", &CodeBlockParser::LogBlocks);
}
ENGINE_REFLECTION(CodeBlockParser);

void CodeBlockParser::Start() {
    if (editor == nullptr)
        editor = GetComponent<CodeEditor>();
}

std::vector<CodeLine> CodeBlockParser::ParseBlocks() const {
    std::vector<CodeLine> blocks;
    if (editor == nullptr || editor->inputField == nullptr)
        return blocks;
    // A copy, so the views cut from it stay valid through the loop.
    const std::string text = editor->inputField->text();
    bool inBlock = false;
    std::size_t width = 0;
    for (std::string_view raw : TextRules::Split(text, '\n')) {
        const std::string_view trimmed = TextRules::Trim(raw);
        if (trimmed.empty())
            continue;
        // The header test precedes the indentation test, so a header indented under another one
        // opens its own block instead of becoming a body line.
        if (const std::optional<std::string> number = BlockLine().Capture(trimmed, 1)) {
            blocks.push_back({ParseNumber(*number), {}});
            inBlock = true;
            // The trimmed view points into the raw line, so the pointer difference is the leading
            // white space in bytes. It is then counted in code points, the unit IndentedBy
            // compares in: after a header with two leading spaces, a line with one ends the block.
            width = TextRules::CodePointCount(
                raw.substr(0, static_cast<std::size_t>(trimmed.data() - raw.data())));
        } else if (inBlock && IndentedBy(raw, width)) {
            blocks.back().lines.emplace_back(trimmed);
        } else {
            inBlock = false;
        }
    }
    return blocks;
}

void CodeBlockParser::LogBlocks() {
    for (const CodeLine& block : ParseBlocks())
        for (const std::string& line : block.lines)
            engine::Debug::Log(TextRules::Concat({editor::BlockLogPrefix, line}));
}

}  // namespace brenloch
