/*
 * Parses a replay file into timed events and feeds them to the input system as they fall due.
 * Parse hands each line to a LineReader, which the Read functions consume word by word from left
 * to right, throwing FormatError at the first problem. The events land in two lists, one stamped
 * with frames and one with seconds, each sorted by due time. QueueDue then moves a cursor through
 * each list, so an event is queued once.
 */
#include "platform/input/events/InputReplay.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/InputFile.h"
#include "platform/input/InputSystem.h"

namespace engine {

namespace {

using TimedEvent = InputReplay::TimedEvent;

// A '#' starts a comment that runs to the end of the line, unless a backslash escapes it (text events
// type it as "\#"); an escaped backslash escapes nothing.
std::size_t CommentStart(std::string_view line) {
    // Stepping over the character after a backslash handles both escapes: in "\#" the hash is
    // skipped, while in "\\#" the second backslash is skipped and the hash starts a comment.
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\')
            ++i;
        else if (line[i] == '#')
            return i;
    }
    return std::string_view::npos;
}

// The words of one line, read left to right; every problem throws with the file and line.
class LineReader {
public:
    LineReader(std::string_view line, std::string location) : location_(std::move(location)) {
        // The comment is cut off before splitting; with no comment, npos keeps the whole line.
        // Runs of whitespace count as one separator, which is why text events need an escape for
        // extra spaces.
        std::istringstream words{std::string(line.substr(0, CommentStart(line)))};
        for (std::string word; words >> word;)
            words_.push_back(std::move(word));
    }

    bool empty() const { return words_.empty(); }
    bool AtEnd() const { return next_ >= words_.size(); }

    // Takes the next word. When none is left, the error quotes what was read so far, such as
    // "expected a number (y) after 'frame 13 mouse move 320'".
    std::string Word(std::string_view what) {
        if (next_ >= words_.size())
            Fail("expected " + std::string(what) + " after '" + Consumed() + "'");
        return words_[next_++];
    }

    template <class Number>
    Number ReadNumber(std::string_view what) {
        const std::string word = Word(what);
        Number value{};
        const char* end = word.data() + word.size();
        const auto [stop, error] = std::from_chars(word.data(), end, value);
        // The whole word must be a number, so "12px" fails because parsing stops early. Values out
        // of range for the type are refused, and so are "inf" and "nan", which from_chars accepts
        // for floating-point types.
        if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(value)))
            Fail("'" + word + "' is not " + std::string(what));
        return value;
    }

    Vector2 ReadPosition() {
        const float x = ReadNumber<float>("a number (x)");
        const float y = ReadNumber<float>("a number (y)");
        return {x, y};
    }

    // The words not read yet; none remain afterwards.
    std::vector<std::string> Rest() {
        // Copies the words rather than moving them, so words_ stays whole for error messages.
        std::vector<std::string> rest(words_.begin() + static_cast<std::ptrdiff_t>(next_), words_.end());
        next_ = words_.size();
        return rest;
    }

    void ExpectEnd() {
        if (next_ < words_.size())
            Fail("unexpected '" + words_[next_] + "' at the end of the line");
    }

    [[noreturn]] void Fail(const std::string& problem) const {
        throw InputReplay::FormatError(location_ + ": " + problem);
    }

private:
    std::string Consumed() const {
        std::string consumed;
        for (std::size_t i = 0; i < next_; ++i)
            consumed += (i > 0 ? " " : "") + words_[i];
        return consumed;
    }

    std::string location_;
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

// "down" or "up", as a choice between the two event kinds.
bool ReadIsDown(LineReader& line) {
    const std::string direction = line.Word("'down' or 'up'");
    if (direction != "down" && direction != "up")
        line.Fail("expected 'down' or 'up', not '" + direction + "'");
    return direction == "down";
}

std::optional<KeyModifiers> ModifierFromName(std::string_view name) {
    if (name == "shift")
        return KeyModifiers::Shift;
    if (name == "ctrl")
        return KeyModifiers::Ctrl;
    if (name == "alt")
        return KeyModifiers::Alt;
    return std::nullopt;
}

