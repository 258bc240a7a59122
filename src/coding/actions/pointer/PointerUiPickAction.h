#pragma once

#include "platform/core/math/Vector2.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace brenloch {

// Stores the UI object under the pointer (the first touch, else the mouse): the first raycast result
// that is active and has a graphic taking raycasts, or none. On desktop the mouse picks without a
// button when hover is on. With holdAfterRelease the last pick outlives a release by holdFrames + 1
// frames. The pointer history survives a new entry of the state.
class PointerUiPickAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(PointerUiPickAction);

    engine::FsmGameObject store;
    bool everyFrame = false;
    bool hover = true;
    bool holdAfterRelease = true;
    engine::FsmInt holdFrames;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void ReadPointer();
    void Pick();
    // Whether the held pick counts down this frame instead of picking anew.
    bool HoldingAfterRelease();
    engine::Ref<engine::GameObject> FirstTargetUnderPointer() const;

    engine::Vector2 position_;
    int pointerId_ = -1;
    bool pressed_ = false;
    bool wasPressed_ = false;
    engine::Ref<engine::GameObject> lastPicked_;
    int countdown_ = 0;
};

}  // namespace brenloch
