// Level 1 drawn by the GL renderer through SDL's off-screen driver (EGL on llvmpipe) at 1280 x 720, once
// the addressable scene Scenes/Level1 of the bundled content has loaded and settled. BM_RendererFrame is
// one frame of the renderer (gathering the scene, sorting, uploading and issuing its draws, then
// glFinish); BM_BareGlFrame is a bare GL loop that issues as many draws, each with the same state changes
// (program, texture, a filled stream buffer, vertex array), of the same shaders. Prints the renderer's CPU
// time per frame over the bare loop's (goal <= 1.2), the draws per frame, the allocations per steady
// frame (goal 0) and the frames per second on llvmpipe (a GPU is faster). Run it on two cores:
// taskset -c 0,1 build/release/bin/bench_render_frame.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/BundledPlayer.h"
#include "bench/CountingAllocator.h"
#include "bench/RatioReporter.h"
#include "platform/content/Addressables.h"
#include "platform/core/app/Screen.h"
#include "platform/core/loop/Engine.h"
#include "platform/display/GlWindow.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/GlShaders.h"
#include "src/foundation/save/SaveStore.h"

namespace {

constexpr int kRenderWidth = 1280;
constexpr int kRenderHeight = 720;
constexpr int kRenderLoadFrameLimit = 600;
constexpr int kRenderSettleFrames = 30;
// Floats a bare draw uploads: two rectangles of six vertices of nine floats, as a canvas draw does.
constexpr int kBareDrawFloats = 2 * 6 * 9;
const char* const kRenderScene = "Scenes/Level1";
const char* const kRendererFrameName = "BM_RendererFrame";
const char* const kBareFrameName = "BM_BareGlFrame";

std::unique_ptr<engine::GlWindow> renderWindow;
std::unique_ptr<engine::GlRenderer> renderer;
int drawsPerFrame = 0;
double allocationsPerFrame = 0.0;

bool LoadLevel() {
    brenloch::SaveStore::DeleteAll();
    auto handle = engine::Addressables::LoadSceneAsync(kRenderScene);
    engine::Engine& engine = engine::Engine::Get();
    for (int frame = 0; frame < kRenderLoadFrameLimit && !handle.isDone(); ++frame)
        engine.loop().RunFrame();
    for (int frame = 0; frame < kRenderSettleFrames; ++frame)
        engine.loop().RunFrame();
    return handle.isDone() && handle.Status() == engine::AsyncOperationStatus::Succeeded;
}

void BM_RendererFrame(benchmark::State& state) {
    // The first frames upload the meshes and textures; a steady frame reuses them.
    for (int frame = 0; frame < 3; ++frame)
        renderer->DrawFrame(kRenderWidth, kRenderHeight);
    glFinish();
    // With BENCH_TRACE_ALLOCATIONS set, prints where a steady frame allocates.
    bench::TraceAllocations(true);
    renderer->DrawFrame(kRenderWidth, kRenderHeight);
    bench::TraceAllocations(false);
    const long long before = bench::allocationCount.load();
    for (auto _ : state) {
        renderer->DrawFrame(kRenderWidth, kRenderHeight);
        glFinish();
    }
    allocationsPerFrame =
        static_cast<double>(bench::allocationCount.load() - before) / static_cast<double>(state.iterations());
    drawsPerFrame = renderer->drawCalls();
    state.counters["draws"] = drawsPerFrame;
    state.counters["allocations"] = allocationsPerFrame;
}
BENCHMARK(BM_RendererFrame)->Unit(benchmark::kMillisecond);

// The same number of draws as the renderer's frame, each with its own program, texture, buffer fill and
// vertex array.
void BM_BareGlFrame(benchmark::State& state) {
    const engine::GlProgram program(engine::GlShaders::kUnlitVertex, engine::GlShaders::kUnlitFragment);
    GLuint vertexArray = 0;
    GLuint buffer = 0;
    GLuint texture = 0;
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &buffer);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const unsigned char white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, kBareDrawFloats * sizeof(float), nullptr, GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 9 * sizeof(float), nullptr);
    const std::vector<float> vertices(kBareDrawFloats, 0.5f);
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const int draws = drawsPerFrame > 0 ? drawsPerFrame : 1;
    for (auto _ : state) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, kRenderWidth, kRenderHeight);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (int draw = 0; draw < draws; ++draw) {
            program.Use();
            glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, identity);
            glBindTexture(GL_TEXTURE_2D, texture);
            glBindVertexArray(vertexArray);
            glBindBuffer(GL_ARRAY_BUFFER, buffer);
            glBufferSubData(GL_ARRAY_BUFFER, 0, kBareDrawFloats * sizeof(float), vertices.data());
            glDrawArrays(GL_TRIANGLES, 0, kBareDrawFloats / 9);
        }
        glFinish();
    }
    glDeleteTextures(1, &texture);
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vertexArray);
}
BENCHMARK(BM_BareGlFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    char folderTemplate[] = "/tmp/bench-render-frame-XXXXXX";
    const char* data = mkdtemp(folderTemplate);
    if (data == nullptr)
        return EXIT_FAILURE;
    brenloch::bench::SetUpBundledPlayer(data);
    engine::Screen::SetResolution(kRenderWidth, kRenderHeight, false);
    engine::GlWindowOptions options;
    options.width = kRenderWidth;
    options.height = kRenderHeight;
    options.hidden = true;
    int status = EXIT_FAILURE;
    try {
        renderWindow = engine::GlWindow::Open(options);
        renderer = std::make_unique<engine::GlRenderer>();
        if (!LoadLevel()) {
            std::fprintf(stderr, "level 1 did not load\n");
        } else {
            status =
                brenloch::bench::RunAndReport(argc, argv, [](const brenloch::bench::RatioReporter& reporter) {
                    if (!reporter.Has(kRendererFrameName, kBareFrameName))
                        return;
                    std::printf(
                        "level 1 drawn at %d x %d: renderer CPU time %.2f of a bare GL loop's (goal <= 1.2); "
                        "%d draws per frame; %.1f allocations per steady frame (goal 0); %.1f frames per "
                        "second on llvmpipe\n",
                        kRenderWidth, kRenderHeight, reporter.Ratio(kRendererFrameName, kBareFrameName),
                        drawsPerFrame, allocationsPerFrame, 1e9 / reporter.Nanoseconds(kRendererFrameName));
                });
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cannot draw: %s\n", error.what());
    }
    renderer.reset();
    renderWindow.reset();
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(data);
    return status;
}
