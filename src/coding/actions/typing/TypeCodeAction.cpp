/*
 * Types code into an input field character by character, adding the separators and line breaks
 * that the surrounding code calls for. OnEnter sets the insert point, builds a pattern from the
 * keywords and lets PrepareLine choose what goes before the new text. OnUpdate then spends each
 * due update on either one character or a member separator after a keyword. Positions count
 * decoded characters, not UTF-8 bytes.
 */
#include "src/coding/actions/typing/TypeCodeAction.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/regex/Regex.h"
#include "platform/text/Utf8.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/language/CodingLanguage.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {
namespace {

namespace lang = language;

// The text form of an array value; none for an absent object and for the kinds with no single word.
std::optional<std::string> TextFormOf(const engine::FsmValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* number = std::get_if<int>(&value))
        return std::to_string(*number);
    if (const auto* flag = std::get_if<bool>(&value))
        return std::string(*flag ? lang::ConstantWordA : lang::ConstantWordB);
    if (const auto* object = std::get_if<engine::Ref<engine::GameObject>>(&value))
        return *object != nullptr ? std::optional<std::string>((*object)->name()) : std::nullopt;
    return std::nullopt;
}

// Every ASCII character but letters, digits and the underscore gets a backslash, which PCRE2 reads as
// that character itself.
std::string EscapeForPattern(std::string_view word) {
    std::string escaped;
    for (const char c : word) {
        // Plain char may be negative, which isalnum doesn't accept. Bytes from 0x80 up pass
        // unescaped, so UTF-8 sequences stay whole: "a+é" becomes "a\+é".
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80 && !std::isalnum(byte) && c != '_')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// Punctuation doesn't end a word, so a member access written without spaces counts as one word.
bool EndsWord(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n';
}

}  // namespace

void TypeCodeAction::Reflect(engine::TypeBuilder<TypeCodeAction>& type) {
    type.Inherits<TypingAction>().Field("keywords", &TypeCodeAction::keywords);
}
ENGINE_REFLECTION(TypeCodeAction);

// Defined here, where engine::Regex is a complete type, as destroying a unique_ptr to it requires.
TypeCodeAction::TypeCodeAction() = default;
TypeCodeAction::~TypeCodeAction() = default;

void TypeCodeAction::Reset() {
    TypingAction::Reset();
    keywords = engine::FsmArray::None();
}

void TypeCodeAction::OnEnter() {
    if (!FindField())
        return;
    FocusField();
    StartTyping(field()->caretPosition());
    separatorInserted_ = false;
    // The order matters: PrepareLine reads the insert point set by StartTyping and asks IsKeyword,
    // which needs the pattern.
    BuildKeywordPattern();
    PrepareLine();
}

void TypeCodeAction::OnUpdate() {
    if (!hasField())
        return;
    const std::u32string typed = Typed();
    if (index() >= static_cast<int>(typed.size()) || !CharacterDue())
        return;
    // The separator takes a due update of its own. The flag then makes the next one type a
    // character, even if the word before it still matches, and typing clears the flag for later
    // keywords.
    if (!separatorInserted_ && IsKeyword(WordBeforeInsertPoint().text)) {
        InsertAtCursor(lang::MemberSeparator);
        separatorInserted_ = true;
        RestartTimer();
        field()->SetCaretPosition(insertAt());
        return;
    }
    TypeNextCharacter(typed);
    separatorInserted_ = false;
    field()->SetCaretPosition(insertAt());
    // Finishing happens in the same call as the last character, so a keyword which that character
    // completes gets no separator here.
    if (index() < static_cast<int>(typed.size()))
        return;
    // Only the typed text is lower-cased, so the constant has to be lower case to match.
    if (TextRules::ToLower(text.Value()) == kIndentAfterText) {
        AppendText(kIndentedBreakText);
        field()->SetCaretPosition(field()->caretPosition() + kIndentedBreakLength);
    }
    FinishTyping();
}

// Joins the trimmed, escaped keywords into one case-insensitive pattern. Without a usable keyword
// the pattern of an earlier run stays, or null if there was none.
void TypeCodeAction::BuildKeywordPattern() {
    std::string words;
    for (const engine::FsmValue& value : keywords.Values()) {
        const std::optional<std::string> form = TextFormOf(value);
        // word is only a view, so form must live as long as word is used.
        const std::string_view word = form ? TextRules::Trim(*form) : std::string_view();
        if (word.empty())
            continue;
        if (!words.empty())
            words += kKeywordPatternJoiner;
        words += EscapeForPattern(word);
    }
    if (words.empty())
        return;
    try {
        // A bad pattern throws before the assignment, which leaves the old one in place.
        keywordPattern_ = std::make_unique<engine::Regex>(
            TextRules::Concat({"(?i)", kKeywordPatternPrefix, words, kKeywordPatternSuffix}));
    } catch (const std::exception& error) {
        LogWarning(TextRules::Concat({"keywords give no pattern, the previous one is kept: ", error.what()}));
    }
}

TypeCodeAction::Word TypeCodeAction::WordBeforeInsertPoint() const {
    const std::u32string all = engine::Utf8::Decode(field()->text());
    // The text may be shorter than the insert point, hence the limit. For "x = foo" and insert
    // point 7, start stops at 4 and the result is "foo" with 4; directly after a space the word is
    // empty.
    const int end = std::min(insertAt(), static_cast<int>(all.size()));
    if (end <= 0)
        return {};
    int start = end;
    while (start > 0 && !EndsWord(all[static_cast<std::size_t>(start - 1)]))
        --start;
    return {engine::Utf8::Encode(
                all.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start))),
            start};
}

bool TypeCodeAction::IsKeyword(const std::string& word) const {
    return keywordPattern_ != nullptr && keywordPattern_->IsMatch(word);
}

bool TypeCodeAction::AnyLineOpensBlock() const {
    // Static, so the pattern is compiled once, on the first call.
    static const engine::Regex opensBlock(kOpenBlockPattern);
    for (const std::string_view line : TextRules::Split(field()->text(), '\n')) {
        if (!line.empty() && opensBlock.IsMatch(TextRules::Trim(line)))
            return true;
    }
    return false;
}

// A constant word, or any text after MemberE, continues the line behind a word separator. After
// another non-keyword word a new line starts, indented if any line of the field opens a block.
// After a keyword or an empty word nothing is added.
void TypeCodeAction::PrepareLine() {
    const Word word = WordBeforeInsertPoint();
    // Searching from the end leaves just the last member of a chain; without a separator the whole
    // word is compared.
    const std::size_t dot = word.text.rfind(lang::MemberSeparator);
    const std::string_view last =
        dot == std::string::npos ? std::string_view(word.text)
                                 : std::string_view(word.text).substr(dot + lang::MemberSeparator.size());
    const std::string typed = TextRules::ToLower(text.Value());
    if (typed == lang::ConstantWordA || typed == lang::ConstantWordB ||
        TextRules::ToLower(last) == lang::MemberE)
        AppendText(kWordSeparator);
    else if (!word.text.empty() && !IsKeyword(word.text))
        AppendText(AnyLineOpensBlock() ? kIndentedBreakText : kLineBreakText);
    field()->SetCaretPosition(static_cast<int>(engine::Utf8::Length(field()->text())));
    field()->SetSelectionAnchorPosition(field()->selectionAnchorPosition() + 1);
    field()->SetSelectionFocusPosition(field()->selectionFocusPosition() + 1);
    // Typing goes on from the caret as it stands now, not from its position on entry.
    SetInsertAt(field()->caretPosition());
}

}  // namespace brenloch
