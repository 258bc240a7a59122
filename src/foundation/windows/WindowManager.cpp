/*
 * Keeps the windows of a scene in a map by key and sends open and close calls to them. Awake fills
 * the map from the window list; Start then hooks up the input action and the mode events and sets
 * the first state of the HUD objects. The quick window's action is enabled in play mode and
 * disabled in UI mode through UiModeController's events. Progress values go to the bar and its
 * animator, hold progress to its own widget, and both work without a window being open.
 */
#include "src/foundation/windows/WindowManager.h"

#include <cmath>

#include "platform/core/app/Debug.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/actions/InputAction.h"
#include "platform/input/actions/InputActionPropertyField.h"
#include "src/foundation/windows/HealthBar.h"
#include "src/foundation/windows/TypingFocus.h"
#include "src/foundation/windows/UiModeController.h"

namespace brenloch {

namespace {
engine::Ref<WindowManager> currentWindowManager;
}  // namespace

engine::Ref<WindowManager> WindowManager::Instance() {
    return currentWindowManager;
}

void WindowManager::Awake() {
    currentWindowManager = this;
    // A repeated wake would otherwise report each window as a duplicate.
    windowsByName.clear();
    if (progressSlider != nullptr)
        progressAnimator = progressSlider->GetComponent<engine::Animator>();
    for (const auto& window : windows)
        Register(window);
    // Hidden until BeginHoldProgress starts its reveal timer.
    if (holdProgress != nullptr)
        holdProgress->Hide();
}

void WindowManager::Register(const engine::Ref<UiWindow>& window) {
    if (window == nullptr) {
        engine::Debug::LogError("Window manager has an empty entry in its window list.", this);
        return;
    }
    const std::string key = window->Key();
    // emplace does not overwrite, so the first window with a key keeps it and a later one is only
    // logged.
    if (!windowsByName.emplace(key, window).second)
        engine::Debug::LogError("Window manager already has a window named '" + key + "'.", this);
}

void WindowManager::Start() {
    if (engine::InputAction* action = openAction.action()) {
        action->Enable();
        openActionHandle_ =
            action->started().Add(*this, [self = engine::Ref<WindowManager>(this)](const auto&) {
                // The callback checks its reference, because the action may fire after the manager
                // is gone.
                if (self != nullptr)
                    self->OnOpenAction();
            });
    }
    SubscribeToModes();
    SetUpHud();
}

void WindowManager::SubscribeToModes() {
    // Looked up in Start because the controller publishes itself in its Awake. Without one, the
    // action simply stays enabled.
    engine::Ref<UiModeController> modes = UiModeController::Instance();
    if (modes == nullptr)
        return;
    uiModeHandle_ = modes->UiModeEntered().Add(*this, &WindowManager::DisableOpenAction);
    playModeHandle_ = modes->PlayModeEntered().Add(*this, &WindowManager::EnableOpenAction);
}

void WindowManager::SetUpHud() {
    // Pairs of index and visibility: only index 0 starts shown. The error text counts from 1, so a
    // missing index 2 is reported as object 3.
    constexpr std::array<std::pair<int, bool>, 5> kStartVisibility{
        {{2, false}, {0, true}, {1, false}, {3, false}, {4, false}}};
    for (const auto& [index, shown] : kStartVisibility) {
        if (hudObjects[index] == nullptr)
            engine::Debug::LogError("Window manager is missing HUD object " + std::to_string(index + 1) + ".",
                                    this);
        else
            hudObjects[index]->SetActive(shown);
    }
}

void WindowManager::OnDestroy() {
    // Takes back the handlers added in Start, so that neither the action nor the controller keeps
    // calling a destroyed manager.
    if (engine::InputAction* action = openAction.action())
        action->started().Remove(openActionHandle_);
    if (engine::Ref<UiModeController> modes = UiModeController::Instance()) {
        modes->UiModeEntered().Remove(uiModeHandle_);
        modes->PlayModeEntered().Remove(playModeHandle_);
    }
}

void WindowManager::OnOpenAction() {
    // The key that opens the quick window types a letter into a field that has the keyboard.
    if (TypingFocus::IsTyping())
        return;
    UiWindow* window = GetWindow(kQuickWindowName);
    // A missing window also goes to Open, which logs the unregistered name; one that is already
    // open is left alone, so its transition does not play again.
    if (window == nullptr || !window->isOpen)
        Open(kQuickWindowName);
}

void WindowManager::EnableOpenAction() {
    if (engine::InputAction* action = openAction.action())
        action->Enable();
}

void WindowManager::DisableOpenAction() {
    if (engine::InputAction* action = openAction.action())
        action->Disable();
}

UiWindow* WindowManager::GetWindow(std::string_view name) const {
    // The map is keyed by std::string and its find takes no string_view, hence the copy.
    auto found = windowsByName.find(std::string(name));
    return found == windowsByName.end() ? nullptr : found->second.get();
}

std::string WindowManager::UnregisteredNameText(std::string_view name) {
    return "No window is registered under the name '" + std::string(name) + "'.";
}

UiWindow* WindowManager::RequireWindow(std::string_view name) const {
    UiWindow* window = GetWindow(name);
    if (window == nullptr)
        engine::Debug::LogError(UnregisteredNameText(name), this);
    return window;
}

void WindowManager::Open(std::string_view name) {
    // The curtain is recognised by the requested name here, but by the window's windowName in
    // OpenTyped.
    if (UiWindow* window = RequireWindow(name))
        OpenWindow(*window, name == kCurtainWindowName);
}

void WindowManager::OpenWindow(UiWindow& window, bool isCurtain) {
    // Hide also stops the reveal timer, which could otherwise bring the widget up after the
    // curtain has opened.
    if (isCurtain && holdProgress != nullptr)
        holdProgress->Hide();
    window.Open();
}

void WindowManager::Close(std::string_view name) {
    if (UiWindow* window = RequireWindow(name))
        window->Close();
}

void WindowManager::SetProgress(float value) {
    // Runs before the step check, so the hint follows even a change too small for the bar.
    ShowProgressHint(value <= 0.0f);
    // A negative lastProgress means no value has been passed on yet, so the first one goes
    // through. The comparison is with the last value passed on, so small steps add up: after
    // 0.500, 0.506 is skipped and 0.512 goes through.
    if (lastProgress >= 0.0f && std::fabs(value - lastProgress) < kProgressStep)
        return;
    if (progressSlider == nullptr) {
        engine::Debug::LogError("Window manager has no progress slider.", this);
        return;
    }
    lastProgress = value;
    // The animator gets the value only while its object is active; the slider gets it either way.
    if (progressAnimator != nullptr && progressAnimator->gameObject().activeInHierarchy())
        progressAnimator->SetFloat(kProgressParameter, value);
    progressSlider->SetValue(value);
}

void WindowManager::ShowProgressHint(bool shown) {
    // Compares first, so repeated progress calls do not set the same state again.
    if (progressHint != nullptr && progressHint->activeInHierarchy() != shown)
        progressHint->SetActive(shown);
}

void WindowManager::BeginHoldProgress() {
    if (holdProgress != nullptr)
        holdProgress->Show();
}

void WindowManager::SetHoldProgress(float value) {
    if (holdProgress != nullptr)
        holdProgress->SetProgress(value);
}

void WindowManager::EndHoldProgress() {
    // Complete restarts the reveal timer, so the done text can still appear after a hold that
    // ended before the delay.
    if (holdProgress != nullptr)
        holdProgress->Complete();
}

void WindowManager::Reflect(engine::TypeBuilder<WindowManager>& type) {
    // progressAnimator and windowsByName are not listed, as Awake derives them from progressSlider
    // and windows.
    type.Field("windows", &WindowManager::windows)
        .Field("holdProgress", &WindowManager::holdProgress)
        .Field("progressSlider", &WindowManager::progressSlider)
        .Field("healthBar", &WindowManager::healthBar)
        .Field("energyButton", &WindowManager::energyButton)
        .Field("shopButton", &WindowManager::shopButton)
        .Field("canvas", &WindowManager::canvas)
        .Field("progressHint", &WindowManager::progressHint)
        .Field("hudObjects", &WindowManager::hudObjects)
        .Field("openAction", &WindowManager::openAction);
}
ENGINE_REFLECTION(WindowManager);

}  // namespace brenloch