// A key press's words after its key: the modifiers held and "repeat", in any order.
InputEvent ReadKeyDownFlags(LineReader& line, Key key) {
    InputEvent event = InputEvent::KeyDown(key);
    // Takes all remaining words, so a wrong one is reported here with the list of accepted flags.
    // Naming a modifier twice changes nothing, since the flags are combined with a bitwise or.
    for (const std::string& word : line.Rest()) {
        if (word == "repeat")
            event.repeat = true;
        else if (const auto modifier = ModifierFromName(word))
            event.modifiers = event.modifiers | *modifier;
        else
            line.Fail("unexpected '" + word + "' after the key (shift, ctrl, alt, repeat)");
    }
    return event;
}

InputEvent ReadKeyEvent(LineReader& line) {
    const bool down = ReadIsDown(line);
    const std::string name = line.Word("a key name");
    const auto key = KeyFromName(name);
    if (!key)
        line.Fail("unknown key name '" + name + "'");
    // A release reads nothing after the key, so "key up a shift" fails later in ExpectEnd.
    return down ? ReadKeyDownFlags(line, *key) : InputEvent::KeyUp(*key);
}

// A move's position, and after "by" the motion the mouse reported.
InputEvent ReadMouseMove(LineReader& line) {
    InputEvent event = InputEvent::MouseMove(line.ReadPosition());
    // Without "by", motion stays empty, meaning the step between positions.
    if (line.AtEnd())
        return event;
    const std::string by = line.Word("'by'");
    if (by != "by")
        line.Fail("unexpected '" + by + "' after the position (by X Y)");
    event.motion = line.ReadPosition();
    return event;
}

InputEvent ReadMouseButtonEvent(LineReader& line, bool down) {
    const std::string name = line.Word("a mouse button (left, right, middle)");
    const auto button = MouseButtonFromName(name);
    if (!button)
        line.Fail("unknown mouse button '" + name + "'");
    return down ? InputEvent::MouseButtonDown(*button) : InputEvent::MouseButtonUp(*button);
}

InputEvent ReadMouseEvent(LineReader& line) {
    const std::string what = line.Word("'move', 'down', 'up' or 'scroll'");
    if (what == "move")
        return ReadMouseMove(line);
    if (what == "scroll")
        return InputEvent::MouseScroll(line.ReadPosition());
    if (what == "down" || what == "up")
        return ReadMouseButtonEvent(line, what == "down");
    // Fail does not return, so no result is needed after it.
    line.Fail("expected 'move', 'down', 'up' or 'scroll' after 'mouse', not '" + what + "'");
}

InputEvent ReadTouchEvent(LineReader& line) {
    const int id = line.ReadNumber<int>("a touch id");
    const std::string name = line.Word("a touch phase");
    const auto phase = TouchPhaseFromName(name);
    // "none" is a valid phase name but is refused here, because a touchscreen ignores events with
    // that phase.
    if (!phase || *phase == TouchPhase::None)
        line.Fail("unknown touch phase '" + name + "' (began, moved, stationary, ended, canceled)");
    return InputEvent::Touch(id, *phase, line.ReadPosition());
}

std::optional<char> Unescaped(char escape) {
    switch (escape) {
        case 's':
            return ' ';
        case 'n':
            return '\n';
        case 't':
            return '\t';
        case '\\':
            return '\\';
        case '#':
            return '#';
        default:
            return std::nullopt;
    }
}

// The words after "text", joined by single spaces, with the escapes \s (space), \n (line feed),
// \t (tab), \\ (backslash) and \# (a hash, which unescaped starts a comment).
InputEvent ReadTextEvent(LineReader& line) {
    std::string text;
    for (const std::string& word : line.Rest()) {
        // Every word adds at least one character, so text is empty only before the first word, and
        // no space is put in front of it.
        if (!text.empty())
            text += ' ';
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (word[i] != '\\') {
                text += word[i];
                continue;
            }
            // Moves i onto the escaped character, so the loop goes on after it: "a\sb" gives "a
            // b". A backslash at the end of a word passes '\0', which is no known escape and so
            // fails.
            const auto unescaped = Unescaped(i + 1 < word.size() ? word[++i] : '\0');
            if (!unescaped)
                line.Fail("unknown escape in text '" + word + "' (\\s, \\n, \\t, \\\\, \\#)");
            text += *unescaped;
        }
    }
    if (text.empty())
        line.Fail("expected the typed text after 'text'");
    return InputEvent::Text(std::move(text));
}

