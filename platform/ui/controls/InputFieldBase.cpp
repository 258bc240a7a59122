#include "platform/ui/controls/InputFieldBase.h"

#include <algorithm>
#include <span>
#include <utility>

#include "platform/core/reflect/EnumName.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/devices/Keyboard.h"
#include "platform/input/events/InputEvent.h"
#include "platform/text/Utf8.h"
#include "platform/ui/controls/TouchScreenKeyboard.h"
#include "platform/ui/events/EventSystem.h"

namespace engine {

inline constexpr EnumName<InputFieldLineType> kLineTypeNames[] = {
    {InputFieldLineType::SingleLine, "SingleLine"},
    {InputFieldLineType::MultiLineSubmit, "MultiLineSubmit"},
    {InputFieldLineType::MultiLineNewline, "MultiLineNewline"}};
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

void InputFieldBase::Reflect(TypeBuilder<InputFieldBase>& type) {
    type.Inherits<Selectable>()
        .Property("text", &InputFieldBase::text, &InputFieldBase::SetTextWithoutNotify)
        .Property("lineType", &InputFieldBase::lineType, &InputFieldBase::SetLineType)
        .Property("characterLimit", &InputFieldBase::characterLimit, &InputFieldBase::SetCharacterLimit)
        .Property("contentType", &InputFieldBase::contentType, &InputFieldBase::SetContentType)
        .Property("keyboardType", &InputFieldBase::keyboardType, &InputFieldBase::SetKeyboardType)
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
    const auto at = static_cast<std::size_t>(position);
    const std::size_t before = at == 0 ? std::u32string::npos : text.rfind(U'\n', at - 1);
    const std::size_t after = text.find(U'\n', at);
    return {before == std::u32string::npos ? 0 : static_cast<int>(before) + 1,
            after == std::u32string::npos ? static_cast<int>(text.size()) : static_cast<int>(after)};
}

bool IsTypable(char32_t c) {
    return c >= 0x20 || c == U'\t';
}

}  // namespace

void InputFieldBase::SetText(std::string text) {
    Store(std::move(text), true);
}

void InputFieldBase::SetTextWithoutNotify(std::string text) {
    Store(std::move(text), false);
}

void InputFieldBase::Store(std::string text, bool notify) {
    if (text == text_)
        return;
    text_ = std::move(text);
    anchor_ = Clamp(anchor_);
    focus_ = Clamp(focus_);
    ShowText(DisplayedText());
    if (notify) {
        // Code sets this text, even when it does so inside a handler of the player's edit.
        const bool outer = std::exchange(editedByInput_, false);
        onValueChanged_.Invoke(text_);
        editedByInput_ = outer;
    }
}

void InputFieldBase::SetCaretPosition(int position) {
    anchor_ = focus_ = Clamp(position);
}

void InputFieldBase::SetSelectionAnchorPosition(int position) {
    anchor_ = Clamp(position);
}

void InputFieldBase::SetSelectionFocusPosition(int position) {
    focus_ = Clamp(position);
}

void InputFieldBase::MoveTextEnd(bool shift) {
    MoveCaret(length(), shift);
}

void InputFieldBase::ActivateInputField() {
    if (!IsInteractable() || !isActiveAndEnabled())
        return;
    focused_ = true;
    TouchScreenKeyboard::ShowForFocusedField();
    EventSystem* events = EventSystem::current();
    if (events != nullptr && events->currentSelectedGameObject() != &gameObject())
        events->SetSelectedGameObject(&gameObject());
}

void InputFieldBase::DeactivateInputField() {
    if (!focused_)
        return;
    focused_ = false;
    TouchScreenKeyboard::HideForFocusLost();
    onEndEdit_.Invoke(text_);
}

void InputFieldBase::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    ActivateInputField();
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
    characterLimit_ = std::max(0, limit);
}

void InputFieldBase::SetContentType(InputFieldContentType type) {
    contentType_ = type;
    ForceLabelUpdate();
}

void InputFieldBase::SetKeyboardType(TouchScreenKeyboardType type) {
    keyboardType_ = type;
    SetContentType(InputFieldContentType::Custom);
}

void InputFieldBase::Paste(std::string_view text) {
    Insert(Utf8::Decode(text));
}

std::string InputFieldBase::DisplayedText() const {
    if (contentType_ == InputFieldContentType::Password)
        return std::string(static_cast<std::size_t>(length()), '*');
    return text_;
}

