#pragma once

namespace engine {

// The depth texture the main light's shadow is drawn into, read back with depth comparison (2 x 2
// filtered) by the lit shader.
class GlShadowMap {
public:
    static constexpr int kSize = 1024;

    GlShadowMap();
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // Binds it as the framebuffer, over its whole size, cleared to the far plane.
    void BindForDrawing() const;
    unsigned texture() const { return texture_; }

private:
    unsigned texture_ = 0;
    unsigned framebuffer_ = 0;
};

}  // namespace engine
