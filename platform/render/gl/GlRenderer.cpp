/*
 * Turns the gathered scene into GL calls: lights, then the shadow map, then the cameras one by
 * one, then the overlay canvases. The mesh passes choose and sort indices into scene_.meshes in
 * order_, DrawOrder cuts that list into runs of equal batches, and DrawInstances streams a run's
 * matrices and colours and draws it. order_, instances_ and the triangle stream are scratch space
 * shared by the passes, so a pass must draw what it put there before the next one starts.
 * UploadLights has to run before DrawShadowMap, which reads the shadowLight_ it chose.
 */
#define GL_GLEXT_PROTOTYPES
#include "platform/render/gl/GlRenderer.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <tuple>

#include "platform/core/app/QualitySettings.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/render/GL.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderState.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/camera/GeometryUtility.h"
#include "platform/render/camera/RenderMessages.h"
#include "platform/render/gl/CanvasDrawer.h"
#include "platform/render/gl/GlKept.h"
#include "platform/render/gl/GlMatrix.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/GlShadowMap.h"
#include "platform/render/gl/GlSky.h"
#include "platform/render/gl/GlTextureCache.h"
#include "platform/render/gl/GlTriangleStream.h"
#include "platform/render/lighting/Light.h"
#include "platform/render/materials/RenderTexture.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/render/renderers/LineRenderer.h"
#include "platform/render/renderers/Renderer.h"

