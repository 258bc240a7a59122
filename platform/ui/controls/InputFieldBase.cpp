/*
 * Runs the editing of a text field: it holds the text with a selection anchor and a focus, and
 * turns key presses, typed text, pointer presses and code calls into changes of those three.
 * Positions are code points while the text is stored as UTF-8 bytes, so each cut or insertion
 * converts through Utf8 first. Player edits are built on a copy of the text and land in
 * ApplyPlayerEdit; text set by code goes through Store, which skips the validator and the
 * character limit. Both replace the text before clamping the positions against it, then refresh
 * the label, then raise onValueChanged. Ending the focus raises onEndEdit, and a submit does that
 * before it raises onSubmit.
 */
#include "platform/ui/controls/InputFieldBase.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <tuple>
#include <utility>

#include "platform/core/loop/Time.h"
#include "platform/core/reflect/EnumName.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/Clipboard.h"
#include "platform/input/devices/Keyboard.h"
#include "platform/input/events/InputEvent.h"
#include "platform/text/TMP_TextInfo.h"
#include "platform/text/Utf8.h"
#include "platform/ui/canvas/Graphic.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/RectTransformUtility.h"
#include "platform/ui/controls/TouchScreenKeyboard.h"
#include "platform/ui/events/EventSystem.h"

namespace engine {

inline constexpr EnumName<InputFieldLineType> kLineTypeNames[] = {
    {InputFieldLineType::SingleLine, "SingleLine"},
    {InputFieldLineType::MultiLineSubmit, "MultiLineSubmit"},
    {InputFieldLineType::MultiLineNewline, "MultiLineNewline"}};
// The parameter has no name because its type alone picks the overload; the value passed is not
// looked at. An enumerator added to the enum needs its own entry in the table to have a name here.
constexpr std::span<const EnumName<InputFieldLineType>> EnumNames(InputFieldLineType) {
    return kLineTypeNames;
}
inline constexpr EnumName<InputFieldContentType> kContentTypeNames[] = {
    {InputFieldContentType::Standard, "Standard"},
    {InputFieldContentType::Password, "Password"},
    {InputFieldContentType::Custom, "Custom"}};
constexpr std::span<const EnumName<InputFieldContentType>> EnumNames(InputFieldContentType) {
    return kContentTypeNames;
}
inline constexpr EnumName<TouchScreenKeyboardType> kKeyboardTypeNames[] = {
    {TouchScreenKeyboardType::Default, "Default"}, {TouchScreenKeyboardType::NumberPad, "NumberPad"}};
constexpr std::span<const EnumName<TouchScreenKeyboardType>> EnumNames(TouchScreenKeyboardType) {
    return kKeyboardTypeNames;
}

// The text property is written through SetTextWithoutNotify, so setting it by reflection raises no
// onValueChanged. The other properties use their setters too, which keeps the corrections those
// make, such as a negative character limit becoming 0.
void InputFieldBase::Reflect(TypeBuilder<InputFieldBase>& type) {
    type.Inherits<Selectable>()
        .Property("text", &InputFieldBase::text, &InputFieldBase::SetTextWithoutNotify)
        .Property("lineType", &InputFieldBase::lineType, &InputFieldBase::SetLineType)
        .Property("characterLimit", &InputFieldBase::characterLimit, &InputFieldBase::SetCharacterLimit)
        .Property("contentType", &InputFieldBase::contentType, &InputFieldBase::SetContentType)
        .Property("keyboardType", &InputFieldBase::keyboardType, &InputFieldBase::SetKeyboardType)
        .Property("placeholder", &InputFieldBase::placeholder, &InputFieldBase::SetPlaceholder)
        .Property("caretBlinkRate", &InputFieldBase::caretBlinkRate, &InputFieldBase::SetCaretBlinkRate)
        .Property("caretWidth", &InputFieldBase::caretWidth, &InputFieldBase::SetCaretWidth)
        .Property("caretColor", &InputFieldBase::caretColor, &InputFieldBase::SetCaretColor)
        .Property("customCaretColor", &InputFieldBase::customCaretColor, &InputFieldBase::SetCustomCaretColor)
        .Property("selectionColor", &InputFieldBase::selectionColor, &InputFieldBase::SetSelectionColor)
        .Field("onValueChanged", &InputFieldBase::onValueChanged_)
        .Field("onSubmit", &InputFieldBase::onSubmit_)
        .Field("onEndEdit", &InputFieldBase::onEndEdit_)
        .Field("onSelect", &InputFieldBase::onSelect_)
        .Field("onDeselect", &InputFieldBase::onDeselect_)
        .Method("ActivateInputField", &InputFieldBase::ActivateInputField);
}
ENGINE_REFLECTION(InputFieldBase);

namespace {

// The start of the line that holds `position`, and its end (the line feed or the text's end).
std::pair<int, int> LineAround(const std::u32string& text, int position) {
    // A position just after a line feed belongs to the line that starts there, and a position on a
    // line feed to the line it ends. In "ab\ncd", position 4 gives {3, 5} and position 2 gives {0,
    // 2}.
    const auto at = static_cast<std::size_t>(position);
    // Position 0 is handled apart because at - 1 would wrap round to the largest size, and rfind
    // would then search the whole text.
    const std::size_t before = at == 0 ? std::u32string::npos : text.rfind(U'\n', at - 1);
    const std::size_t after = text.find(U'\n', at);
    return {before == std::u32string::npos ? 0 : static_cast<int>(before) + 1,
            after == std::u32string::npos ? static_cast<int>(text.size()) : static_cast<int>(after)};
}

// `text` without its code points from `from` to `to`, and the byte where they were.
std::pair<std::string, std::size_t> CutOut(const std::string& text, int from, int to) {
    const std::size_t fromByte = Utf8::Offset(text, static_cast<std::size_t>(from));
    // Measured from fromByte on, so this is a byte count and not an offset into the whole text.
    // Cutting 1 to 2 out of "aéb" gives fromByte 1 and 2 bytes, which leaves "ab".
    const std::size_t bytes =
        Utf8::Offset(std::string_view(text).substr(fromByte), static_cast<std::size_t>(to - from));
    std::string rest = text;
    rest.erase(fromByte, bytes);
    return {std::move(rest), fromByte};
}

// Tab is the one control character below 0x20 let through. A line feed is refused here, since
// whether it may go in depends on the line type, which the callers check themselves.
bool IsTypable(char32_t c) {
    return c >= 0x20 || c == U'\t';
}

// Every code point above 0x7F counts as part of a word, so accented letters and other scripts do
// not break one up.
bool IsWordCharacter(char32_t c) {
    return c == U'_' || c > 0x7F || (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') ||
           (c >= U'A' && c <= U'Z');
}

// Where a step by words from `position` lands: forwards past the rest of the word and the gap after it,
// backwards past the gap before and the word before that.
int WordStep(const std::u32string& text, int position, bool forwards) {
    const int size = static_cast<int>(text.size());
    const auto at = [&](int i) { return text[static_cast<std::size_t>(i)]; };
    // In "one two", a step forwards from 0 passes "one" and the space and lands on 4. Line feeds
    // are gap characters too, so a step can cross into another line.
    if (forwards) {
        while (position < size && IsWordCharacter(at(position)))
            ++position;
        while (position < size && !IsWordCharacter(at(position)))
            ++position;
        return position;
    }
    // The backward loops look at the character before the position, so the step ends on the start
    // of a word: in "one two", from 7 it lands on 4, and from 4 on 0.
    while (position > 0 && !IsWordCharacter(at(position - 1)))
        --position;
    while (position > 0 && IsWordCharacter(at(position - 1)))
        --position;
    return position;
}

// The word (or the run of other characters) around `position`: its start and end.
std::pair<int, int> WordAround(const std::u32string& text, int position) {
    const int size = static_cast<int>(text.size());
    if (size == 0)
        return {0, 0};
    const auto at = [&](int i) { return text[static_cast<std::size_t>(i)]; };
    // At the very end of the text there is no character after the position, so the last one is
    // taken instead; a double click past the end still selects the last word.
    const int probe = position < size ? position : size - 1;
    const bool word = IsWordCharacter(at(probe));
    int start = probe;
    int end = probe + 1;
    // Both loops stop at a change of kind or at a line feed, so the run does not spread over a
    // line break even where both sides are gap characters. In "ab, cd", position 2 gives {2, 4},
    // the comma and the space.
    while (start > 0 && IsWordCharacter(at(start - 1)) == word && at(start - 1) != U'\n')
        --start;
    while (end < size && IsWordCharacter(at(end)) == word && at(end) != U'\n')
        ++end;
    return {start, end};
}

// The laid-out line under a height of the text's local space: the first from the top that reaches down
// to it, the last one below them all.
const TMP_LineInfo* LineAt(const TMP_TextInfo& info, float y) {
    // Reads no further than both the stated line count and the entries the vector really has.
    const int count = std::min(info.lineCount, static_cast<int>(info.lineInfo.size()));
    for (int i = 0; i < count; ++i) {
        // Heights grow upwards, so a point above the first line also passes this test and picks
        // the first line.
        if (y >= info.lineInfo[static_cast<std::size_t>(i)].descender)
            return &info.lineInfo[static_cast<std::size_t>(i)];
    }
    return count > 0 ? &info.lineInfo[static_cast<std::size_t>(count - 1)] : nullptr;
}

// The source position of the character boundary on `line` nearest `x`: before the first character whose
// middle lies right of it, or before the line feed that ends the line, else after the line's last.
int PositionOnLine(const TMP_TextInfo& info, const TMP_LineInfo& line, float x) {
    const std::vector<TMP_CharacterInfo>& characters = info.characterInfo;
    const int count = static_cast<int>(characters.size());
    for (int i = line.firstCharacterIndex; i <= line.lastCharacterIndex && i < count; ++i) {
        const TMP_CharacterInfo& character = characters[static_cast<std::size_t>(i)];
        // The middle of the character decides: with an origin of 10 and an advance of 8, an x of
        // 13 lands before it and an x of 14 goes on to the next. Stopping at the line feed keeps a
        // point far to the right on this line rather than at the start of the next.
        if (character.character == U'\n' || x < character.origin.x + character.advance / 2.0f)
            return character.index;
    }
    // Reached when x lies right of each middle on a line without a line feed. The bound covers a
    // line whose last index runs past the characters, and with no characters at all the result is
    // 0.
    const int last = std::min(line.lastCharacterIndex, count - 1);
    return last >= 0 ? characters[static_cast<std::size_t>(last)].index + 1 : 0;
}

}  // namespace

void InputFieldBase::SetText(std::string text) {
    Store(std::move(text), true);
}

void InputFieldBase::SetTextWithoutNotify(std::string text) {
    Store(std::move(text), false);
}

void InputFieldBase::Store(std::string text, bool notify) {
    // Setting the same text again does nothing at all: no event, no label update, and the caret
    // stays where it is.
    if (text == text_)
        return;
    text_ = std::move(text);
    // Clamp measures text_, so the new text has to be in place first. A caret at 8 moves to 3 when
    // the text becomes "abc".
    anchor_ = Clamp(anchor_);
    focus_ = Clamp(focus_);
    ForceLabelUpdate();
    if (notify) {
        // Code sets this text, even when it does so inside a handler of the player's edit.
        const bool outer = std::exchange(editedByInput_, false);
        onValueChanged_.Invoke(text_);
        editedByInput_ = outer;
    }
}

void InputFieldBase::SetCaretPosition(int position) {
    anchor_ = focus_ = Clamp(position);
    RestartCaretBlink();
}

// Does not restart the blink, because the caret sits at the focus and has not moved.
void InputFieldBase::SetSelectionAnchorPosition(int position) {
    anchor_ = Clamp(position);
}

void InputFieldBase::SetSelectionFocusPosition(int position) {
    focus_ = Clamp(position);
    RestartCaretBlink();
}

void InputFieldBase::MoveTextEnd(bool shift) {
    MoveCaret(length(), shift);
}

// Does nothing on a field that is disabled or not interactable, so callers that go on to edit must
// check focused_ afterwards, as OnPointerDown does.
void InputFieldBase::ActivateInputField() {
    if (!IsInteractable() || !isActiveAndEnabled())
        return;
    focused_ = true;
    RestartCaretBlink();
    TouchScreenKeyboard::ShowForFocusedField();
    EventSystem* events = EventSystem::current();
    // Selecting the object can lead to OnSelect, which calls this method again. The focus is
    // already set by then, and an object that is already selected is not selected a second time.
    if (events != nullptr && events->currentSelectedGameObject() != &gameObject())
        events->SetSelectedGameObject(&gameObject());
}

void InputFieldBase::DeactivateInputField() {
    // Makes onEndEdit come once per focus: after a submit or Escape, the later OnDeselect finds
    // the field unfocused and raises just onDeselect. The flag is cleared before the event, so a
    // handler that calls this again returns here.
    if (!focused_)
        return;
    focused_ = false;
    TouchScreenKeyboard::HideForFocusLost();
    onEndEdit_.Invoke(text_);
}

void InputFieldBase::Awake() {
    ForceLabelUpdate();
}

void InputFieldBase::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    // Called directly and not left to the selection, since a field that ended its editing by Enter
    // or Escape may still be the selected object. Any button focuses the field, but the left one
    // alone moves the caret.
    ActivateInputField();
    if (!focused_ || eventData.button != PointerEventData::InputButton::Left)
        return;
    const Keyboard* keyboard = Keyboard::current();
    const bool shift = keyboard != nullptr && keyboard->shiftPressed();
    MoveCaret(PositionAt(eventData.position), shift);
}

void InputFieldBase::OnDrag(PointerEventData& eventData) {
    // Passing true leaves the anchor where the press put it, so the selection stretches from there
    // to the pointer.
    if (focused_ && eventData.button == PointerEventData::InputButton::Left)
        MoveCaret(PositionAt(eventData.position), true);
}

void InputFieldBase::OnPointerClick(PointerEventData& eventData) {
    if (!focused_ || eventData.button != PointerEventData::InputButton::Left || eventData.clickCount != 2)
        return;
    // Uses focus_ and not the click's own point, as the press before the click has already put the
    // focus there.
    const auto [start, end] = WordAround(Utf8::Decode(text_), focus_);
    anchor_ = start;
    focus_ = end;
    RestartCaretBlink();
}

int InputFieldBase::PositionAt(Vector2 screenPoint) const {
    const Graphic* graphic = textGraphic();
    const RectTransform* area = graphic != nullptr ? graphic->rectTransform() : nullptr;
    const TMP_TextInfo* info = area != nullptr ? textLayout() : nullptr;
    Vector2 local;
    // Without a layout or a point in the text's local space the caret's own position is returned,
    // so a press or drag leaves the focus where it was.
    if (info == nullptr ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, screenPoint, local))
        return focus_;
    const TMP_LineInfo* line = LineAt(*info, local.y);
    // The layout is of the displayed text, and its positions fit text_ because a password shows
    // one asterisk for each code point. Clamp covers a layout that holds more than the text does.
    return line != nullptr ? Clamp(PositionOnLine(*info, *line, local.x)) : 0;
}

