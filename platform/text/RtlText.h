#pragma once

#include <string>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {

// The text component of the right-to-left text package: it keeps and shows its text exactly as given
// (shaping right-to-left scripts is the package's own affair, outside a headless run).
class RtlText : public MonoBehaviour {
public:
    ENGINE_REFLECTED(RtlText);

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

}  // namespace engine