namespace engine {
namespace {

// Device copies unused for this many frames are dropped.
constexpr std::uint64_t kKeepUnusedFrames = 300;
constexpr int kCullingLayerCount = 32;

// A mask of 5 (binary 101) shows layers 0 and 2, and -1 shows all 32. The range test comes first
// because a shift by a negative count or by 32 is undefined; the unsigned cast keeps bit 31 an
// ordinary bit.
bool MaskShows(int mask, int layer) {
    return layer >= 0 && layer < kCullingLayerCount && (static_cast<unsigned>(mask) & (1u << layer)) != 0;
}

// Whatever is set once per draw call must be equal here. Model matrix and colour are left out
// because they travel per instance, so differently placed and tinted copies still share a call.
bool SameBatch(const MeshDraw& a, const MeshDraw& b) {
    return a.mesh == b.mesh && a.submesh == b.submesh && a.texture == b.texture && a.lit == b.lit &&
           a.water == b.water && a.reflection == b.reflection && a.waves == b.waves;
}

// Orders draws so that equal ones become neighbours, which is what DrawOrder needs to join them.
// The order of the pointers themselves has no meaning on screen.
bool BatchBefore(const MeshDraw& a, const MeshDraw& b) {
    return std::tie(a.mesh, a.submesh, a.texture, a.lit, a.water, a.reflection) <
           std::tie(b.mesh, b.submesh, b.texture, b.lit, b.water, b.reflection);
}

// Rounds an edge, not a size, so two rects that share a fraction share a pixel edge. At 101
// pixels, 0.5 gives 50.5 and rounds to 51: the left half is 51 wide, the right half 50, with no
// gap or overlap.
int PixelEdge(float fraction, int size) {
    return static_cast<int>(std::lround(std::clamp(fraction, 0.0f, 1.0f) * static_cast<float>(size)));
}

void PutFour(float* out, const Vector4& values) {
    out[0] = values.x;
    out[1] = values.y;
    out[2] = values.z;
    out[3] = values.w;
}

}  // namespace

GlRenderer::GlRenderer() {
    // glGetString gives null without a current context, so this is tested before the first GL
    // object is made.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (version == nullptr)
        throw InitError("no current OpenGL context");
    lit_ = std::make_unique<GlProgram>(GlShaders::kLitVertex, GlShaders::kLitFragment);
    shadow_ = std::make_unique<GlProgram>(GlShaders::kShadowVertex, GlShaders::kShadowFragment);
    unlit_ = std::make_unique<GlProgram>(GlShaders::kUnlitVertex, GlShaders::kUnlitFragment);
    canvasProgram_ = std::make_unique<GlProgram>(GlShaders::kUnlitVertex, GlShaders::kCanvasFragment);
    glGenBuffers(1, &instanceBuffer_);
    meshes_ = std::make_unique<GlMeshCache>(instanceBuffer_);
    textures_ = std::make_unique<GlTextureCache>();
    shadowMap_ = std::make_unique<GlShadowMap>();
    sky_ = std::make_unique<GlSky>(record_);
    stream_ = std::make_unique<GlTriangleStream>(record_);
    canvas_ = std::make_unique<CanvasDrawer>(*canvasProgram_, *stream_, *textures_, record_);
    // A sampler uniform holds a texture unit number and keeps it for the life of the program, so
    // once is enough. The units must match the glActiveTexture calls in DrawFrame and DrawOrder.
    // glUniform acts on the program in use, hence each Use() first.
    lit_->Use();
    glUniform1i(lit_->Uniform("uMainTex"), 0);
    glUniform1i(lit_->Uniform("uShadowMap"), 1);
    glUniform1i(lit_->Uniform("uReflectionTex"), 2);
    unlit_->Use();
    glUniform1i(unlit_->Uniform("uMainTex"), 0);
    canvasProgram_->Use();
    glUniform1i(canvasProgram_->Uniform("uMainTex"), 0);
}

// Users go before what they use: the canvas drawer was given references to the stream and the
// texture cache, and the mesh cache was given the instance buffer. The programs follow as members,
// after this body.
GlRenderer::~GlRenderer() {
    canvas_.reset();
    stream_.reset();
    sky_.reset();
    shadowMap_.reset();
    textures_.reset();
    meshes_.reset();
    glDeleteBuffers(1, &instanceBuffer_);
}

void GlRenderer::DrawFrame(int width, int height) {
    drawCalls_ = 0;
    // A minimised window has nothing to draw into.
    if (width <= 0 || height <= 0)
        return;
    ++frame_;
    // A frame skipped for having no pixels returns before this, so the request to record waits for
    // the next frame that is really drawn.
    if (recordNextFrame_)
        record_.Start();
    recordNextFrame_ = false;
    scene_.Gather();
    canvas_->Gather();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    // glClear obeys the scissor box and the depth mask, and the last frame may have left either
    // set. Pixels that no camera covers stay black from this clear.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    record_.AddClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    UploadLights();
    Matrix4x4 lightSpace = Matrix4x4::identity();
    const bool shadowed = DrawShadowMap(lightSpace);
    lit_->Use();
    GlMatrix::SetUniform(lit_->Uniform("uLightSpace"), lightSpace);
    // shadowLight_ may still name a light when no map was drawn, as with shadows switched off in
    // the quality settings, so the result of DrawShadowMap decides.
    glUniform1i(lit_->Uniform("uShadowLight"), shadowed ? shadowLight_ : -1);
    // The shadow map is bound to unit 1 once for all cameras; DrawOrder itself switches only units
    // 0 and 2.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap_->texture());
    // By index: a camera's messages may make the scene be gathered again.
    for (std::size_t i = 0; i < scene_.cameras.size(); ++i) {
        Camera& camera = *scene_.cameras[i];
        if (DrawRendersAskedBefore(camera, width, height))
            scene_.Gather();
        DrawCamera(camera, width, height, GL::invertCulling());
    }
    glDisable(GL_SCISSOR_TEST);
    canvas_->DrawOverlays(width, height, frame_);
    drawCalls_ += canvas_->drawCalls();
    // The check runs every 300 frames, so a copy can outlive that span: one last used in frame 299
    // goes in frame 600, one last used in frame 301 stays until frame 900.
    if (frame_ % kKeepUnusedFrames == 0) {
        meshes_->DropUnusedSince(frame_ - kKeepUnusedFrames);
        textures_->DropUnusedSince(frame_ - kKeepUnusedFrames);
    }
    record_.Stop();
}

// Packs each light into three four-float slots: position with the type, direction with the cosine
// of half the spot angle, and colour times intensity with the range. Slots past the count stay
// zero. It also picks the light that casts shadows, among the lights uploaded here only, so
// shadowLight_ indexes both the uniform arrays and scene_.lights.
void GlRenderer::UploadLights() {
    constexpr int kMax = GlShaders::kMaxLights;
    const int count = std::min(static_cast<int>(scene_.lights.size()), kMax);
    float positions[kMax * 4] = {};
    float directions[kMax * 4] = {};
    float colors[kMax * 4] = {};
    shadowLight_ = -1;
    // Starting below zero lets a light of intensity 0 be chosen; the strict comparison below keeps
    // the first of equally bright lights.
    float brightest = -1.0f;
    for (int i = 0; i < count; ++i) {
        const Light& light = *scene_.lights[static_cast<std::size_t>(i)];
        const Vector3 position = light.transform().position();
        const Vector3 forward = light.transform().forward();
        // Half the full cone angle, as a cosine: a spot of 60 degrees gives cos 30, about 0.866.
        const float cosHalfAngle = std::cos(light.spotAngle * 0.5f * Mathf::Deg2Rad);
        const float type = static_cast<float>(static_cast<int>(light.type));
        PutFour(positions + i * 4, {position.x, position.y, position.z, type});
        PutFour(directions + i * 4, {forward.x, forward.y, forward.z, cosHalfAngle});
        const Color shine = light.color * light.intensity;
        PutFour(colors + i * 4, {shine.r, shine.g, shine.b, light.range});
        if (light.type == LightType::Directional && light.shadows != LightShadows::None &&
            light.intensity > brightest) {
            brightest = light.intensity;
            shadowLight_ = i;
        }
    }
    lit_->Use();
    glUniform1i(lit_->Uniform("uLightCount"), count);
    glUniform4fv(lit_->Uniform("uLightPosition"), kMax, positions);
    glUniform4fv(lit_->Uniform("uLightDirection"), kMax, directions);
    glUniform4fv(lit_->Uniform("uLightColor"), kMax, colors);
    const Color ambient = RenderSettings::ambientLight();
    glUniform3f(lit_->Uniform("uAmbient"), ambient.r, ambient.g, ambient.b);
}

// Fits an orthographic view of the light around all opaque lit meshes, whether or not a camera
// sees them, since a mesh out of view can still cast into it. On false, lightSpace is left as the
// caller set it.
bool GlRenderer::DrawShadowMap(Matrix4x4& lightSpace) {
    if (shadowLight_ < 0 || QualitySettings::shadows() == ShadowQuality::Disable)
        return false;
    order_.clear();
    for (std::size_t i = 0; i < scene_.meshes.size(); ++i) {
        if (scene_.meshes[i].lit && !scene_.meshes[i].transparent)
            order_.push_back(i);
    }
    if (order_.empty())
        return false;
    Bounds covered = scene_.meshes[order_.front()].bounds;
    for (std::size_t index : order_)
        covered.Encapsulate(scene_.meshes[index].bounds);
    // Half the diagonal of the box, so the sphere of this radius holds it at whatever angle the
    // light stands: extents (3, 4, 0) give 5. The lower limit keeps the projection from collapsing
    // to no volume.
    const float radius = std::max(covered.extents.magnitude(), 0.01f);
    const Transform& light = scene_.lights[static_cast<std::size_t>(shadowLight_)]->transform();
    // The view point lies two radii behind the centre, against the light's direction. With radius
    // 5 it is 10 away and the casters lie between depths 5 and 15, inside the near and far planes
    // at 2.5 and 17.5.
    const Matrix4x4 lightToWorld =
        Matrix4x4::TRS(covered.center - light.forward() * (radius * 2.0f), light.rotation(), Vector3::one());
    // The light looks along its own +z while the projection looks down -z, so z is flipped between
    // the two.
    lightSpace = Matrix4x4::Ortho(-radius, radius, -radius, radius, radius * 0.5f, radius * 3.5f) *
                 Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * lightToWorld.inverse();
    std::sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
        return BatchBefore(scene_.meshes[a], scene_.meshes[b]);
    });
    shadowMap_->BindForDrawing();
    record_.AddClear(GL_DEPTH_BUFFER_BIT);
    shadow_->Use();
    GlMatrix::SetUniform(shadow_->Uniform("uViewProjection"), lightSpace);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Pushes the stored depths slightly away from the light, more on steep slopes, so that a
    // surface does not shadow itself through rounding.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    DrawOrder(false, *shadow_);
    glDisable(GL_POLYGON_OFFSET_FILL);
    return true;
}

