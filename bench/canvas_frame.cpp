// A screen of canvas UI drawn by the GL renderer through SDL's off-screen driver (EGL on llvmpipe) at
// 1280 x 720: 400 images of one sprite sheet, sliced, tiled and filled by each fill method, in two
// scroll views (one cut by a rect mask, one by a stencil mask) under a canvas group at half alpha.
// BM_CanvasFrame is one frame of the renderer (gathering the canvases, filling each graphic's mesh,
// issuing its batched draws, then glFinish). Prints the time per frame, the draws per frame and the
// allocations per steady frame (goal 0). Run it on two cores: taskset -c 0,1
// build/release/bin/bench_canvas_frame.
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/CountingAllocator.h"
#include "bench/RatioReporter.h"
#include "platform/core/app/Screen.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/object/GameObject.h"
#include "platform/display/GlWindow.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/materials/Texture.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/Sprite.h"
#include "platform/ui/masks/Mask.h"
#include "platform/ui/masks/RectMask2D.h"

namespace {

using engine::Image;
using engine::Vector2;

constexpr int kCanvasWidth = 1280;
constexpr int kCanvasHeight = 720;
constexpr int kImagesPerView = 200;
const char* const kCanvasFrameName = "BM_CanvasFrame";

std::unique_ptr<engine::GlWindow> canvasWindow;
std::unique_ptr<engine::GlRenderer> canvasRenderer;
std::shared_ptr<engine::Sprite> sheetSprite;
int drawsPerFrame = 0;
double allocationsPerFrame = 0.0;

engine::GameObject& MakeElement(engine::GameObject& parent, Vector2 corner, Vector2 size) {
    auto object = engine::GameObject::Create("Element");
    auto& area = engine::RectTransform::Require(*object);
    area.SetParent(&parent.transform(), false);
    area.SetInsetAndSizeFromParentEdge(engine::RectTransform::Edge::Left, corner.x, size.x);
    area.SetInsetAndSizeFromParentEdge(engine::RectTransform::Edge::Bottom, corner.y, size.y);
    return *object;
}

// A scroll view's viewport at `left` with rows of images of every type, hanging out of it.
engine::GameObject& MakeScrollView(engine::GameObject& canvas, float left) {
    engine::GameObject& viewport = MakeElement(canvas, {left, 60.0f}, {600.0f, 600.0f});
    viewport.AddComponent<Image>();
    engine::GameObject& content = MakeElement(viewport, {0.0f, -200.0f}, {600.0f, 1000.0f});
    for (int i = 0; i < kImagesPerView; ++i) {
        auto& icon =
            *MakeElement(content, {static_cast<float>(i % 10) * 60.0f, static_cast<float>(i / 10) * 50.0f},
                         {56.0f, 46.0f})
                 .AddComponent<Image>();
        icon.SetSprite(sheetSprite.get());
        icon.SetType(static_cast<Image::Type>(i % 4));
        icon.SetFillMethod(static_cast<Image::FillMethod>(i % 5));
        icon.SetFillAmount(0.7f);
    }
    return viewport;
}

void MakeScreen() {
    std::vector<std::uint8_t> pixels(64 * 64 * 4, 255);
    auto sheet = engine::Texture::Create("Sheet", 64, 64);
    sheet->SetPixels(std::move(pixels));
    sheetSprite =
        engine::Sprite::Create("Button", sheet, {0.0f, 0.0f, 32.0f, 32.0f}, {8.0f, 8.0f, 8.0f, 8.0f});
    auto canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    MakeScrollView(*canvas, 20.0f).AddComponent<engine::RectMask2D>();
    MakeScrollView(*canvas, 660.0f).AddComponent<engine::Mask>();
    engine::Canvas::ForceUpdateCanvases();
}

void BM_CanvasFrame(benchmark::State& state) {
    // The first frames upload the texture and grow the kept lists; a steady frame reuses them.
    for (int frame = 0; frame < 3; ++frame)
        canvasRenderer->DrawFrame(kCanvasWidth, kCanvasHeight);
    glFinish();
    // With BENCH_TRACE_ALLOCATIONS set, prints where a steady frame allocates.
    bench::TraceAllocations(true);
    canvasRenderer->DrawFrame(kCanvasWidth, kCanvasHeight);
    bench::TraceAllocations(false);
    const long long before = bench::allocationCount.load();
    for (auto _ : state) {
        canvasRenderer->DrawFrame(kCanvasWidth, kCanvasHeight);
        glFinish();
    }
    allocationsPerFrame =
        static_cast<double>(bench::allocationCount.load() - before) / static_cast<double>(state.iterations());
    drawsPerFrame = canvasRenderer->drawCalls();
    state.counters["draws"] = drawsPerFrame;
    state.counters["allocations"] = allocationsPerFrame;
}
BENCHMARK(BM_CanvasFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Engine::Get().Reset();
    engine::Screen::SetResolution(kCanvasWidth, kCanvasHeight, false);
    engine::GlWindowOptions options;
    options.width = kCanvasWidth;
    options.height = kCanvasHeight;
    options.hidden = true;
    int status = EXIT_FAILURE;
    try {
        canvasWindow = engine::GlWindow::Open(options);
        canvasRenderer = std::make_unique<engine::GlRenderer>();
        MakeScreen();
        status =
            brenloch::bench::RunAndReport(argc, argv, [](const brenloch::bench::RatioReporter& reporter) {
                if (!reporter.Has(kCanvasFrameName))
                    return;
                std::printf(
                    "a canvas of %d images drawn at %d x %d: %.2f ms per frame on llvmpipe; %d draws per "
                    "frame; "
                    "%.1f allocations per steady frame (goal 0)\n",
                    2 * kImagesPerView, kCanvasWidth, kCanvasHeight,
                    reporter.Nanoseconds(kCanvasFrameName) / 1e6, drawsPerFrame, allocationsPerFrame);
            });
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cannot draw: %s\n", error.what());
    }
    canvasRenderer.reset();
    canvasWindow.reset();
    engine::Engine::Get().Reset();
    return status;
}
