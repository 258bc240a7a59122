#pragma once

#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/math/Bounds.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Matrix4x4.h"
#include "platform/core/math/Vector4.h"
#include "platform/core/object/Ref.h"

namespace engine {

class Camera;
class Component;
class GameObject;
class Light;
class LineRenderer;
class Mesh;
class MeshFilter;
class ParticleSystem;
class Renderer;
class Texture;
class Transform;

// One submesh a renderer draws this frame, with the material it draws with.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    int submesh = 0;
    const Texture* texture = nullptr;
    Color color = Color::white();
    Matrix4x4 model;
    Bounds bounds;
    int layer = 0;
    // Drawn after the opaque draws, back to front, blended.
    bool transparent = false;
    bool lit = true;
    // A water surface: shows `reflection` (white when none, so only its colour) where it stands on the
    // screen, tinted by its colour and rippled by `waves`.
    bool water = false;
    const Texture* reflection = nullptr;
    Vector4 waves;
};

// What a frame draws, gathered from the active objects of the world's scenes in one walk of the
// hierarchy: the enabled cameras in drawing order (depth, then creation), the enabled lights, the
// submeshes of the enabled mesh and sprite renderers, the enabled lines and the particle systems with
// live particles. The lists keep their storage from frame to frame.
class FrameScene {
public:
    void Gather();

    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<MeshDraw> meshes;
    std::vector<LineRenderer*> lines;
    std::vector<ParticleSystem*> particles;
    // The enabled mesh and sprite renderers drawn, for the messages sent before a camera draws.
    std::vector<Ref<Renderer>> renderers;

private:
    // What a component is to the frame, by its class.
    enum class Kind { None, MeshFilter, Camera, Light, MeshRenderer, SpriteRenderer, Line, Particles };

    // Found once a class: most of a scene's components are none of these, and telling them apart by
    // casts every frame cost the walk most of its time.
    Kind KindOf(const Component& component);
    void Visit(const Transform& transform);
    // The draws of the object's renderer, with the object's mesh filter (none when it has none).
    void AddRendererDraws(const Renderer& renderer, const GameObject& owner, const MeshFilter* filter);

    std::unordered_map<const std::type_info*, Kind> kinds_;
};

}  // namespace engine