// The messages go out first and the renders they asked for are drawn afterwards, before the asking
// camera, so their textures are ready for it. Those renders go straight to DrawCamera and send no
// messages of their own, which keeps two facing mirrors from recursing.
bool GlRenderer::DrawRendersAskedBefore(Camera& camera, int width, int height) {
    RenderState& state = RenderState::Get();
    const std::uint64_t recordsBefore = state.renderRecordsMade();
    const Ref<Camera> outerCamera = state.currentCamera;
    state.currentCamera = Ref<Camera>(&camera);
    const auto planes =
        GeometryUtility::CalculateFrustumPlanes(camera.projectionMatrix() * camera.worldToCameraMatrix());
    for (const Ref<Renderer>& renderer : scene_.renderers) {
        // An earlier receiver may have destroyed it.
        if (renderer != nullptr && MaskShows(camera.cullingMask(), renderer->gameObject().layer()) &&
            GeometryUtility::TestPlanesAABB(planes, renderer->bounds()))
            RenderMessages::SendWillRenderObject(renderer->gameObject());
    }
    // Put back before drawing, so the camera is current only while the receivers run.
    state.currentCamera = outerCamera;
    const auto& records = state.renderRecords();
    // The new records are the last ones in the list. If the counter went from 10 to 12 and the
    // list holds 5, made is 2 and the loop visits 3 and 4. The minimum keeps the start index from
    // wrapping when the list holds fewer than were made.
    const std::size_t made = std::min<std::size_t>(
        records.size(), static_cast<std::size_t>(state.renderRecordsMade() - recordsBefore));
    for (std::size_t i = records.size() - made; i < records.size(); ++i) {
        if (records[i].camera != nullptr)
            DrawCamera(*records[i].camera, width, height, records[i].invertCulling);
    }
    return made > 0;
}

