#pragma once

namespace brenloch {

// What happens when the player confirms a dialog.
class IDialogAnswerHandler {
public:
    virtual ~IDialogAnswerHandler() = default;
    virtual void OnAnswer() = 0;
};

}  // namespace brenloch
