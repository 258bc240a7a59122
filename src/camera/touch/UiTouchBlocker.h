#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

class TouchGestureReader;

// Keeps a press that begins on the user interface from becoming a camera gesture: the gesture reader
// is suspended until every pointer is up. A press that begins on the scene and moves onto the UI is
// left alone.
class UiTouchBlocker : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(UiTouchBlocker);

    // Whether an event system runs and its mouse pointer, or a touch that began this frame, is over UI.
    static bool IsPointerOverUi();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Ref<TouchGestureReader> reader_;
    bool pointerWasDown_ = false;
};

}  // namespace brenloch