void InputFieldBase::OnUpdateSelected(BaseEventData&) {
    const Keyboard* keyboard = Keyboard::current();
    if (keyboard == nullptr)
        return;
    for (const InputEvent& event : keyboard->typedThisFrame()) {
        if (!focused_ || !IsInteractable())
            return;
        ProcessTyped(event, keyboard->ctrlPressed(), keyboard->shiftPressed());
    }
}

void InputFieldBase::ProcessTyped(const InputEvent& event, bool ctrl, bool shift) {
    if (event.type == InputEventType::Text) {
        for (char32_t c : Utf8::Decode(event.text)) {
            if (c == U'\n')
                PressEnter(false);
            else if (IsTypable(c))
                Insert(std::u32string_view(&c, 1));
        }
        return;
    }
    switch (event.key) {
        case Key::Backspace:
            Erase(true);
            break;
        case Key::Delete:
            Erase(false);
            break;
        case Key::LeftArrow:
            MoveCaret(focus_ - 1, shift);
            break;
        case Key::RightArrow:
            MoveCaret(focus_ + 1, shift);
            break;
        case Key::UpArrow:
            MoveVertically(-1, shift);
            break;
        case Key::DownArrow:
            MoveVertically(1, shift);
            break;
        case Key::Home:
            MoveCaret(LineAround(Utf8::Decode(text_), focus_).first, shift);
            break;
        case Key::End:
            MoveCaret(LineAround(Utf8::Decode(text_), focus_).second, shift);
            break;
        case Key::Enter:
        case Key::NumpadEnter:
            PressEnter(ctrl);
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

void InputFieldBase::Insert(std::u32string_view typed) {
    const std::u32string inserted = Accepted(typed);
    if (inserted.empty() && !typed.empty())
        return;
    std::u32string text = Utf8::Decode(text_);
    const int from = std::min(anchor_, focus_);
    const int to = std::max(anchor_, focus_);
    text.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from), inserted);
    ApplyPlayerEdit(std::move(text), from + static_cast<int>(inserted.size()));
}

std::u32string InputFieldBase::Accepted(std::u32string_view typed) const {
    std::u32string text = Utf8::Decode(text_);
    const int from = std::min(anchor_, focus_);
    text.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(std::max(anchor_, focus_) - from));
    std::u32string accepted;
    for (char32_t c : typed) {
        if (characterLimit_ > 0 && static_cast<int>(text.size()) >= characterLimit_)
            break;
        const int position = from + static_cast<int>(accepted.size());
        const char32_t kept = validator_ ? validator_(Utf8::Encode(text), position, c) : c;
        if (kept == 0)
            continue;
        text.insert(static_cast<std::size_t>(position), 1, kept);
        accepted.push_back(kept);
    }
    return accepted;
}

void InputFieldBase::Erase(bool backwards) {
    int from = std::min(anchor_, focus_);
    int to = std::max(anchor_, focus_);
    if (from == to) {
        from = backwards ? from - 1 : from;
        to = backwards ? to : to + 1;
    }
    if (from < 0 || to > length())
        return;
    std::u32string text = Utf8::Decode(text_);
    text.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    ApplyPlayerEdit(std::move(text), from);
}

void InputFieldBase::ApplyPlayerEdit(std::u32string text, int caret) {
    text_ = Utf8::Encode(text);
    anchor_ = focus_ = Clamp(caret);
    ShowText(DisplayedText());
    editedByInput_ = true;
    onValueChanged_.Invoke(text_);
    editedByInput_ = false;
}

void InputFieldBase::MoveCaret(int position, bool shift) {
    focus_ = Clamp(position);
    if (!shift)
        anchor_ = focus_;
}

void InputFieldBase::MoveVertically(int lines, bool shift) {
    if (!multiLine())
        return MoveCaret(lines < 0 ? 0 : length(), shift);
    const std::u32string text = Utf8::Decode(text_);
    const auto [start, end] = LineAround(text, focus_);
    const int column = focus_ - start;
    if (lines < 0 && start == 0)
        return MoveCaret(0, shift);
    if (lines > 0 && end == static_cast<int>(text.size()))
        return MoveCaret(end, shift);
    const auto [otherStart, otherEnd] = LineAround(text, lines < 0 ? start - 1 : end + 1);
    MoveCaret(std::min(otherStart + column, otherEnd), shift);
}

void InputFieldBase::PressEnter(bool ctrl) {
    if (lineType_ == InputFieldLineType::MultiLineNewline && !ctrl)
        Insert(U"\n");
    else
        Submit();
}

void InputFieldBase::Submit() {
    DeactivateInputField();
    onSubmit_.Invoke(text_);
}

}  // namespace engine