int InputFieldBase::PageLines() const {
    const Graphic* graphic = textGraphic();
    const RectTransform* area = graphic != nullptr ? graphic->rectTransform() : nullptr;
    const TMP_TextInfo* info = area != nullptr ? textLayout() : nullptr;
    if (info == nullptr || info->lineInfo.empty())
        return 1;
    const TMP_LineInfo& line = info->lineInfo.front();
    const float height = line.ascender - line.descender;
    // Written as a negation so that a height that is not a number is refused as well as zero or
    // less, before it is divided by.
    if (!(height > 0.0f))
        return 1;
    // The first line's height stands for all of them, and a partly shown line is not counted: an
    // area 100 high with lines of 24 gives 4.
    return std::max(1, static_cast<int>(area->rect().height / height));
}

void InputFieldBase::OnSelect(BaseEventData&) {
    ActivateInputField();
    onSelect_.Invoke(text_);
}

void InputFieldBase::OnDeselect(BaseEventData&) {
    DeactivateInputField();
    onDeselect_.Invoke(text_);
}

void InputFieldBase::SetCharacterLimit(int limit) {
    // A negative limit becomes 0, which means no limit. Text already in the field is not
    // shortened; the limit acts when characters are inserted.
    characterLimit_ = std::max(0, limit);
}

