#pragma once

#include <memory>
#include <string_view>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

class ShaderVectorLibrary;

// Gives the renderer on its object one shader vector from an entry of a library: (first, second,
// value0 x value2 x scale2, value0 x scale1) under kProperty, through the one property block all
// appliers share. It applies at awake, on every enabling and after Init; an entry index outside the
// library's entries applies nothing.
class ShaderVectorApplier : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(ShaderVectorApplier);

    static constexpr std::string_view kProperty = "_EntryParams";

    void Awake() override { Apply(); }
    void OnEnable() override { Apply(); }
    void Init(std::shared_ptr<ShaderVectorLibrary> newLibrary, int newIndex, float newScale1, float newScale2,
              engine::Ref<engine::GameObject> newExtra);
    void Apply();

    std::shared_ptr<ShaderVectorLibrary> library;
    int entryIndex = 0;
    float scale1 = 0.0f;
    float scale2 = 1.0f;
    engine::Ref<engine::GameObject> extra;
};

}  // namespace brenloch
