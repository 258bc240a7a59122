/*
 * Keeps the invert-culling switch in the shared RenderState, so an engine reset turns it off.
 */
#include "platform/render/GL.h"

#include "platform/render/RenderState.h"

namespace engine {

bool GL::invertCulling() {
    return RenderState::Get().invertCulling;
}

void GL::SetInvertCulling(bool invert) {
    RenderState::Get().invertCulling = invert;
}

}  // namespace engine
