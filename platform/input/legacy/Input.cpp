/*
 * Answers polled questions about touches, mouse buttons, keys and named axes from one shared state
 * and the current devices. Update advances that state: it steps the key axes, rebuilds the touch
 * list, and then derives the simulated mouse from that list, so CollectTouches has to run before
 * SimulateMouse. Button and key queries read the device controls at the moment of the call, and
 * mouse button 0 also takes in the simulated flags. Reset swaps in a fresh state, after which the
 * next Update or GetAxis reads the axes again.
 */
#include "platform/input/legacy/Input.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/core/app/Debug.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/loop/Time.h"
#include "platform/input/devices/Keyboard.h"
#include "platform/input/devices/Mouse.h"
#include "platform/input/devices/Touchscreen.h"
#include "platform/input/legacy/InputAxesFile.h"
#include "platform/input/legacy/KeyForKeyCode.h"

namespace engine {

namespace {

struct LegacyInputState {
    // Tells that loading was tried, not that it worked; axesFileFound tells whether there was a
    // file.
    bool axesLoaded = false;
    bool axesFileFound = false;
    std::vector<InputAxis> axes;

    std::vector<Touch> touches;
    // Kept apart from the phases in touches, because a touch that began and ended within one
    // update is not listed there as Began.
    bool touchBeganInUpdate = false;
    bool simulatedHeld = false;
    bool simulatedDown = false;
    bool simulatedUp = false;