void InputFieldBase::SetContentType(InputFieldContentType type) {
    contentType_ = type;
    ForceLabelUpdate();
}

void InputFieldBase::SetKeyboardType(TouchScreenKeyboardType type) {
    keyboardType_ = type;
    // Going through SetContentType also refreshes the label, so a field that was Password shows
    // its real text from here on.
    SetContentType(InputFieldContentType::Custom);
}

void InputFieldBase::Paste(std::string_view text) {
    const bool keepsLineFeeds = lineType_ == InputFieldLineType::MultiLineNewline;
    std::u32string kept;
    for (const char32_t c : Utf8::Decode(text)) {
        // Carriage returns are dropped in each line type, so a pasted "a\r\nb" becomes "a\nb" in a
        // MultiLineNewline field and "ab" in the others.
        if (IsTypable(c) || (c == U'\n' && keepsLineFeeds))
            kept.push_back(c);
    }
    // When nothing is left after the filter, the selection stays as it is and no event is raised.
    if (!kept.empty())
        Insert(kept);
}

void InputFieldBase::ForceLabelUpdate() {
    ShowText(DisplayedText());
    if (Graphic* shown = placeholder_.get())
        shown->SetEnabled(text_.empty());
}

void InputFieldBase::SetPlaceholder(Ref<Graphic> placeholder) {
    placeholder_ = std::move(placeholder);
    ForceLabelUpdate();
}

