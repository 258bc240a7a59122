/*
 * Makes textures for cameras to draw into: Create checks the size and depth bits before it builds
 * anything, then gives the texture to the current world and returns a Ref to it.
 */
#include "platform/render/materials/RenderTexture.h"

#include <memory>
#include <string>

#include "platform/core/app/Debug.h"
#include "platform/core/object/World.h"

namespace engine {
namespace {

bool IsDepthBufferSize(int depthBits) {
    return depthBits == 0 || depthBits == 16 || depthBits == 24 || depthBits == 32;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture({}, width, height), depth_(depthBits) {}

Ref<RenderTexture> RenderTexture::Create(int width, int height, int depthBits) {
    if (!HasValidSize("RenderTexture.Create", {}, width, height))
        return {};
    if (!IsDepthBufferSize(depthBits)) {
        Debug::LogError("RenderTexture.Create: the depth buffer takes 0, 16, 24 or 32 bits, not " +
                        std::to_string(depthBits));
        return {};
    }
    auto texture = std::make_shared<RenderTexture>(width, height, depthBits);
    // The Ref is taken from the raw pointer first, because the move into Adopt leaves the local
    // pointer empty.
    Ref<RenderTexture> created(texture.get());
    World::Current().Adopt(std::move(texture));
    return created;
}

}  // namespace engine
