#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/core/math/Matrix4x4.h"
#include "platform/render/gl/FrameScene.h"
#include "platform/render/gl/GlFrameRecord.h"
#include "platform/render/images/Bitmap.h"
#include "platform/render/particles/ParticleRenderModule.h"

namespace engine {

class CanvasDrawer;
class GlMeshCache;
class GlProgram;
class GlShadowMap;
class GlSky;
class GlTextureCache;
class GlTriangleStream;
class LineRenderer;
class ParticleSystem;
class Texture;

// Draws the world's render data with OpenGL 3.3 core into the current context's default framebuffer.
// It keeps its GPU copies between frames; make it after the context is current and drop it before.
//
// A frame draws every enabled camera in depth order into its rect of the screen or of its target texture,
// cleared as its clear flags say (to the default procedural sky for the skybox), showing the layers of its
// culling mask: the opaque submeshes first, grouped into one instanced draw per mesh, submesh and texture,
// then the transparent ones and the sprites back to front, then the lines and the particles as strips and
// squares that face the camera, each system with its texture and blending. Meshes are lit by the ambient
// light and the first kMaxLights lights; the brightest directional light casts shadows when it asks for them
// and the quality settings allow. A camera draws the world-space canvases and its own screen-space-camera
// canvases after its scene; the overlay canvases are drawn over all of it.
class GlRenderer {
public:
    // Thrown, with one line, when the current context cannot run the renderer.
    class InitError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // One frame of a drawable of width x height pixels: every enabled camera, then the canvases; nothing
    // for a drawable of no pixels (a minimised window).
    void DrawFrame(int width, int height);
    // What the last frame left in the default framebuffer.
    Bitmap ReadFrame(int width, int height) const;

    // The draw calls of the last frame.
    int drawCalls() const { return drawCalls_; }
    // Records what the next frame does on the device into lastRecord(), as a frame debugger does.
    void RecordNextFrame() { recordNextFrame_ = true; }
    const GlFrameRecord& lastRecord() const { return record_; }

private:
    void UploadLights();
    // The main light's shadow map, when one is cast; its world-to-light-clip matrix in `lightSpace`.
    bool DrawShadowMap(Matrix4x4& lightSpace);
    // Sends the renderers in the camera's view their will-render message, with the camera as the current
    // one, and draws the camera renders those ask for (a reflection into its texture); true when any.
    bool DrawRendersAskedBefore(Camera& camera, int width, int height);
    void DrawCamera(Camera& camera, int width, int height, bool invertCulling);
    // Binds the camera's target with its rect as viewport; false for a rect of no pixels.
    bool BindTarget(const Camera& camera, int width, int height);
    void Clear(const Camera& camera);
    void ClearBuffers(unsigned bits);
    void DrawMeshes(const Matrix4x4& viewProjection, const Vector3& eye, int cullingMask);
    // Draws the meshes in order_, one instanced draw per run of the same batch; `shaded` sets the
    // lit program's per-batch state.
    void DrawOrder(bool shaded, const GlProgram& program);
    void DrawInstances(std::size_t first, std::size_t end);
    void DrawStrips(const Camera& camera, const Matrix4x4& viewProjection, const Vector3& eye);
    void DrawParticles(const ParticleSystem& system, const Matrix4x4& worldToCamera,
                       const Matrix4x4& viewProjection);
    // Draws what the stream holds showing `texture` (white when none), blended by `blend`.
    void DrawStream(const Matrix4x4& viewProjection, const Texture* texture, ParticleBlendMode blend);
    // Facing the camera: along `towardCamera` for an orthographic camera, else toward the eye.
    void AddLine(const LineRenderer& line, const Vector3* towardCamera, const Vector3& eye);

    std::unique_ptr<GlProgram> lit_;
    std::unique_ptr<GlProgram> shadow_;
    std::unique_ptr<GlProgram> unlit_;
    std::unique_ptr<GlProgram> canvasProgram_;
    unsigned instanceBuffer_ = 0;
    std::size_t instanceBufferBytes_ = 0;
    std::unique_ptr<GlMeshCache> meshes_;
    std::unique_ptr<GlTextureCache> textures_;
    std::unique_ptr<GlShadowMap> shadowMap_;
    std::unique_ptr<GlSky> sky_;
    std::unique_ptr<GlTriangleStream> stream_;
    std::unique_ptr<CanvasDrawer> canvas_;
    FrameScene scene_;
    GlFrameRecord record_;
    bool recordNextFrame_ = false;
    std::vector<std::size_t> order_;
    std::vector<float> sortKeys_;
    std::vector<float> instances_;
    int shadowLight_ = -1;
    std::uint64_t frame_ = 0;
    int drawCalls_ = 0;
};

}  // namespace engine
