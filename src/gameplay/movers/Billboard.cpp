/*
 * Turns its object toward the main camera in each Update, asking for the camera anew so that a
 * change of main camera is followed.
 */
#include "src/gameplay/movers/Billboard.h"

#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/render/camera/Camera.h"

namespace brenloch {

void Billboard::Reflect(engine::TypeBuilder<Billboard>&) {}
ENGINE_REFLECTION(Billboard);

void Billboard::Update() {
    if (const engine::Ref<engine::Camera> camera = engine::Camera::main())
        transform().LookAt(camera->transform().position());
}

}  // namespace brenloch