// The target is bound first because the clear must be held to the camera's rect. Opaque meshes lay
// down the depth that the strips and canvases coming later can be tested against.
void GlRenderer::DrawCamera(Camera& camera, int width, int height, bool invertCulling) {
    if (!BindTarget(camera, width, height))
        return;
    Clear(camera);
    const Matrix4x4 worldToCamera = camera.worldToCameraMatrix();
    const Matrix4x4 viewProjection = camera.projectionMatrix() * worldToCamera;
    // Taken from the view matrix itself, so sorting and strips agree with the view being drawn.
    const Vector3 eye = worldToCamera.inverse().GetPosition();
    // Front faces wind clockwise here; a mirrored view turns the winding round, and without the
    // switch culling would remove the faces that should show.
    glFrontFace(invertCulling ? GL_CCW : GL_CW);
    DrawMeshes(viewProjection, eye, camera.cullingMask());
    DrawStrips(camera, viewProjection, eye);
    canvas_->DrawInCamera(camera, viewProjection, frame_);
}

// The rect is in fractions of the target, which is the render texture's own size when there is one
// and the window's otherwise.
bool GlRenderer::BindTarget(const Camera& camera, int width, int height) {
    const RenderTexture* target = camera.targetTexture().get();
    glBindFramebuffer(GL_FRAMEBUFFER, target != nullptr ? textures_->Framebuffer(*target, frame_) : 0);
    const int targetWidth = target != nullptr ? target->width() : width;
    const int targetHeight = target != nullptr ? target->height() : height;
    const Rect& rect = camera.rect();
    const int left = PixelEdge(rect.xMin(), targetWidth);
    const int bottom = PixelEdge(rect.yMin(), targetHeight);
    const int pixelsWide = PixelEdge(rect.xMax(), targetWidth) - left;
    const int pixelsHigh = PixelEdge(rect.yMax(), targetHeight) - bottom;
    if (pixelsWide <= 0 || pixelsHigh <= 0)
        return false;
    glViewport(left, bottom, pixelsWide, pixelsHigh);
    // The viewport does not limit glClear; the scissor does, and it keeps one camera's clear from
    // wiping the picture of another beside it.
    glScissor(left, bottom, pixelsWide, pixelsHigh);
    glEnable(GL_SCISSOR_TEST);
    return true;
}

