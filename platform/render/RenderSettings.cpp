/*
 * Passes the ambient light straight through to the shared RenderState and keeps no copy here.
 */
#include "platform/render/RenderSettings.h"

#include "platform/render/RenderState.h"

namespace engine {

Color RenderSettings::ambientLight() {
    return RenderState::Get().ambientLight;
}

void RenderSettings::SetAmbientLight(const Color& color) {
    RenderState::Get().ambientLight = color;
}

}  // namespace engine