bool InputFieldBase::caretVisible() const {
    if (!focused_ || anchor_ != focus_)
        return false;
    // Also keeps the division below from dividing by zero.
    if (caretBlinkRate_ <= 0.0f)
        return true;
    const float period = 1.0f / caretBlinkRate_;
    // The remainder since the last restart decides, the first half of each period being visible.
    // At a rate of 0.85 a period lasts about 1.18 seconds, so the caret shows for about 0.59 and
    // hides for as long.
    return std::fmod(Time::unscaledTime() - caretBlinkStart_, period) < period / 2.0f;
}

void InputFieldBase::RestartCaretBlink() {
    caretBlinkStart_ = Time::unscaledTime();
}

std::string InputFieldBase::DisplayedText() const {
    // One asterisk per code point, not per byte, so that pointer positions found in the layout
    // match positions in text_.
    if (contentType_ == InputFieldContentType::Password)
        return std::string(static_cast<std::size_t>(length()), '*');
    return text_;
}

void InputFieldBase::OnUpdateSelected(BaseEventData&) {
    const Keyboard* keyboard = Keyboard::current();
    if (keyboard == nullptr)
        return;
    // The texts typed one after another within the frame go in as one edit, so that a frame of many
    // text events costs what their length does rather than their count times the field's text.
    const std::vector<InputEvent>& typed = keyboard->typedThisFrame();
    for (auto event = typed.begin(); event != typed.end();) {
        // Checked before each step, because the one before may have ended the editing through
        // Enter, Escape or a handler. The rest of the frame's events are then dropped.
        if (!focused_ || !IsInteractable())
            return;
        if (event->type != InputEventType::Text) {
            ProcessTyped(*event++);
            continue;
        }
        std::string text;
        // A key press ends the run, which keeps the order of typing: the texts "a" and "b", then
        // Backspace, then the text "c" insert "ab", erase the "b" and insert "c".
        for (; event != typed.end() && event->type == InputEventType::Text; ++event)
            text += event->text;
        TypeText(text);
    }
}

