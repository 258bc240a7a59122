/*
 * Keeps the name-to-window table of the start and account screens. Awake fills it from the panel
 * list and makes this manager the current one; Open and Close then look windows up by name,
 * logging an error for an unknown one. Since the table is built once in Awake, later changes to
 * the list or to a window's name do not reach it.
 */
#include "src/ui/account/panels/PanelManager.h"

#include "platform/core/app/Application.h"
#include "platform/core/app/Debug.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/legacy/KeyCode.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/player/input/LegacyInput.h"

namespace brenloch {
namespace {

engine::Ref<PanelManager> currentPanelManager;

}  // namespace

void PanelManager::Reflect(engine::TypeBuilder<PanelManager>& type) {
    type.Field("panels", &PanelManager::panels);
}
ENGINE_REFLECTION(PanelManager);

engine::Ref<PanelManager> PanelManager::Instance() {
    return currentPanelManager;
}

void PanelManager::SetInstance(engine::Ref<PanelManager> manager) {
    currentPanelManager = std::move(manager);
}

// Rebuilds the table in list order and stops at the first bad entry. With the list A, empty, B,
// only A is registered and B stays unknown to Get.
void PanelManager::Awake() {
    // Set before the list is checked, so a manager whose list has a bad entry still becomes the
    // current one.
    currentPanelManager = this;
    registry_.clear();
    for (const engine::Ref<UiWindow>& panel : panels) {
        if (panel == nullptr) {
            engine::Debug::LogError("Panel manager has an empty entry in its panel list.", this);
            return;
        }
        // Panels are opened by the names their screens ask for; a class name is no such name.
        const std::string& key = panel->windowName;
        if (key.empty()) {
            engine::Debug::LogError(
                "Panel manager has a panel without a name on '" + panel->gameObject().name() + "'.", this);
            return;
        }
        // emplace leaves an existing entry alone, so of two panels with the same name the first in
        // the list stays registered.
        if (!registry_.emplace(key, panel).second) {
            engine::Debug::LogError("Panel manager already has a panel named '" + key + "'.", this);
            return;
        }
    }
}

void PanelManager::Update() {
    if (LegacyInput::GetKeyDown(engine::KeyCode::Escape))
        engine::Application::Quit();
}

UiWindow* PanelManager::Get(std::string_view name) const {
    // The table is keyed by std::string, so the view is copied into one for the lookup.
    const auto found = registry_.find(std::string(name));
    return found == registry_.end() ? nullptr : found->second.get();
}

// Get with an error logged on failure; callers still have to handle the null it then returns.
UiWindow* PanelManager::Require(std::string_view name) const {
    UiWindow* window = Get(name);
    if (window == nullptr)
        engine::Debug::LogError(WindowManager::UnregisteredNameText(name), this);
    return window;
}

void PanelManager::Open(std::string_view name) {
    if (UiWindow* window = Require(name))
        window->Open();
}

void PanelManager::Close(std::string_view name) {
    if (UiWindow* window = Require(name))
        window->Close();
}

}  // namespace brenloch