void GlRenderer::Clear(const Camera& camera) {
    // With depth writes off, glClear would leave the old depth in place.
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags()) {
        case CameraClearFlags::Skybox:
            // Colour is not cleared, as the sky is drawn over the rect next.
            ClearBuffers(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            sky_->Draw(camera);
            ++drawCalls_;
            break;
        case CameraClearFlags::SolidColor: {
            const Color& background = camera.backgroundColor();
            glClearColor(background.r, background.g, background.b, background.a);
            ClearBuffers(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Depth:
            ClearBuffers(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
}

void GlRenderer::ClearBuffers(unsigned bits) {
    glClear(bits);
    record_.AddClear(bits);
}

// Runs two passes over the same scene list, opaque and then transparent, keeping only draws whose
// layer the mask shows and whose bounds touch the view. The first pass sorts for few draw calls,
// the second for correct blending.
void GlRenderer::DrawMeshes(const Matrix4x4& viewProjection, const Vector3& eye, int cullingMask) {
    const auto planes = GeometryUtility::CalculateFrustumPlanes(viewProjection);
    lit_->Use();
    GlMatrix::SetUniform(lit_->Uniform("uViewProjection"), viewProjection);
    for (const bool transparent : {false, true}) {
        order_.clear();
        for (std::size_t i = 0; i < scene_.meshes.size(); ++i) {
            const MeshDraw& draw = scene_.meshes[i];
            if (draw.transparent == transparent && MaskShows(cullingMask, draw.layer) &&
                GeometryUtility::TestPlanesAABB(planes, draw.bounds))
                order_.push_back(i);
        }
        if (transparent) {
            // Keys are stored by scene index, not by place in order_, so they stay valid while
            // order_ is being sorted; only entries listed in order_ are fresh. Squared distances
            // sort like distances: 3 and 5 become 9 and 25, and 25 is drawn first.
            sortKeys_.resize(scene_.meshes.size());
            for (std::size_t index : order_)
                sortKeys_[index] = (scene_.meshes[index].bounds.center - eye).sqrMagnitude();
            // Farthest first; equally far ones in gathering order (a total order, so no sort buffer).
            std::sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
                return sortKeys_[a] != sortKeys_[b] ? sortKeys_[a] > sortKeys_[b] : a < b;
            });
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // Transparent surfaces are still tested against the opaque depth but do not write
            // their own, so one cannot hide another.
            glDepthMask(GL_FALSE);
        } else {
            std::sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
                return BatchBefore(scene_.meshes[a], scene_.meshes[b]);
            });
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        DrawOrder(true, *lit_);
    }
    // Leaves writes on and blending off for what follows, whichever pass ran last.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Joins neighbours only and never reorders, which keeps the back-to-front order of the transparent
// pass: A A B A becomes three draws, not two. The program must already be in use, as the uniforms
// go to the current one. Unshaded, it sets no uniforms, culling or textures, so the caller's state
// holds for the whole list.
void GlRenderer::DrawOrder(bool shaded, const GlProgram& program) {
    std::size_t first = 0;
    while (first < order_.size()) {
        std::size_t end = first + 1;
        while (end < order_.size() && SameBatch(scene_.meshes[order_[first]], scene_.meshes[order_[end]]))
            ++end;
        const MeshDraw& batch = scene_.meshes[order_[first]];
        if (shaded) {
            glUniform1i(program.Uniform("uLit"), batch.lit ? 1 : 0);
            // Sprites show from both sides; meshes from the front.
            if (batch.lit)
                glEnable(GL_CULL_FACE);
            else
                glDisable(GL_CULL_FACE);
            glUniform1i(program.Uniform("uWater"), batch.water ? 1 : 0);
            if (batch.water) {
                glUniform4f(program.Uniform("uWaveOffset"), batch.waves.x, batch.waves.y, batch.waves.z,
                            batch.waves.w);
                glActiveTexture(GL_TEXTURE2);
                glBindTexture(GL_TEXTURE_2D, textures_->Get(batch.reflection, frame_));
            }
            // Back to unit 0 after the water branch, or the main texture would replace the
            // reflection on unit 2.
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, textures_->Get(batch.texture, frame_));
        }
        DrawInstances(first, end);
        first = end;
    }
}

// Draws order_[first] up to but not including order_[end], which must be one batch: mesh and
// submesh are read from the first draw only. The vertex array reads from the shared instance
// buffer, so the buffer has to be filled before the draw call.
void GlRenderer::DrawInstances(std::size_t first, std::size_t end) {
    const MeshDraw& batch = scene_.meshes[order_[first]];
    const GlMeshCache::Entry& mesh = meshes_->Get(*batch.mesh, frame_);
    const GlMeshCache::Submesh& submesh = mesh.submeshes[static_cast<std::size_t>(batch.submesh)];
    if (submesh.indexCount == 0)
        return;
    // Each instance takes 20 floats, 16 for the matrix and 4 for the colour, so three instances
    // fill 60 floats or 240 bytes. The vector keeps its memory between draws.
    instances_.resize((end - first) * GlMeshCache::kInstanceFloats);
    float* out = instances_.data();
    for (std::size_t i = first; i < end; ++i, out += GlMeshCache::kInstanceFloats) {
        const MeshDraw& draw = scene_.meshes[order_[i]];
        GlMatrix::Write(draw.model, out);
        out[16] = draw.color.r;
        out[17] = draw.color.g;
        out[18] = draw.color.b;
        out[19] = draw.color.a;
    }
    const std::size_t instanceBytes = instances_.size() * sizeof(float);
    GlKept::FillStreamBuffer(instanceBuffer_, instanceBufferBytes_, instances_.data(), instanceBytes);
    glBindVertexArray(mesh.vertexArray);
    // With an index buffer bound, GL reads the pointer argument as an offset in bytes, not in
    // indices: firstIndex 36 becomes 144.
    const std::size_t firstIndexBytes = static_cast<std::size_t>(submesh.firstIndex) * sizeof(std::uint32_t);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(submesh.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndexBytes),
                            static_cast<GLsizei>(end - first));
    record_.AddDraw(GlFrameRecord::Call::ElementsInstanced, static_cast<int>(submesh.indexCount),
                    firstIndexBytes, static_cast<int>(end - first), instanceBuffer_, instances_.data(),
                    instanceBytes);
    // Unbound so that later attribute or index buffer bindings do not change this mesh's vertex
    // array.
    glBindVertexArray(0);
    ++drawCalls_;
}

