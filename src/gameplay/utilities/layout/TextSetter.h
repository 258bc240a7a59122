#pragma once

#include <string>
#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Text;
}

namespace brenloch {

// Writes one text into several text components, at start-up and whenever Apply is called.
class TextSetter : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(TextSetter);

    void Start() override { Apply(); }
    void Apply();

    std::vector<engine::Ref<engine::Text>> texts;
    std::string text = "New Text";
};

}  // namespace brenloch
