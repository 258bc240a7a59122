#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"
#include "src/gameplay/pointer/IDraggable.h"

namespace brenloch {

// An object the pointer drag moves: it goes to each position the drag gives (the pointer on the drag
// plane, where it was grabbed kept) and stays at the last. A rigid body of its own is moved with it and
// keeps no speed from before, so a held object does not fall away.
class DraggableObject : public engine::MonoBehaviour, public IDraggable {
public:
    ENGINE_REFLECTED(DraggableObject);

    void BeginDrag(const engine::Vector3& point) override;
    void DragTo(const engine::Vector3& position) override;
    void EndDrag(const engine::Vector3& position) override;

private:
    void MoveTo(const engine::Vector3& position);
};

}  // namespace brenloch
