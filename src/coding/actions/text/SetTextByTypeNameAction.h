#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace brenloch {

// Sets a text on the target whatever kind of text component it carries: a component of one of the
// named text types gets its text member set by name and then its refresh methods called; else a
// legacy Text is set; else the first component whose text member takes the value. Only registered
// types, their serialized members and their registered methods are reached. Optionally every frame.
class SetTextByTypeNameAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(SetTextByTypeNameAction);

    static constexpr std::array<std::string_view, 2> kTextTypeNames{"RtlText", "TMP_Text"};
    static constexpr std::string_view kTextMemberName = "text";
    static constexpr std::array<std::string_view, 4> kRefreshMethodNames{"ForceMeshUpdate", "SetAllDirty",
                                                                         "UpdateText", "Refresh"};

    engine::FsmOwnerDefault gameObject;
    engine::FsmString text;
    bool everyFrame = false;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Apply();
    // Whether the target carries a component of a named text type (set and refreshed then).
    static bool SetNamedTextType(const engine::GameObject& target, const std::string& value);
    static bool SetFirstTextMember(const engine::GameObject& target, const std::string& value);
};

}  // namespace brenloch