void InputFieldBase::ProcessTyped(const InputEvent& event) {
    if (event.type == InputEventType::Text)
        return TypeText(event.text);
    const bool ctrl = HasModifier(event.modifiers, KeyModifiers::Ctrl);
    const bool shift = HasModifier(event.modifiers, KeyModifiers::Shift);
    // A shortcut is used up here; other keys held with Ctrl go on to the switch, where Ctrl
    // changes what the arrows, Home, End and Enter do.
    if (ctrl && ProcessShortcut(event.key))
        return;
    switch (event.key) {
        case Key::Backspace:
            Erase(true);
            break;
        case Key::Delete:
            Erase(false);
            break;
        case Key::LeftArrow:
            // May ask for -1 at the start of the text, and the right arrow for one past the end;
            // MoveCaret clamps both. The step counts from the focus, so with anchor 1 and focus 4
            // a plain left arrow drops the selection and lands on 3.
            MoveCaret(ctrl ? WordStep(Utf8::Decode(text_), focus_, false) : focus_ - 1, shift);
            break;
        case Key::RightArrow:
            MoveCaret(ctrl ? WordStep(Utf8::Decode(text_), focus_, true) : focus_ + 1, shift);
            break;
        case Key::UpArrow:
            MoveVertically(-1, shift);
            break;
        case Key::DownArrow:
            MoveVertically(1, shift);
            break;
        case Key::Home:
            MoveCaret(ctrl ? 0 : LineAround(Utf8::Decode(text_), focus_).first, shift);
            break;
        case Key::End:
            MoveCaret(ctrl ? length() : LineAround(Utf8::Decode(text_), focus_).second, shift);
            break;
        case Key::PageUp:
            MoveVertically(-PageLines(), shift);
            break;
        case Key::PageDown:
            MoveVertically(PageLines(), shift);
            break;
        case Key::Enter:
        case Key::NumpadEnter:
            PressEnter(ctrl);
            break;
        case Key::Tab:
            if (lineType_ == InputFieldLineType::MultiLineNewline)
                Insert(U"\t");
            break;
        case Key::Escape:
            // Keeps the text as edited; nothing is rolled back.
            DeactivateInputField();
            break;
        default:
            break;
    }
}

