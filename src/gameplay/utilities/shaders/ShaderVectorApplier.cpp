/*
 * Combines one library entry with two scales into a four-part vector and hands it to the renderer
 * in a property block. Nothing watches the fields, so after changing them directly a caller has to
 * run Apply for the change to show.
 */
#include "src/gameplay/utilities/shaders/ShaderVectorApplier.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/render/renderers/MaterialPropertyBlock.h"
#include "platform/render/renderers/Renderer.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/gameplay/utilities/shaders/ShaderVectorLibrary.h"

namespace brenloch {
namespace {

// Built on first use and shared by every applier, so it holds what the last Apply wrote; each
// Apply must write its vector before passing the block on.
engine::MaterialPropertyBlock& SharedShaderVectorBlock() {
    static engine::MaterialPropertyBlock block;
    return block;
}

}  // namespace

void ShaderVectorApplier::Reflect(engine::TypeBuilder<ShaderVectorApplier>& type) {
    type.Field("library", &ShaderVectorApplier::library)
        .Field("entryIndex", &ShaderVectorApplier::entryIndex)
        .Field("scale1", &ShaderVectorApplier::scale1)
        .Field("scale2", &ShaderVectorApplier::scale2)
        .Field("extra", &ShaderVectorApplier::extra);
}
ENGINE_REFLECTION(ShaderVectorApplier);

void ShaderVectorApplier::Init(std::shared_ptr<ShaderVectorLibrary> newLibrary, int newIndex, float newScale1,
                               float newScale2, engine::Ref<engine::GameObject> newExtra) {
    library = std::move(newLibrary);
    entryIndex = newIndex;
    scale1 = newScale1;
    scale2 = newScale2;
    extra = std::move(newExtra);
    // Comes last, once all the fields are set. An Awake that ran before Init with no library
    // applied nothing.
    Apply();
}

void ShaderVectorApplier::Apply() {
    if (library == nullptr || entryIndex < 0 ||
        static_cast<std::size_t>(entryIndex) >= library->entries.size())
        return;
    const engine::Ref<engine::Renderer> renderer = gameObject().GetComponent<engine::Renderer>();
    if (!HasRequiredReference(renderer, *this, "renderer"))
        return;
    const ShaderVectorEntry& entry = library->entries[static_cast<std::size_t>(entryIndex)];
    engine::MaterialPropertyBlock& block = SharedShaderVectorBlock();
    // With first 2, second 3, value0 0.5, value2 4, scale1 10 and scale2 1 the vector is (2, 3, 2,
    // 5). At the default scale1 of 0 the last part is 0.
    block.SetVector(kProperty, {static_cast<float>(entry.first), static_cast<float>(entry.second),
                                entry.value0 * entry.value2 * scale2, entry.value0 * scale1});
    renderer->SetPropertyBlock(block);
}

}  // namespace brenloch
