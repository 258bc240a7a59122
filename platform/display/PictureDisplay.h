#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/display/DisplayBackend.h"
#include "platform/display/GlWindow.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/images/Bitmap.h"

namespace engine {

// The display of a run that ends in a picture file: a hidden window of the picture's size whose renderer
// draws only the frame it is asked for, so the run costs little more than a headless one. Nobody is heard.
class PictureDisplay final : public DisplayBackend {
public:
    // The picture's size is the screen's. Throws GlWindow::OpenError or GlRenderer::InitError, one line each.
    static std::unique_ptr<PictureDisplay> Open(int width, int height);

    // The next frame's render stage draws the picture.
    void DrawNextFrame() { drawNext_ = true; }
    // The last picture drawn, or, when none was asked for, the world as it stands now.
    const Bitmap& Picture();
    // Writes Picture(); throws Bitmap::FileError.
    void WritePicture(const std::filesystem::path& file);

    void PollEvents() override;
    void Render() override;

private:
    PictureDisplay(std::unique_ptr<GlWindow> window, int width, int height);
    void Draw();

    std::unique_ptr<GlWindow> window_;
    // Needs the window's context: made after it and dropped before.
    GlRenderer renderer_;
    int width_;
    int height_;
    bool drawNext_ = false;
    std::optional<Bitmap> picture_;
};

}  // namespace engine
