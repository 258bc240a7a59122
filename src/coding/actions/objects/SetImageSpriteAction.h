#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Shows the Sprite held by sprite on the object's Image; a missing Image or a value that is no Sprite is
// warned about.
class SetImageSpriteAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(SetImageSpriteAction);

    engine::FsmOwnerDefault gameObject;
    engine::FsmObject sprite;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch
