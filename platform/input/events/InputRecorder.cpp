#include "platform/input/events/InputRecorder.h"

#include <charconv>
#include <sstream>
#include <utility>

namespace engine {

namespace {

// The shortest text that reads back as the same float.
std::string Number(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string Position(Vector2 position) {
    return Number(position.x) + " " + Number(position.y);
}

// The replay's escapes for the characters that would otherwise split, end or comment out the words.
std::string EscapedText(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case ' ':
                escaped += "\\s";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\t':
                escaped += "\\t";
                break;
            case '\\':
                escaped += "\\\\";
                break;
            case '#':
                escaped += "\\#";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string KeyDownWords(const InputEvent& event) {
    std::string words = "key down " + std::string(KeyName(event.key));
    constexpr std::pair<KeyModifiers, const char*> kModifierWords[] = {
        {KeyModifiers::Shift, " shift"}, {KeyModifiers::Ctrl, " ctrl"}, {KeyModifiers::Alt, " alt"}};
    for (const auto& [modifier, word] : kModifierWords) {
        if (HasModifier(event.modifiers, modifier))
            words += word;
    }
    return event.repeat ? words + " repeat" : words;
}

std::string MoveWords(const InputEvent& event) {
    std::string words = "mouse move " + Position(event.position);
    return event.motion ? words + " by " + Position(*event.motion) : words;
}

std::string DeviceWords(const InputEvent& event) {
    switch (event.type) {
        case InputEventType::KeyDown:
            return KeyDownWords(event);
        case InputEventType::KeyUp:
            return "key up " + std::string(KeyName(event.key));
        case InputEventType::MouseButtonDown:
            return "mouse down " + std::string(MouseButtonName(event.button));
        case InputEventType::MouseButtonUp:
            return "mouse up " + std::string(MouseButtonName(event.button));
        case InputEventType::MouseMove:
            return MoveWords(event);
        case InputEventType::MouseScroll:
            return "mouse scroll " + Position(event.position);
        case InputEventType::Touch:
            return "touch " + std::to_string(event.touchId) + " " +
                   std::string(TouchPhaseName(event.touchPhase)) + " " + Position(event.position);
        case InputEventType::Text:
            break;
    }
    return "text " + EscapedText(event.text);
}

}  // namespace

InputRecorder::InputRecorder(const std::filesystem::path& file, std::string_view heading)
    : file_(file), out_(file, std::ios::trunc) {
    if (!out_)
        throw WriteError("cannot write the replay file " + file.string());
    std::istringstream lines{std::string(heading)};
    for (std::string line; std::getline(lines, line);)
        out_ << "# " << line << '\n';
}

void InputRecorder::BeginFrame() {
    ++frame_;
}

void InputRecorder::Record(const InputEvent& event) {
    out_ << Line(frame_, event) << '\n';
}

void InputRecorder::Finish() {
    out_.flush();
    if (!out_)
        throw WriteError("the replay file " + file_.string() + " could not be written completely");
}

std::string InputRecorder::Line(int frame, const InputEvent& event) {
    return "frame " + std::to_string(frame) + " " + DeviceWords(event);
}

}  // namespace engine