    Vector2 mousePosition;
    // The device position at the previous update; a difference from it is what counts as mouse
    // movement.
    Vector2 lastMouseDevicePosition;
};

LegacyInputState& LegacyState() {
    static LegacyInputState state;
    return state;
}

// Which one-frame view of a button a query asks for.
enum class ButtonQuery { Held, Down, Up };

bool Answer(const ButtonControl& control, ButtonQuery query) {
    switch (query) {
        case ButtonQuery::Down:
            return control.wentDownInUpdate();
        case ButtonQuery::Up:
            return control.wentUpInUpdate();
        case ButtonQuery::Held:
            break;
    }
    return control.isPressed();
}

bool SimulatedAnswer(const LegacyInputState& state, ButtonQuery query) {
    switch (query) {
        case ButtonQuery::Down:
            return state.simulatedDown;
        case ButtonQuery::Up:
            return state.simulatedUp;
        case ButtonQuery::Held:
            break;
    }
    return state.simulatedHeld;
}

// Joins the mouse's own button with the simulated one, so button 0 answers to touches even when
// there is no mouse.
bool MouseButtonAnswer(int button, ButtonQuery query) {
    if (button < 0 || button > 2) {
        Debug::LogError("Input: there is no mouse button " + std::to_string(button) + " (0, 1 and 2 are)");
        return false;
    }
    const Mouse* mouse = Mouse::current();
    const bool own = mouse != nullptr && Answer(mouse->button(static_cast<MouseButton>(button)), query);
    return own || (button == 0 && SimulatedAnswer(LegacyState(), query));
}

// Mouse codes are handled before the keyboard lookup, so they work without a keyboard. Subtracting
// Mouse0 gives the button number, Mouse2 becoming 2, which relies on the three codes being
// consecutive.
bool KeyAnswer(KeyCode code, ButtonQuery query) {
    const int value = static_cast<int>(code);
    const int firstMouse = static_cast<int>(KeyCode::Mouse0);
    if (value >= firstMouse && value <= static_cast<int>(KeyCode::Mouse2)) {
        return MouseButtonAnswer(value - firstMouse, query);
    }
    const auto key = KeyForKeyCode(code);
    const Keyboard* keyboard = Keyboard::current();
    return key && keyboard != nullptr && Answer((*keyboard)[*key], query);
}

void EnsureAxesLoaded(LegacyInputState& state) {
    if (state.axesLoaded) {
        return;
    }
    // Set before the attempt, so a missing or unreadable file is tried once and not again on every
    // update until Reset.
    state.axesLoaded = true;
    const auto file = ContentFolder::Resolve(InputAxesFile::kContentPath);
    std::error_code error;
    // The overload with an error code reports a failed lookup as false instead of throwing.
    state.axesFileFound = file && std::filesystem::exists(*file, error);
    if (state.axesFileFound) {
        state.axes = InputAxesFile::Load(*file);
    }
}

void CollectTouches(LegacyInputState& state) {
    state.touches.clear();
    state.touchBeganInUpdate = false;
    const Touchscreen* screen = Touchscreen::current();
    if (screen == nullptr) {
        return;
    }
    for (const auto& control : screen->touches()) {
        // A control in phase None carries no touch in this update.
        if (control.phase() == TouchPhase::None) {
            continue;
        }
        const bool began = control.press().wentDownInUpdate();
        state.touchBeganInUpdate = state.touchBeganInUpdate || began;
        // A new touch that also moved is still in progress and reads Began. One that began and
        // already finished keeps its final phase, so the list shows that it is over.
        const TouchPhase phase = began && control.isInProgress() ? TouchPhase::Began : control.phase();
        state.touches.push_back({control.touchId(), control.position().ReadValue(), phase});
    }
}

bool IsDown(const Touch& touch) {
    return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
}

// Derives button 0 from the touches. A tap that begins and ends within one update gives down and
// up with held false. A second finger landing while the first is held gives no new down, since
// wasHeld is true, and lifting one of two fingers gives no up.
void SimulateMouse(LegacyInputState& state) {
    // Taken before the next line overwrites it; both edge flags compare the old state with the new
    // one.
    const bool wasHeld = state.simulatedHeld;
    state.simulatedHeld = std::any_of(state.touches.begin(), state.touches.end(), IsDown);
    state.simulatedDown = state.touchBeganInUpdate && !wasHeld;
    state.simulatedUp = (wasHeld || state.touchBeganInUpdate) && !state.simulatedHeld;

    const Mouse* mouse = Mouse::current();
    const Vector2 devicePosition = mouse != nullptr ? mouse->position().ReadValue() : Vector2();
    if (!state.touches.empty()) {
        state.mousePosition = state.touches.front().position;
    } else if (devicePosition != state.lastMouseDevicePosition) {
        state.mousePosition = devicePosition;
    }
    // Stored during touches too, so mouse movement made while a finger was down does not replace
    // the touch position afterwards.
    state.lastMouseDevicePosition = devicePosition;
}

}  // namespace

int Input::touchCount() {
    return static_cast<int>(LegacyState().touches.size());
}

// Refers to the shared list, which the next Update or Reset changes; copy whatever has to last
// longer.
const std::vector<Touch>& Input::touches() {
    return LegacyState().touches;
}

Touch Input::GetTouch(int index) {
    const auto& all = LegacyState().touches;
    if (index < 0 || index >= static_cast<int>(all.size())) {
        Debug::LogError("Input: there is no touch " + std::to_string(index) + " (touchCount is " +
                        std::to_string(all.size()) + ")");
        return {};
    }
    return all[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButton(int button) {
    return MouseButtonAnswer(button, ButtonQuery::Held);
}

bool Input::GetMouseButtonDown(int button) {
    return MouseButtonAnswer(button, ButtonQuery::Down);
}

bool Input::GetMouseButtonUp(int button) {
    return MouseButtonAnswer(button, ButtonQuery::Up);
}

Vector3 Input::mousePosition() {
    return LegacyState().mousePosition;
}

bool Input::GetKey(KeyCode code) {
    return KeyAnswer(code, ButtonQuery::Held);
}

bool Input::GetKeyDown(KeyCode code) {
    return KeyAnswer(code, ButtonQuery::Down);
}

bool Input::GetKeyUp(KeyCode code) {
    return KeyAnswer(code, ButtonQuery::Up);
}

float Input::GetAxis(std::string_view name) {
    // A query may come before the first Update, so the axes are loaded here as well. Parse rejects
    // repeated names, so the first match is the sole one.
    auto& state = LegacyState();
    EnsureAxesLoaded(state);
    const auto found = std::find_if(state.axes.begin(), state.axes.end(),
                                    [name](const InputAxis& axis) { return axis.name == name; });
    if (found == state.axes.end()) {
        const std::string where =
            state.axesFileFound ? std::string(" in ") + InputAxesFile::kContentPath
                                : std::string("; the content folder has no ") + InputAxesFile::kContentPath;
        Debug::LogError("Input: there is no axis '" + std::string(name) + "'" + where);
        return 0.0f;
    }
    return found->Read(Mouse::current());
}

void Input::Update() {
    auto& state = LegacyState();
    EnsureAxesLoaded(state);
    const Keyboard* keyboard = Keyboard::current();
    for (auto& axis : state.axes) {
        axis.Step(keyboard, Time::unscaledDeltaTime());
    }
    CollectTouches(state);
    SimulateMouse(state);
}

// Also drops the simulated hold: a finger that stays down across a reset gives held again at the
// next update, but no new down.
void Input::Reset() {
    LegacyState() = LegacyInputState{};
}

}  // namespace engine
