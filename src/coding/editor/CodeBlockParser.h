#pragma once

#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/coding/editor/CodeLine.h"

namespace brenloch {

class CodeEditor;

// Reads the editor's text as numbered blocks: a header line starts one, and the following lines join
// it while they are indented at least as far as the header. Blank lines neither end nor extend a
// block; a less indented line ends it, and lines after that belong to no block until the next header.
class CodeBlockParser : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(CodeBlockParser);

    engine::Ref<CodeEditor> editor;

    void Start() override;

    std::vector<CodeLine> ParseBlocks() const;
    // Logs every body line of every block; not const, as scenes call it by name.
    void LogBlocks();
};

}  // namespace brenloch
