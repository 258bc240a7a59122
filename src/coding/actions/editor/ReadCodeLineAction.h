#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

class CodeEditorAccess;

// Stores one line of the code editor's text, read through the CodeEditorAccess on editorAccess: the
// text cut at line feeds, empty outside the lines. It finishes on entry.
class ReadCodeLineAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(ReadCodeLineAction);

    engine::Ref<engine::GameObject> editorAccess;
    engine::FsmInt lineIndex;
    engine::FsmString store;

    void Reset() override;
    void OnEnter() override;

private:
    engine::Ref<CodeEditorAccess> access_;
};

}  // namespace brenloch
