#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/text/TMP_Text.h"

namespace engine {

// The text component of canvas UI.
class TextMeshProUGUI : public TMP_Text {
public:
    ENGINE_REFLECTED(TextMeshProUGUI);
};

}  // namespace engine
