#pragma once

#include <string>
#include <vector>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/controls/DropdownOptionData.h"
#include "platform/ui/controls/Selectable.h"

namespace engine {

class Image;
class RectTransform;

// What the two dropdowns share: a list of options, the chosen option's index (value) and the item
// template, the inactive child the open list is built from (headless, the list never opens). Setting a
// value clamps it to the options (0 without options); when it changes, the caption shows the option
// and onValueChanged is raised with it.
class DropdownBase : public Selectable {
public:
    ENGINE_REFLECTED(DropdownBase);

    const std::vector<DropdownOptionData>& options() const { return options_; }
    void SetOptions(std::vector<DropdownOptionData> options);
    void ClearOptions();
    void AddOptions(const std::vector<DropdownOptionData>& options);
    void AddOptions(const std::vector<std::string>& texts);

    int value() const { return value_; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    // Shows the chosen option in the caption; nothing chosen (no options) shows an empty caption.
    void RefreshShownValue();

    const Ref<Image>& captionImage() const { return captionImage_; }
    void SetCaptionImage(Ref<Image> image);
    const Ref<RectTransform>& templateTransform() const { return template_; }
    void SetTemplate(Ref<RectTransform> itemTemplate) { template_ = std::move(itemTemplate); }

    ListenerEvent<int>& onValueChanged() { return onValueChanged_; }

protected:
    // Shows the text in the caption's text component.
    virtual void ShowCaptionText(const std::string& text) = 0;

private:
    void Set(int value, bool notify);

    std::vector<DropdownOptionData> options_;
    int value_ = 0;
    Ref<Image> captionImage_;
    Ref<RectTransform> template_;
    ListenerEvent<int> onValueChanged_;
};

}  // namespace engine
