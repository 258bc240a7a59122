#pragma once

#include <string>

#include "platform/core/async/Coroutine.h"
#include "platform/core/object/Behaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/text/TMP_Text.h"
#include "src/foundation/windows/UiWindow.h"

namespace brenloch {

// A small window that shows one message and closes itself a fixed time after the last one.
class ToastPopup : public UiWindow {
public:
    ENGINE_REFLECTED(ToastPopup);

    static constexpr float kCloseDelaySeconds = 5.0f;

    ToastPopup();

    void Show(std::string message);

    engine::Ref<engine::TMP_Text> messageText;
    // Switched off and on again after each message, so that its layout takes the new text.
    engine::Ref<engine::Behaviour> refreshBehaviour;

private:
    engine::Coroutine Refresh();
};

}  // namespace brenloch
