#pragma once

#include "platform/core/object/Ref.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/editor/CodeEditor.h"
#include "tests/support/EngineWorld.h"

namespace brenloch::test {

// An editor on a multi-line field, with overlay, gutter and auto-indent, started and focused, beside an
// event system.
struct EditorScene {
    static EditorScene Make(EngineWorld& world);

    engine::Ref<engine::TMP_InputField> field;
    engine::Ref<CodeEditor> editor;
};

}  // namespace brenloch::test
