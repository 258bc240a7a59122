#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/object/MulticastEvent.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/input/actions/InputActionEvent.h"
#include "platform/input/actions/InputActionProperty.h"
#include "platform/ui/canvas/Canvas.h"
#include "src/foundation/windows/HoldProgressWidget.h"
#include "src/foundation/windows/UiWindow.h"

namespace brenloch {

class HealthBar;

// The scene's window registry: finds windows by name or class, opens and closes them, drives the
// progress bar and the hold-progress widget, and opens the quick window on its input action.
class WindowManager : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(WindowManager);

    static constexpr std::string_view kCurtainWindowName = "Curtain";
    static constexpr std::string_view kQuickWindowName = "QuickMenu";
    static constexpr std::string_view kProgressParameter = "Progress";
    // Progress changes smaller than this are not passed on to the bar.
    static constexpr float kProgressStep = 0.01f;

    // The manager whose wake-up ran last.
    static engine::Ref<WindowManager> Instance();
    // The error logged for a name no window is registered under.
    static std::string UnregisteredNameText(std::string_view name);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // None for a name that is not registered.
    UiWindow* GetWindow(std::string_view name) const;
    // An unregistered name is logged as an error.
    void Open(std::string_view name);
    void Close(std::string_view name);
    template <class T>
    void OpenTyped() {
        if (UiWindow* window = RequireWindow(engine::TypeRegistry::Of<T>().name()))
            OpenWindow(*window, window->windowName == kCurtainWindowName);
    }
    template <class T>
    void CloseTyped() {
        Close(engine::TypeRegistry::Of<T>().name());
    }

    void SetProgress(float value);
    void BeginHoldProgress();
    void SetHoldProgress(float value);
    void EndHoldProgress();

    void OnOpenAction();
    void EnableOpenAction();
    void DisableOpenAction();

    std::vector<engine::Ref<UiWindow>> windows;
    engine::Ref<HoldProgressWidget> holdProgress;
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<HealthBar> healthBar;
    engine::Ref<engine::Button> energyButton;
    engine::Ref<engine::Button> shopButton;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::GameObject> progressHint;
    std::array<engine::Ref<engine::GameObject>, 5> hudObjects;
    engine::InputActionProperty openAction;
    engine::Ref<engine::Animator> progressAnimator;
    std::unordered_map<std::string, engine::Ref<UiWindow>> windowsByName;
    float lastProgress = -1.0f;

private:
    void Register(const engine::Ref<UiWindow>& window);
    UiWindow* RequireWindow(std::string_view name) const;
    // The curtain covers everything, so the hold-progress widget must not appear over it.
    void OpenWindow(UiWindow& window, bool isCurtain);
    void ShowProgressHint(bool shown);
    void SetUpHud();
    void SubscribeToModes();

    engine::InputActionEvent::Handle openActionHandle_ = 0;
    engine::MulticastEvent<>::HandlerId uiModeHandle_ = 0;
    engine::MulticastEvent<>::HandlerId playModeHandle_ = 0;
};

}  // namespace brenloch
