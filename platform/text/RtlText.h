#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/text/TextMeshProUGUI.h"

namespace engine {

// The text component of the right-to-left text package: a canvas text that is right to left from the
// start, its text kept as given and shaped right to left when laid out (each Arabic letter in its
// joined form, the first character at the right end of its line).
class RtlText : public TextMeshProUGUI {
public:
    ENGINE_REFLECTED(RtlText);

    RtlText() { SetIsRightToLeftText(true); }
};

}  // namespace engine
