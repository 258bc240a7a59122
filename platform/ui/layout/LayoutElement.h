/*
 * Supplies fixed answers to the ILayoutElement questions, so it leaves the inherited Calculate
 * steps empty. The size setters share Change, which stores the value and then requests a rebuild.
 */
#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/layout/ILayoutElement.h"

namespace engine {

// Sizes set by hand for the layout groups above it (-1: no opinion); ignoreLayout leaves the object
// out of its parent's group altogether.
class LayoutElement : public MonoBehaviour, public ILayoutElement {
public:
    ENGINE_REFLECTED(LayoutElement);

    // Not part of ILayoutElement: LayoutGroup looks for this component on each child and reads the
    // flag directly while collecting its children.
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore);
    float minWidth() const override { return minWidth_; }
    void SetMinWidth(float value) { Change(minWidth_, value); }
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float value) { Change(minHeight_, value); }
    float preferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float value) { Change(preferredWidth_, value); }
    float preferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float value) { Change(preferredHeight_, value); }
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float value) { Change(flexibleWidth_, value); }
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float value) { Change(flexibleHeight_, value); }
    int layoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int priority);

    void OnEnable() override;
    void OnDisable() override;

private:
    // Takes the member by reference so that one method serves all six sizes.
    void Change(float& setting, float value);
    void MarkParentForRebuild();

    bool ignoreLayout_ = false;
    // Each size is independent, so one can be set while the others stay without an opinion. 0 is
    // an opinion, unlike -1.
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    // One above the interface's default of 0, so a size set here wins over that of a layout group
    // on the same object. If the group reports a minimum of 100 and this one says 40, the result
    // is 40; at -1 the group's 100 stands.
    int layoutPriority_ = 1;
};

}  // namespace engine