InputEvent ReadDeviceEvent(LineReader& line) {
    const std::string device = line.Word("a device (key, mouse, touch, text)");
    if (device == "key")
        return ReadKeyEvent(line);
    if (device == "mouse")
        return ReadMouseEvent(line);
    if (device == "touch")
        return ReadTouchEvent(line);
    if (device == "text")
        return ReadTextEvent(line);
    line.Fail("unknown device '" + device + "' (key, mouse, touch, text)");
}

TimedEvent ReadTimedEvent(LineReader& line) {
    TimedEvent timed;
    const std::string stamp = line.Word("'frame' or 'time'");
    if (stamp == "frame") {
        const int frame = line.ReadNumber<int>("a frame number");
        if (frame < 1)
            line.Fail("frame numbers start at 1");
        timed.stamp = InputReplay::Stamp::Frame;
        timed.at = frame;
    } else if (stamp == "time") {
        timed.stamp = InputReplay::Stamp::Time;
        timed.at = line.ReadNumber<double>("a time in seconds");
        if (timed.at < 0)
            line.Fail("times cannot be negative");
    } else {
        line.Fail("a line starts with 'frame N' or 'time S', not '" + stamp + "'");
    }
    timed.event = ReadDeviceEvent(line);
    // Catches words left over by readers that take a fixed number of them.
    line.ExpectEnd();
    return timed;
}

// The sort must be stable: events with the same due time keep their file order, so a press and
// release in one frame are not swapped. QueueUntil relies on the ascending order.
void SortByDue(std::vector<TimedEvent>& events) {
    std::stable_sort(events.begin(), events.end(),
                     [](const TimedEvent& a, const TimedEvent& b) { return a.at < b.at; });
}

}  // namespace

InputReplay InputReplay::Parse(std::string_view text, const std::string& source) {
    InputReplay replay;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string content; std::getline(lines, content);) {
        // The number goes up before blank and comment lines are skipped, so error messages match
        // the line numbers an editor shows.
        LineReader line(content, source + " line " + std::to_string(++number));
        if (line.empty())
            continue;
        TimedEvent timed = ReadTimedEvent(line);
        (timed.stamp == Stamp::Frame ? replay.frameEvents_ : replay.timeEvents_).push_back(timed);
    }
    SortByDue(replay.frameEvents_);
    SortByDue(replay.timeEvents_);
    return replay;
}

InputReplay InputReplay::Load(const std::filesystem::path& file) {
    std::string text;
    try {
        text = InputFile::Read(file, InputFileLimit::kSmall);
    } catch (const AssetError& error) {
        // Callers thus have one exception type to catch for both unreadable files and bad lines.
        // Parse runs outside the try block and its errors pass through as they are.
        throw FormatError(std::string("the replay file is unusable: ") + error.what());
    }
    return Parse(text, file.string());
}

// Frame events go first, which puts them ahead of time events due at the same moment. As for the
// tolerance, ten steps of 0.1 add up to slightly less than 1, and without it an event at "time 1"
// would come one frame late.
void InputReplay::QueueDue(int frame, double secondsElapsed) {
    QueueUntil(frameEvents_, nextFrameEvent_, frame);
    // A hair of tolerance, so a virtual clock's summed frame deltas meet a time written in the file.
    QueueUntil(timeEvents_, nextTimeEvent_, secondsElapsed + 1e-9);
}

// Queues from the cursor up to the first event that is not yet due. With events at 12, 12 and 13,
// a call for frame 12 queues two and leaves next at 2. Events from skipped frames are caught up,
// and an earlier value of now queues nothing again.
void InputReplay::QueueUntil(const std::vector<TimedEvent>& events, std::size_t& next, double now) {
    for (; next < events.size() && events[next].at <= now; ++next)
        InputSystem::QueueEvent(events[next].event);
}

}  // namespace engine
