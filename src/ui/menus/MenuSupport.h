#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/object/Ref.h"
#include "platform/input/actions/InputActionEvent.h"
#include "platform/input/actions/InputActionProperty.h"
#include "platform/ui/controls/Button.h"

namespace engine {
class Object;
}

namespace brenloch {

// What the menus share: opening a named window, and listeners that a window adds when it
// is enabled and takes away again when it is disabled. A closed window is deactivated and enabled again
// when it opens, so listeners that stayed would be called once more after every reopening.
class MenuSupport {
public:
    MenuSupport() = delete;

    // Opens the named window through the window manager; without a manager an error naming `caller` is
    // logged.
    static void OpenWindow(std::string_view name, const engine::Object& caller);
    // The home window, where the return screens lead.
    static void OpenHome(const engine::Object& caller);
};

// Click listeners that are removed together.
class ClickBindings {
public:
    ClickBindings() = default;
    ClickBindings(const ClickBindings&) = delete;
    ClickBindings& operator=(const ClickBindings&) = delete;
    ~ClickBindings() { Clear(); }

    // Nothing without a button.
    void Bind(const engine::Ref<engine::Button>& button, engine::OwnedCallback<> onClick);
    void Clear();

private:
    std::vector<std::pair<engine::Ref<engine::Button>, int>> bound_;
};

// One listener on an input action's started or canceled callback, removed again by Clear.
class ActionBinding {
public:
    using Phase = engine::InputActionEvent& (*)(engine::InputAction&);

    ActionBinding() = default;
    ActionBinding(const ActionBinding&) = delete;
    ActionBinding& operator=(const ActionBinding&) = delete;
    ~ActionBinding() { Clear(); }

    static engine::InputActionEvent& Started(engine::InputAction& action);
    static engine::InputActionEvent& Canceled(engine::InputAction& action);

    // Replaces a listener bound before; nothing for an empty action field.
    void Bind(const engine::InputActionProperty& property, Phase phase, engine::OwnedCallback<> handler);
    void Clear();

private:
    std::shared_ptr<engine::InputActionReference> keepReference_;
    engine::InputAction* action_ = nullptr;
    Phase phase_ = nullptr;
    engine::InputActionEvent::Handle handle_ = 0;
};

}  // namespace brenloch
