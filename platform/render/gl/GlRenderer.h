#pragma once

#include <memory>
#include <stdexcept>

#include "platform/render/images/Image.h"

namespace engine {

// Draws the world's render data with OpenGL 3.3 core into the current context's default framebuffer.
// It keeps its GPU copies between frames; make it after the context is current and drop it before.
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

    // One frame of a drawable of width x height pixels: every enabled camera, then the canvases.
    void DrawFrame(int width, int height);
    // What the last frame left in the default framebuffer.
    Image ReadFrame(int width, int height) const;
};

}  // namespace engine
