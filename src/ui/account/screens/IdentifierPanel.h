/*
 * Declares the form for entering an identifier, which reports submitting and going back as events
 * and makes no request of its own.
 */
#pragma once

#include <string>

#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/ui/account/panels/MessagePanel.h"

namespace brenloch {

// Asks for the identifier a verification code is sent to.
class IdentifierPanel : public MessagePanel {
public:
    ENGINE_REFLECTED(IdentifierPanel);

    void Awake() override;
    void Submit();

    engine::Ref<engine::TMP_InputField> identifierInput;
    engine::Ref<engine::Button> submitButton;
    engine::Ref<engine::Button> backButton;

    // Carries the field's text without surrounding white space; it may be empty.
    engine::MulticastEvent<std::string> Submitted;
    engine::MulticastEvent<> Back;
};

}  // namespace brenloch
