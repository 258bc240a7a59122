/*
 * Turns input events into replay lines and writes them out in batches. BeginFrame advances the
 * frame number that Record stamps on each line; lines gather in a buffer that WriteOut passes to
 * the output file. A write failure is kept rather than thrown, so recording goes on until Finish
 * reports it. Finish must be called last, as it writes the remaining lines and commits the file.
 */
#include "platform/input/events/InputRecorder.h"

#include <charconv>
#include <sstream>
#include <utility>

namespace engine {

namespace {

constexpr std::size_t kWriteOutBytes = 1 << 16;

// The shortest text that reads back as the same float.
std::string Number(float value) {
    // The shortest form of any float fits in 32 characters. to_chars adds no terminator, so the
    // string is built from the end it returns.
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
    // Modifiers come out in this fixed order, as in "key down a shift ctrl"; the reader accepts
    // them in any order.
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
            // Text leaves the switch for the return below, which gives the function a result on
            // every path.
            break;
    }
    return "text " + EscapedText(event.text);
}

}  // namespace

InputRecorder::InputRecorder(const std::filesystem::path& file, std::string_view heading) {
    try {
        // The optional lets the file be opened inside the try block, so its error can be rethrown
        // as WriteError.
        out_.emplace(file, "the replay file");
    } catch (const OutputFile::Error& error) {
        throw WriteError(error.what());
    }
    std::istringstream lines{std::string(heading)};
    for (std::string line; std::getline(lines, line);)
        buffered_ += "# " + line + '\n';
}

void InputRecorder::BeginFrame() {
    ++frame_;
}

// Needs a BeginFrame call first: frame_ starts at 0, and InputReplay refuses frame numbers below
// 1.
void InputRecorder::Record(const InputEvent& event) {
    buffered_ += Line(frame_, event) + '\n';
    if (buffered_.size() >= kWriteOutBytes)
        WriteOut();
}

void InputRecorder::WriteOut() {
    if (failure_.empty()) {
        try {
            out_->Write(buffered_);
        } catch (const OutputFile::Error& error) {
            failure_ = error.what();
        }
    }
    // Cleared even after a failure, so the buffer cannot grow without limit while the rest of the
    // run is recorded.
    buffered_.clear();
}

void InputRecorder::Finish() {
    WriteOut();
    // Commits only when every write succeeded.
    if (failure_.empty()) {
        try {
            out_->Commit();
        } catch (const OutputFile::Error& error) {
            failure_ = error.what();
        }
    }
    if (!failure_.empty())
        throw WriteError(failure_);
}

std::string InputRecorder::Line(int frame, const InputEvent& event) {
    return "frame " + std::to_string(frame) + " " + DeviceWords(event);
}

}  // namespace engine
