#pragma once

namespace engine {

// The renderer's GLSL 3.30 core sources. The attribute locations are GlMeshCache's.
struct GlShaders {
    // Meshes and sprites: the instance's model matrix and tint, the main texture, and (when uLit is set)
    // the ambient light and up to kMaxLights lights, the one at uShadowLight darkened by the shadow map.
    static const char* const kLitVertex;
    static const char* const kLitFragment;
    static constexpr int kMaxLights = 8;
    // Depth from the main light for its shadow map.
    static const char* const kShadowVertex;
    static const char* const kShadowFragment;
    // CPU-made triangles: position, colour and texture coordinates; the position's x and y go on to the
    // fragment stage.
    static const char* const kUnlitVertex;
    static const char* const kUnlitFragment;
    // Canvas graphics, after the unlit vertex stage: cut to a rectangle of the canvas.
    static const char* const kCanvasFragment;
    // The sky: one triangle over the viewport at the far plane; each pixel's direction of view from
    // uClipToDirection (clip space to world directions), its colour from uZenith, uHorizon and uGround.
    static const char* const kSkyVertex;
    static const char* const kSkyFragment;
};

}  // namespace engine
