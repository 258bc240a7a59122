#pragma once

#include <string>
#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/tween/Tween.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"

namespace brenloch {

// Base of every window: opens and closes with an animator trigger and a canvas-group fade, and can be
// wired to an open and a close button. Subclasses extend Awake, Start, OnEnable and OnDisable by calling
// the base first.
class UiWindow : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(UiWindow);

    static constexpr std::string_view kOpenTrigger = "Open";
    static constexpr std::string_view kCloseTrigger = "Close";

    void Awake() override;
    void Start() override;

    // Both do their whole work also when the window already is in that state.
    virtual void Open();
    virtual void Close();
    virtual void PlayTransition();
    virtual void Fade();

    // The window's key in the window manager: windowName, or the class name when that is empty.
    std::string Key() const;

    std::string windowName;
    float openDuration = 0.3f;
    float openDelay = 0.0f;
    float closeDuration = 0.3f;
    float closeDelay = 0.0f;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> openButton;
    bool openOnStart = false;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Animator> animator;
    engine::MulticastEvent<> onOpened;
    engine::MulticastEvent<> onClosed;
    bool isOpen = false;

protected:
    // The fade that runs now (an ended one when none does).
    engine::Tween& runningFade() { return fade_; }

    // Calls action on window at each click of button (when both still exist); nothing without a button.
    template <class W>
    static void CallOnClick(const engine::Ref<engine::Button>& button, W& window, void (W::*action)()) {
        if (button == nullptr)
            return;
        button->onClick().AddListener(window, [self = engine::Ref<W>(&window), action] {
            if (self != nullptr)
                ((*self).*action)();
        });
    }

private:
    void FadeTo(float alpha, float duration, float delay);

    // The running fade; a new open or close stops it, so a late fade-out cannot hide a reopened window.
    engine::Tween fade_;
};

}  // namespace brenloch
