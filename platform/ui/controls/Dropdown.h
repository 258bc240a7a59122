#pragma once

#include <string>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/controls/DropdownBase.h"

namespace engine {

class Text;

// The dropdown of the engine's own UI, with a Text caption.
class Dropdown : public DropdownBase {
public:
    ENGINE_REFLECTED(Dropdown);

    const Ref<Text>& captionText() const { return captionText_; }
    void SetCaptionText(Ref<Text> text);

protected:
    void ShowCaptionText(const std::string& text) override;
    void ShowItemText(GameObject& item, const std::string& text) override;

private:
    Ref<Text> captionText_;
};

}  // namespace engine
