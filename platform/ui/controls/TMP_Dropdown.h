/*
 * Declares a dropdown that decides only where text goes: the base hands over strings through two
 * overrides, and the class writes them into text-mesh labels.
 */
#pragma once

#include <string>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/controls/DropdownBase.h"

namespace engine {

class TMP_Text;

// The text-mesh dropdown, with a TMP_Text caption.
class TMP_Dropdown : public DropdownBase {
public:
    ENGINE_REFLECTED(TMP_Dropdown);

    const Ref<TMP_Text>& captionText() const { return captionText_; }
    void SetCaptionText(Ref<TMP_Text> text);

protected:
    void ShowCaptionText(const std::string& text) override;
    void ShowItemText(GameObject& item, const std::string& text) override;

private:
    // May be null, in which case the caption text is shown nowhere.
    Ref<TMP_Text> captionText_;
};

}  // namespace engine
