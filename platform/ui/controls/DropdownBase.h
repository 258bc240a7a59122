#pragma once

#include <string>
#include <vector>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/controls/DropdownOptionData.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/events/IPointerClickHandler.h"

namespace engine {

class GameObject;
class Image;
class RectTransform;
class Toggle;

// What the two dropdowns share: a list of options, the chosen option's index (value) and the item
// template, the inactive child the open list is built from. Setting a value clamps it to the options
// (0 without options); when it changes, the caption shows the option and onValueChanged is raised with
// it. A left click opens the list: a copy of the template under the dropdown, holding one copy of the
// template's toggle per option (labelled with the option, on for the chosen one); turning an item on
// chooses its option and closes the list.
class DropdownBase : public Selectable, public IPointerClickHandler {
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

    void OnPointerClick(PointerEventData& eventData) override;
    // Opens the list; nothing happens while it is open or without a template holding a toggle.
    void Show();
    void Hide();
    // The open list, or null.
    const Ref<GameObject>& list() const { return list_; }

protected:
    // Shows the text in the caption's text component.
    virtual void ShowCaptionText(const std::string& text) = 0;
    // Shows the text in an item's label (the first text of the caption's kind in the item).
    virtual void ShowItemText(GameObject& item, const std::string& text) = 0;

private:
    void Set(int value, bool notify);
    void AddItem(const Toggle& itemTemplate, int index);

    std::vector<DropdownOptionData> options_;
    int value_ = 0;
    Ref<Image> captionImage_;
    Ref<RectTransform> template_;
    ListenerEvent<int> onValueChanged_;
    Ref<GameObject> list_;
};

}  // namespace engine
