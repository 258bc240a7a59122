#pragma once

#include <functional>
#include <string_view>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/text/TMP_Text.h"
#include "platform/ui/controls/Button.h"
#include "src/ui/account/api/UserRecord.h"
#include "src/ui/widgets/ListenerSet.h"

namespace brenloch {

// One row of the user list: the user's name, its first letter, and the id with the extra text.
class UserRowView : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(UserRowView);

    static constexpr std::string_view kNameSeparator = " ";
    static constexpr std::string_view kExtraSeparator = " \u00B7 ";

    void Bind(const UserRecord& user, std::function<void(const UserRecord&)> onChosen);
    void OnDestroy() override;

    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::TMP_Text> nameText;
    engine::Ref<engine::TMP_Text> initialText;
    engine::Ref<engine::TMP_Text> secondLineText;

private:
    ListenerSet click_;
};

}  // namespace brenloch
