#pragma once

namespace engine {
class GameObject;
}

namespace brenloch {

// What of the user interface lies under the mouse pointer (which follows the first touch).
class UiPointer {
public:
    UiPointer() = delete;

    // The frontmost UI object under the pointer; nullptr without an event system or when the pointer
    // is over no UI.
    static engine::GameObject* GetObjectUnderPointer();
};

}  // namespace brenloch
