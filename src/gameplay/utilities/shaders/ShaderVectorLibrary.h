#pragma once

#include <string_view>
#include <vector>

#include "platform/core/assets/ScriptableObject.h"
#include "platform/core/reflect/Reflected.h"
#include "src/gameplay/utilities/shaders/ShaderVectorEntry.h"
#include "src/gameplay/utilities/shaders/ShaderVectorExtra.h"

namespace brenloch {

// A data asset of named shader value sets that ShaderVectorApplier picks from by index.
class ShaderVectorLibrary : public engine::ScriptableObject {
public:
    ENGINE_REFLECTED(ShaderVectorLibrary);

    // The index of the first entry (IndexOfA) or extra (IndexOfB) of that name, ignoring case; -1 when
    // none has it.
    int IndexOfA(std::string_view name) const;
    int IndexOfB(std::string_view name) const;

    std::vector<ShaderVectorEntry> entries;
    float defaultRate = 30.0f;
    std::vector<ShaderVectorExtra> extras;
};

}  // namespace brenloch
