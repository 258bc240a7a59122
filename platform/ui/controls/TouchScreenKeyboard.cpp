/*
 * Holds one process-wide flag for the on-screen keyboard; focus changes alter it on Android only,
 * while SetVisible alters it on every platform.
 */
#include "platform/ui/controls/TouchScreenKeyboard.h"

#include "platform/core/app/Application.h"

namespace engine {
namespace {

bool keyboardShown = false;

bool OnTouchPlatform() {
    return Application::platform() == RuntimePlatform::Android;
}

}  // namespace

bool TouchScreenKeyboard::visible() {
    return keyboardShown;
}

void TouchScreenKeyboard::SetVisible(bool visible) {
    keyboardShown = visible;
}

void TouchScreenKeyboard::ShowForFocusedField() {
    if (OnTouchPlatform())
        keyboardShown = true;
}

void TouchScreenKeyboard::HideForFocusLost() {
    if (OnTouchPlatform())
        keyboardShown = false;
}

}  // namespace engine