int InputFieldBase::length() const {
    return static_cast<int>(Utf8::Length(text_));
}

int InputFieldBase::Clamp(int position) const {
    return std::clamp(position, 0, length());
}

// One typed event is one edit, as a paste is, so that a long one costs no more than its length: a line
// feed goes in with the rest where Enter inserts one, and elsewhere submits what came before it.
void InputFieldBase::TypeText(std::string_view typed) {
    const bool keepsLineFeeds = lineType_ == InputFieldLineType::MultiLineNewline;
    std::u32string run;
    for (char32_t c : Utf8::Decode(typed)) {
        if (IsTypable(c) || (c == U'\n' && keepsLineFeeds)) {
            // Characters gather here and go in as one edit, with one onValueChanged for the run.
            run.push_back(c);
        } else if (c == U'\n') {
            // What came before the line feed must be in the text before it is submitted. In a
            // SingleLine field "ab\ncd" inserts "ab" and submits; the field has then lost its
            // focus, so "cd" is dropped unless a handler focused it again.
            if (!run.empty())
                Insert(std::exchange(run, {}));
            PressEnter(false);
            if (!focused_)
                return;
        }
    }
    if (!run.empty())
        Insert(run);
}

void InputFieldBase::Insert(std::u32string_view typed) {
    const int from = std::min(anchor_, focus_);
    const int to = std::max(anchor_, focus_);
    // Works on a copy with the selection already removed, so text_ stays whole until it is known
    // that something goes in.
    auto [text, fromByte] = CutOut(text_, from, to);
    // The limit is measured without the selected characters, since they make room. With a limit of
    // 5, typing "abc" over the "el" of "hello" starts from "hlo", takes "a" and "b", and gives
    // "hablo" with the caret at 3.
    const int inserted = InsertAccepted(text, fromByte, from, typed, length() - (to - from));
    // When each character was rejected or the field is full, the selection survives and no event
    // is raised.
    if (inserted == 0 && !typed.empty())
        return;
    ApplyPlayerEdit(std::move(text), from + inserted);
}

int InputFieldBase::InsertAccepted(std::string& text, std::size_t byte, int position,
                                   std::u32string_view typed, int textLength) const {
    int inserted = 0;
    std::string encoded;
    for (char32_t c : typed) {
        if (characterLimit_ > 0 && textLength + inserted >= characterLimit_)
            break;
        // The validator sees the text with the characters accepted so far already in it, and a
        // position that moves along with them, so it can judge each one by its neighbours.
        const char32_t kept = validator_ ? validator_(text, position + inserted, c) : c;
        if (kept == 0)
            continue;
        encoded.clear();
        Utf8::Append(encoded, kept);
        text.insert(byte, encoded);
        // Advances by the bytes of the character that went in, which may differ from those of the
        // typed one when the validator replaced it.
        byte += encoded.size();
        ++inserted;
    }
    return inserted;
}

void InputFieldBase::Erase(bool backwards) {
    int from = std::min(anchor_, focus_);
    int to = std::max(anchor_, focus_);
    if (from == to) {
        from = backwards ? from - 1 : from;
        to = backwards ? to : to + 1;
    }
    // Backspace at the start gives from = -1 and Delete at the end gives to = length() + 1; both
    // leave the text alone and raise nothing.
    if (from < 0 || to > length())
        return;
    ApplyPlayerEdit(CutOut(text_, from, to).first, from);
}

