#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/ui/canvas/Text.h"
#include "src/foundation/windows/UiWindow.h"

namespace brenloch {

struct VersionRecord;

// A message with one or two buttons. The confirm button reports Answered and leaves the dialog open; a
// one-button dialog cannot be closed.
class DialogPopup : public UiWindow {
public:
    ENGINE_REFLECTED(DialogPopup);

    void Awake() override;
    void Close() override;

    // Shows the request's version text; a mandatory request gets one button only.
    void Show(const VersionRecord& request);

    engine::MulticastEvent<>& Answered() { return answered_; }

    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Button> dismissButton;
    bool oneButton = false;

private:
    void RaiseAnswered();

    engine::MulticastEvent<> answered_;
};

}  // namespace brenloch
