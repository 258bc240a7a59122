#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace brenloch {

// Moves the tagged blocks among the container's children one sibling place up past every empty slot before
// them, except a block right after a header block (within two places) or a loop block (within one place).
class ArrangeTaggedChildrenAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(ArrangeTaggedChildrenAction);

    engine::FsmGameObject container;
    engine::FsmArray slots;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
    static int SiblingOf(const engine::Ref<engine::GameObject>& object);
    // Whether block k stays by the header or loop block before it.
    bool Anchored(std::size_t k) const;

    std::vector<engine::Ref<engine::GameObject>> blocks_;
};

}  // namespace brenloch
