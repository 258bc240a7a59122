/*
 * Translates an older key code into a keyboard key. KeyForKeyCode first tries a few runs of
 * consecutive codes, where the key follows by arithmetic, and then searches a table of single
 * pairs. A code found in neither gives no key.
 */
#include "platform/input/legacy/KeyForKeyCode.h"

#include <array>
#include <utility>

namespace engine {

namespace {

// Runs of consecutive codes that map onto consecutive keys.
struct CodeRun {
    // Both ends belong to the run.
    KeyCode first;
    KeyCode last;
    Key firstKey;
};

// Each run needs its codes and its keys to be consecutive and in the same order in both enums;
// inserting an enumerator inside a run would shift the keys after it. Alpha0 is outside the digit
// run and stands in kSingles.
constexpr std::array<CodeRun, 4> kKeyCodeRuns = {{
    {KeyCode::A, KeyCode::Z, Key::A},
    {KeyCode::Alpha1, KeyCode::Alpha9, Key::Digit1},
    {KeyCode::Keypad0, KeyCode::Keypad9, Key::Numpad0},
    {KeyCode::F1, KeyCode::F12, Key::F1},
}};

// Codes may share a key: AltGr and RightAlt both give the right Alt, and the Windows and Command
// codes both give Meta. Keep the size equal to the number of rows: too many rows do not compile,
// and too few leave zero-filled pairs at the end that FindSingle would compare as well.
constexpr std::array<std::pair<KeyCode, Key>, 51> kSingles = {{
    {KeyCode::Backspace, Key::Backspace},
    {KeyCode::Tab, Key::Tab},
    {KeyCode::Return, Key::Enter},
    {KeyCode::Pause, Key::Pause},
    {KeyCode::Escape, Key::Escape},
    {KeyCode::Space, Key::Space},
    {KeyCode::Quote, Key::Quote},
    {KeyCode::Comma, Key::Comma},
    {KeyCode::Minus, Key::Minus},
    {KeyCode::Period, Key::Period},
    {KeyCode::Slash, Key::Slash},
    {KeyCode::Alpha0, Key::Digit0},
    {KeyCode::Semicolon, Key::Semicolon},
    {KeyCode::Equals, Key::Equals},
    {KeyCode::LeftBracket, Key::LeftBracket},
    {KeyCode::Backslash, Key::Backslash},
    {KeyCode::RightBracket, Key::RightBracket},
    {KeyCode::BackQuote, Key::Backquote},
    {KeyCode::Delete, Key::Delete},
    {KeyCode::KeypadPeriod, Key::NumpadPeriod},
    {KeyCode::KeypadDivide, Key::NumpadDivide},
    {KeyCode::KeypadMultiply, Key::NumpadMultiply},
    {KeyCode::KeypadMinus, Key::NumpadMinus},
    {KeyCode::KeypadPlus, Key::NumpadPlus},
    {KeyCode::KeypadEnter, Key::NumpadEnter},
    {KeyCode::KeypadEquals, Key::NumpadEquals},
    {KeyCode::UpArrow, Key::UpArrow},
    {KeyCode::DownArrow, Key::DownArrow},
    {KeyCode::RightArrow, Key::RightArrow},
    {KeyCode::LeftArrow, Key::LeftArrow},
    {KeyCode::Insert, Key::Insert},
    {KeyCode::Home, Key::Home},
    {KeyCode::End, Key::End},
    {KeyCode::PageUp, Key::PageUp},
    {KeyCode::PageDown, Key::PageDown},
    {KeyCode::Numlock, Key::NumLock},
    {KeyCode::CapsLock, Key::CapsLock},
    {KeyCode::ScrollLock, Key::ScrollLock},
    {KeyCode::RightShift, Key::RightShift},
    {KeyCode::LeftShift, Key::LeftShift},
    {KeyCode::RightControl, Key::RightCtrl},
    {KeyCode::LeftControl, Key::LeftCtrl},
    {KeyCode::RightAlt, Key::RightAlt},
    {KeyCode::LeftAlt, Key::LeftAlt},
    {KeyCode::AltGr, Key::RightAlt},
    {KeyCode::Print, Key::PrintScreen},
    {KeyCode::Menu, Key::ContextMenu},
    {KeyCode::LeftWindows, Key::LeftMeta},
    {KeyCode::RightWindows, Key::RightMeta},
    {KeyCode::LeftCommand, Key::LeftMeta},
    {KeyCode::RightCommand, Key::RightMeta},
}};

std::optional<Key> FindSingle(KeyCode code) {
    for (const auto& [single, key] : kSingles) {
        if (single == code) {
            return key;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Key> KeyForKeyCode(KeyCode code) {
    const int value = static_cast<int>(code);
    for (const auto& run : kKeyCodeRuns) {
        if (value >= static_cast<int>(run.first) && value <= static_cast<int>(run.last)) {
            // The offset within the run is added to its first key: Alpha3 lies 2 after Alpha1, so
            // it gives the key 2 after Digit1.
            return static_cast<Key>(static_cast<int>(run.firstKey) + value - static_cast<int>(run.first));
        }
    }
    return FindSingle(code);
}

}  // namespace engine
