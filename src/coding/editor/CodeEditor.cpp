/*
 * Treats the input field's text as the one source and derives everything else from it. Refresh
 * rebuilds the coloured overlay and the gutter, and runs at start, on the field's change and
 * submit events, and after the edits made here. No line list is kept: queries split or count the
 * text afresh, and edits build a whole new text and hand it back to the field. Start must have run
 * before anything is coloured, since it creates the highlighter that Refresh requires.
 */
#include "src/coding/editor/CodeEditor.h"

#include <algorithm>

#include "platform/core/app/Debug.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/text/FontAsset.h"
#include "platform/text/TMP_Text.h"
#include "platform/text/Utf8.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/editor/EditorMarkup.h"
#include "src/coding/language/CodingLanguage.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {
namespace {

// The code, its coloured copy and the gutter are set in the fixed-width font, unless the scene named a
// font of its own, so columns line up and the copy covers the code glyph for glyph.
void UseFixedWidthFont(const engine::Ref<engine::TMP_Text>& text) {
    // A font other than the default counts as the scene's own choice and is kept. The null check
    // lets Start pass an overlay or gutter that was not assigned.
    if (text != nullptr && text->font() == engine::FontAsset::Default())
        text->SetFont(engine::FontAsset::Mono());
}

}  // namespace

void CodeEditor::Reflect(engine::TypeBuilder<CodeEditor>& type) {
    type.Field("inputField", &CodeEditor::inputField)
        .Field("overlayText", &CodeEditor::overlayText)
        .Field("lineNumbersText", &CodeEditor::lineNumbersText)
        .Field("keywords", &CodeEditor::keywords);
}
ENGINE_REFLECTION(CodeEditor);

CodeEditor::CodeEditor() : keywords(language::EditorKeywords.begin(), language::EditorKeywords.end()) {}

void CodeEditor::OnEnable() {
    if (inputField != nullptr)
        inputField->ActivateInputField();
}

void CodeEditor::Start() {
    if (inputField == nullptr) {
        engine::Debug::LogError(editor::EditorFieldMissingMessage, this);
        // Leaving here keeps the highlighter null, so later Refresh calls do nothing.
        return;
    }
    for (const auto& text : {inputField->textComponent(), overlayText, lineNumbersText})
        UseFixedWidthFont(text);
    // Created before the listeners and the first Refresh, which returns early without it. The
    // keywords are handed over here once, so a list filled in by the scene has to be complete by
    // now.
    highlighter_ = std::make_unique<SyntaxHighlighter>(keywords);
    changedListener_ =
        inputField->onValueChanged().AddListener(*this, [this](const std::string&) { Refresh(); });
    submitListener_ = inputField->onSubmit().AddListener(*this, [this](const std::string&) { Refresh(); });
    // Shows the text the field already holds, before any event arrives.
    Refresh();
}

void CodeEditor::OnDestroy() {
    if (inputField != nullptr) {
        inputField->onValueChanged().RemoveListener(changedListener_);
        inputField->onSubmit().RemoveListener(submitListener_);
    }
}

void CodeEditor::Refresh() {
    if (inputField == nullptr || highlighter_ == nullptr)
        return;
    // The overlay and the gutter are each optional and are checked separately, so an editor
    // without a gutter still gets its colours.
    const std::string& text = inputField->text();
    if (overlayText != nullptr)
        overlayText->SetText(highlighter_->Highlight(text));
    if (lineNumbersText == nullptr)
        return;
    lineNumbersText->SetText(LineNumbers(text));
}

int CodeEditor::CountLines(const std::string& text) {
    // Counts line feeds plus one: an empty text gives 1, and "a\n" gives 2 because the empty piece
    // after the last line feed is a line too. This agrees with the pieces Lines returns.
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

std::string CodeEditor::LineNumbers(const std::string& text) {
    std::string numbers;
    const int lines = CountLines(text);
    for (int line = 1; line <= lines; ++line)
        numbers += std::to_string(line) + std::string(editor::LineBreak);
    return numbers;
}

int CodeEditor::LineCount() const {
    return inputField != nullptr ? CountLines(inputField->text()) : 1;
}

std::string CodeEditor::GetLine(int index) const {
    return inputField != nullptr ? LineOf(inputField->text(), index) : std::string();
}

std::vector<std::string> CodeEditor::Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::string_view line : TextRules::Split(text, '\n'))
        lines.emplace_back(line);
    return lines;
}

std::string CodeEditor::LineOf(const std::string& text, int index) {
    const std::vector<std::string> lines = Lines(text);
    // The range is checked on the signed index before the cast, as a negative one would turn into
    // a huge unsigned position.
    return index >= 0 && index < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(index)]
                                                                : std::string();
}

int CodeEditor::CurrentLineIndex() const {
    if (inputField == nullptr || inputField->caretPosition() <= 0)
        return 0;
    const std::u32string text = engine::Utf8::Decode(inputField->text());
    const auto end = text.begin() + std::min<std::ptrdiff_t>(inputField->caretPosition(), text.size());
    return static_cast<int>(std::count(text.begin(), end, U'\n'));
}

void CodeEditor::SetLine(int index, const std::string& value) {
    if (inputField == nullptr || index < 0)
        return;
    std::vector<std::string> lines = Lines(inputField->text());
    // Writing "x" at index 2 of the one-line text "a" grows the list to three lines and yields
    // "a\n\nx". A value that itself holds line feeds becomes several lines and shifts those after
    // it.
    if (index >= static_cast<int>(lines.size()))
        lines.resize(static_cast<std::size_t>(index) + 1);
    lines[static_cast<std::size_t>(index)] = value;
    inputField->SetText(TextRules::Join(lines, editor::LineBreak));
    Refresh();
}

void CodeEditor::InsertAtCaret(const std::string& text) {
    if (inputField == nullptr)
        return;
    std::u32string current = engine::Utf8::Decode(inputField->text());
    // Read before the text is replaced, so the new position is computed from the old caret
    // whatever SetText does to it.
    const int caret = inputField->caretPosition();
    const std::u32string inserted = engine::Utf8::Decode(text);
    current.insert(static_cast<std::size_t>(caret), inserted);
    inputField->SetText(engine::Utf8::Encode(current));
    // Set after the text, because the position refers to the longer one: "xyz" put into "ab" at
    // caret 1 gives "axyzb" with the caret at 4. AutoIndent also relies on this order to tell text
    // written by code from a typed line break.
    inputField->SetCaretPosition(caret + static_cast<int>(inserted.size()));
    Refresh();
}

}  // namespace brenloch
