#include "src/ui/menus/MenuSupport.h"

#include <string>

#include "platform/core/app/Debug.h"
#include "platform/input/actions/InputAction.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/ui/windows/WindowNames.h"

namespace brenloch {
namespace {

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

void ClickBindings::Bind(const engine::Ref<engine::Button>& button, engine::OwnedCallback<> onClick) {
    if (button == nullptr)
        return;
    bound_.emplace_back(button, button->onClick().AddListener(std::move(onClick)));
}

void ClickBindings::Clear() {
    for (auto& [button, id] : bound_) {
        if (button != nullptr)
            button->onClick().RemoveListener(id);
    }
    bound_.clear();
}

engine::InputActionEvent& ActionBinding::Started(engine::InputAction& action) {
    return action.started();
}

engine::InputActionEvent& ActionBinding::Canceled(engine::InputAction& action) {
    return action.canceled();
}

void ActionBinding::Bind(const engine::InputActionProperty& property, Phase phase,
                         engine::OwnedCallback<> handler) {
    Clear();
    engine::InputAction* action = property.action();
    if (action == nullptr)
        return;
    keepReference_ = property.reference();
    action_ = action;
    phase_ = phase;
    handle_ = phase(*action).Add(handler.IgnoringArguments<const engine::InputActionCallbackContext&>());
}

void ActionBinding::Clear() {
    if (action_ != nullptr)
        phase_(*action_).Remove(handle_);
    action_ = nullptr;
    keepReference_.reset();
    handle_ = 0;
}

}  // namespace brenloch
