#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Lowers the vector variable by amount: (x, y - amount, z).
class LowerVectorAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(LowerVectorAction);

    engine::FsmInt amount;
    engine::FsmVector3 vector;

    void Reset() override;
    void OnEnter() override;
};

}  // namespace brenloch
