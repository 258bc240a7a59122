#pragma once

#include <memory>

#include "platform/core/object/Component.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/render/mesh/Mesh.h"

namespace engine {

// Gives its game object a mesh: the renderers of the object draw it and take their bounds from it.
class MeshFilter final : public Component {
public:
    ENGINE_REFLECTED(MeshFilter);

    const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { sharedMesh_ = std::move(mesh); }

private:
    std::shared_ptr<Mesh> sharedMesh_;
};

}  // namespace engine