// Lines and particles are tested against the scene's depth but do not write it. All lines go out
// in one untextured draw before the first particle system adds its squares, because both fill the
// same stream.
void GlRenderer::DrawStrips(const Camera& camera, const Matrix4x4& viewProjection, const Vector3& eye) {
    const Matrix4x4 worldToCamera = camera.worldToCameraMatrix();
    // The third row of the view matrix is the camera's z axis in world space. It points back at
    // the viewer, as the view looks down -z.
    const Vector3 towardCamera = worldToCamera.GetRow(2).xyz();
    for (const LineRenderer* line : scene_.lines) {
        if (MaskShows(camera.cullingMask(), line->gameObject().layer()))
            AddLine(*line, camera.orthographic() ? &towardCamera : nullptr, eye);
    }
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    DrawStream(viewProjection, nullptr, ParticleBlendMode::Alpha);
    for (const ParticleSystem* system : scene_.particles) {
        if (MaskShows(camera.cullingMask(), system->gameObject().layer()))
            DrawParticles(*system, worldToCamera, viewProjection);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Builds a square per particle from the camera's right and up axes, the first two rows of the view
// matrix, so it lies parallel to the picture plane. The size is the full edge: a size of 2 reaches
// 1 to each side of the centre.
void GlRenderer::DrawParticles(const ParticleSystem& system, const Matrix4x4& worldToCamera,
                               const Matrix4x4& viewProjection) {
    const Vector3 right = worldToCamera.GetRow(0).xyz();
    const Vector3 up = worldToCamera.GetRow(1).xyz();
    for (const Particle& particle : system.particles()) {
        const Vector3 across = right * (particle.size * 0.5f);
        const Vector3 along = up * (particle.size * 0.5f);
        const Vector3& centre = particle.position;
        stream_->AddQuad({centre - across - along, centre - across + along, centre + across + along,
                          centre + across - along},
                         {particle.color, particle.color, particle.color, particle.color});
    }
    DrawStream(viewProjection, system.render.texture.get(), system.render.blendMode);
}

void GlRenderer::DrawStream(const Matrix4x4& viewProjection, const Texture* texture,
                            ParticleBlendMode blend) {
    if (stream_->empty())
        return;
    // Additive adds the source, weighted by its alpha, to what is there, so overlaps grow
    // brighter; the other mode also fades what lies behind. Blending itself must already be
    // enabled, as DrawStrips does.
    glBlendFunc(GL_SRC_ALPHA, blend == ParticleBlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    stream_->Draw(*unlit_, viewProjection, textures_->Get(texture, frame_));
    ++drawCalls_;
}

// Adds one quad per segment, so n points give n - 1 quads. Each segment finds its own side vector,
// so the quads of neighbouring segments need not share corners at a bend.
void GlRenderer::AddLine(const LineRenderer& line, const Vector3* towardCamera, const Vector3& eye) {
    const int count = line.positionCount();
    if (count < 2)
        return;
    const Transform& place = line.transform();
    const auto at = [&](int i) {
        const Vector3& point = line.positions()[static_cast<std::size_t>(i)];
        return line.useWorldSpace ? point : place.TransformPoint(point);
    };
    // Colours run by point number, not by length: three points get 0, 0.5 and 1 however far apart
    // they are. The early return for fewer than two points also keeps this divisor from being
    // zero.
    const float last = static_cast<float>(count - 1);
    for (int i = 0; i + 1 < count; ++i) {
        const Vector3 from = at(i);
        const Vector3 to = at(i + 1);
        // A perspective view differs along the line, so each segment faces the eye from its own
        // midpoint; an orthographic view has one direction for all.
        const Vector3 view = towardCamera != nullptr ? *towardCamera : eye - (from + to) * 0.5f;
        // The cross product is at right angles to both the segment and the view, which turns the
        // flat of the strip to the camera. Half the width goes to each side.
        const Vector3 side = Vector3::Cross(to - from, view).normalized() * (line.width * 0.5f);
        const Color fromColor = Color::Lerp(line.startColor, line.endColor, static_cast<float>(i) / last);
        const Color toColor = Color::Lerp(line.startColor, line.endColor, static_cast<float>(i + 1) / last);
        stream_->AddQuad({from - side, to - side, to + side, from + side},
                         {fromColor, toColor, toColor, fromColor});
    }
}

// Reads the default framebuffer, so in a double-buffered context it belongs before the buffers are
// swapped, after which the back buffer's contents are undefined.
Bitmap GlRenderer::ReadFrame(int width, int height) const {
    Bitmap image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL's rows run from the bottom; a screen shows no transparency.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> swap(row);
    // Swaps rows from the outside in. With a height of 5, rows 0 and 4 and rows 1 and 3 change
    // places and the middle row stays; running over the full height would swap them all back.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* top = image.rgba.data() + row * y;
        std::uint8_t* bottom = image.rgba.data() + row * (height - 1 - y);
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    for (std::size_t alpha = 3; alpha < image.rgba.size(); alpha += 4)
        image.rgba[alpha] = 255;
    return image;
}

}  // namespace engine
