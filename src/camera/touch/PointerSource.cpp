/*
 * Reads touches and the mouse through one interface, with touches taking precedence. The functions
 * hold no state and ask the input manager anew on each call. FirstPointer and Pointers build on
 * the same conversions, so a mouse entry can be told from a finger by its id.
 */
#include "src/camera/touch/PointerSource.h"

#include "platform/input/legacy/Input.h"

namespace brenloch {

using engine::Input;

namespace {

constexpr int kLeftButton = 0;

PointerInfo MousePointer() {
    const engine::Vector3 mouse = Input::mousePosition();
    return {{mouse.x, mouse.y, 0.0f}, PointerInfo::kMouseFingerId};
}

}  // namespace

int PointerSource::pointerCount() {
    if (Input::touchCount() > 0)
        return Input::touchCount();
    return Input::GetMouseButton(kLeftButton) ? 1 : 0;
}

bool PointerSource::isPointerDown() {
    return Input::touchCount() > 0 || Input::GetMouseButton(kLeftButton);
}

std::optional<PointerInfo> PointerSource::FirstPointer() {
    if (Input::touchCount() > 0)
        return PointerInfo::FromTouch(Input::touches().front());
    if (Input::GetMouseButton(kLeftButton))
        return MousePointer();
    return std::nullopt;
}

void PointerSource::Pointers(std::vector<PointerInfo>& pointers) {
    TouchPointers(pointers);
    // The list ends up with at least one entry: with no touch and the button up, a default
    // PointerInfo is added, so its size does not tell whether something is pressed.
    if (pointers.empty())
        pointers.push_back(FirstPointer().value_or(PointerInfo{}));
}

void PointerSource::TouchPointers(std::vector<PointerInfo>& pointers) {
    pointers.clear();
    for (const engine::Touch& touch : Input::touches())
        pointers.push_back(PointerInfo::FromTouch(touch));
}

engine::Vector2 PointerSource::AveragePosition() {
    // The mouse position counts here whether or not its button is held, unlike in FirstPointer.
    if (Input::touchCount() == 0) {
        const engine::Vector3 mouse = Input::mousePosition();
        return {mouse.x, mouse.y};
    }
    return AverageTouchPosition();
}

engine::Vector2 PointerSource::AverageTouchPosition() {
    const auto& touches = Input::touches();
    if (touches.empty())
        return engine::Vector2::zero();
    engine::Vector2 sum;
    for (const engine::Touch& touch : touches)
        sum = sum + touch.position;
    return sum * (1.0f / static_cast<float>(touches.size()));
}

}  // namespace brenloch
