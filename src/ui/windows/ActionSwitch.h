#pragma once

namespace engine {
class InputActionProperty;
}

namespace brenloch {

// Enables or disables the action behind a window's action field; an empty field is skipped.
void SetActionEnabled(const engine::InputActionProperty& property, bool enabled);

}  // namespace brenloch
