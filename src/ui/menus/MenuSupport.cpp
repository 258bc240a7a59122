/*
 * Passes a menu's request for a named window on to the window manager, with one shared lookup that
 * reports a missing manager.
 */
#include "src/ui/menus/MenuSupport.h"

#include <string>

#include "platform/core/app/Debug.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/ui/windows/WindowNames.h"

namespace brenloch {
namespace {

// Returns null after logging, so a caller must test the result before using it. The view is copied
// into a std::string because the message is joined with operator+.
WindowManager* RequireMenuWindowManager(std::string_view name, const engine::Object& caller) {
    WindowManager* windows = WindowManager::Instance().get();
    if (windows == nullptr)
        engine::Debug::LogError(
            caller.name() + " finds no window manager for the window '" + std::string(name) + "'.", &caller);
    return windows;
}

}  // namespace

void MenuSupport::OpenWindow(std::string_view name, const engine::Object& caller) {
    if (WindowManager* windows = RequireMenuWindowManager(name, caller))
        windows->Open(name);
}

void MenuSupport::OpenHome(const engine::Object& caller) {
    OpenWindow(WindowNames::kHome, caller);
}

}  // namespace brenloch
