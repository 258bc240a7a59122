#pragma once

#include <string>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/text/TMP_Text.h"
#include "src/ui/account/panels/ScalePanel.h"

namespace brenloch {

// A scale panel with one message line, emptied once the panel is hidden.
class MessagePanel : public ScalePanel {
public:
    ENGINE_REFLECTED(MessagePanel);

    void SetMessage(std::string text);
    void ClearMessage();
    // The message shown; empty without a message text.
    std::string message() const;

    engine::Ref<engine::TMP_Text> messageText;

protected:
    void OnAfterHidden() override;
};

}  // namespace brenloch