void InputFieldBase::ApplyPlayerEdit(std::string text, int caret) {
    text_ = std::move(text);
    anchor_ = focus_ = Clamp(caret);
    RestartCaretBlink();
    ForceLabelUpdate();
    // Set around the event alone, so isEditedByInput() is true while handlers run. A SetText
    // inside a handler clears it for its own event and puts it back.
    editedByInput_ = true;
    onValueChanged_.Invoke(text_);
    editedByInput_ = false;
}

// Takes positions outside the text, which callers rely on. Without shift the anchor follows and
// the selection is gone.
void InputFieldBase::MoveCaret(int position, bool shift) {
    focus_ = Clamp(position);
    RestartCaretBlink();
    if (!shift)
        anchor_ = focus_;
}

void InputFieldBase::MoveVertically(int lines, bool shift) {
    // With a single line there is nothing above or below, so up goes to the start of the text and
    // down to its end.
    if (!multiLine())
        return MoveCaret(lines < 0 ? 0 : length(), shift);
    const std::u32string text = Utf8::Decode(text_);
    // Lines here are those between line feeds, not the wrapped lines of the layout.
    auto [start, end] = LineAround(text, focus_);
    const int column = focus_ - start;
    for (int step = 0; step < std::abs(lines); ++step) {
        // Running out of lines goes to the start or end of the whole text, even partway through a
        // page.
        if (lines < 0 && start == 0)
            return MoveCaret(0, shift);
        if (lines > 0 && end == static_cast<int>(text.size()))
            return MoveCaret(end, shift);
        // start - 1 is the line feed that ends the line above, and end + 1 the first position of
        // the line below, so LineAround finds the neighbouring line from either.
        std::tie(start, end) = LineAround(text, lines < 0 ? start - 1 : end + 1);
    }
    // A shorter line stops the caret at its end: in "hello\nab\nworld", down from 4 aims at 10 and
    // lands on 8. The column is taken afresh on each call, so the next down starts from column 2
    // and lands on 11.
    MoveCaret(std::min(start + column, end), shift);
}

// Ctrl with a key: true when it is one of the field's shortcuts.
bool InputFieldBase::ProcessShortcut(Key key) {
    switch (key) {
        case Key::A:
            anchor_ = 0;
            focus_ = length();
            RestartCaretBlink();
            return true;
        case Key::C:
            // Counts as handled even when nothing was selected, so the key does not go on to the
            // switch in ProcessTyped.
            CopySelection(false);
            return true;
        case Key::X:
            CopySelection(true);
            return true;
        case Key::V:
            Paste(Clipboard::text());
            return true;
        default:
            return false;
    }
}

void InputFieldBase::CopySelection(bool cut) {
    // Covers cutting as well: in a password field Ctrl-X neither fills the clipboard nor erases
    // the selection.
    if (anchor_ == focus_ || contentType_ == InputFieldContentType::Password)
        return;
    Clipboard::SetText(SelectedText());
    if (cut)
        Erase(true);
}

std::string InputFieldBase::SelectedText() const {
    const int from = std::min(anchor_, focus_);
    const int to = std::max(anchor_, focus_);
    const std::size_t fromByte = Utf8::Offset(text_, static_cast<std::size_t>(from));
    const std::size_t bytes =
        Utf8::Offset(std::string_view(text_).substr(fromByte), static_cast<std::size_t>(to - from));
    // Anchor and focus may stand in either order, so they are sorted first; the length is in
    // bytes, found the same way as in CutOut.
    return text_.substr(fromByte, bytes);
}

void InputFieldBase::PressEnter(bool ctrl) {
    if (lineType_ == InputFieldLineType::MultiLineNewline && !ctrl)
        Insert(U"\n");
    else
        Submit();
}

void InputFieldBase::Submit() {
    // Comes first, so onEndEdit is raised before onSubmit. If an onEndEdit handler changes the
    // text, onSubmit reports the changed text.
    DeactivateInputField();
    onSubmit_.Invoke(text_);
}

}  // namespace engine
