#pragma once

#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/ui/account/api/OptionItem.h"
#include "src/ui/account/api/RegisterRequest.h"
#include "src/ui/account/panels/MessagePanel.h"
#include "src/ui/account/screens/TabSelector.h"

namespace brenloch {

// The registration form of a new identifier, with one of the options the backend offered.
class RegistrationPanel : public MessagePanel {
public:
    ENGINE_REFLECTED(RegistrationPanel);

    void Awake() override;

    // modeFlag: the flow came from the login panel.
    void SetOptions(const std::vector<OptionItem>& list, bool modeFlag);
    // Sends nothing without options or with a selection outside them.
    void Submit();

    const std::vector<std::string>& options() const { return options_; }

    engine::Ref<engine::TMP_InputField> firstInput;
    engine::Ref<engine::TMP_InputField> secondInput;
    engine::Ref<TabSelector> optionSelector;
    engine::Ref<engine::TMP_InputField> thirdInput;
    engine::Ref<engine::TMP_InputField> fourthInput;
    engine::Ref<engine::TMP_InputField> numberInput;
    engine::Ref<engine::Button> submitButton;
    engine::Ref<engine::GameObject> modeObject;

    engine::MulticastEvent<RegisterRequest> Submitted;

private:
    std::vector<std::string> options_;
};

}  // namespace brenloch
