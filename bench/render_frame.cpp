// Level 1 drawn by the GL renderer through SDL's off-screen driver (EGL on llvmpipe) at 1280 x 720, once
// the addressable scene Scenes/Level1 of the bundled content has loaded and settled. BM_RendererFrame is
// one frame of the renderer (gathering the scene, sorting, making the strips and the canvas's meshes,
// uploading and issuing its draws, then glFinish); BM_BareGlFrame is a bare GL loop that issues the same
// frame with raw GL and nothing gathered: the steps the renderer's frame record lists (the clears and the
// draws of every pass, the shadow map's included, each with its framebuffer, viewport, switches, program
// and view matrix, vertex array, texture and the same bytes streamed into the same buffer), changing only
// the state that differs from the step before. Prints the renderer's time per frame over the bare loop's
// (goal <= 1.2) in CPU time of the whole process (the main thread and llvmpipe's threads, which draw the
// pixels) and of the main thread alone, the draws per frame, the allocations per steady frame (goal 0)
// and the frames per second on llvmpipe (a GPU is faster). Run it on two cores:
// taskset -c 0,1 build/release/bin/bench_render_frame.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bench/BundledPlayer.h"
#include "bench/CountingAllocator.h"
#include "bench/RatioReporter.h"
#include "platform/content/Addressables.h"
#include "platform/core/app/Screen.h"
#include "platform/core/loop/Engine.h"
#include "platform/display/GlWindow.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/gl/GlFrameRecord.h"
#include "platform/render/gl/GlRenderer.h"
#include "src/foundation/save/SaveStore.h"

namespace {

using Step = engine::GlFrameRecord::Step;

constexpr int kRenderWidth = 1280;
constexpr int kRenderHeight = 720;
constexpr int kRenderLoadFrameLimit = 600;
constexpr int kRenderSettleFrames = 30;
const char* const kRenderScene = "Scenes/Level1";
// Each is measured over this many frames (the benchmarks' names below say it too): the main thread waits
// out most of a frame, so a run bound by its CPU time would take minutes, and a run of a few frames bound
// by the process's is too noisy.
constexpr int kMeasuredFrames = 20;
// On the CPU time of the whole process (llvmpipe's threads draw the pixels), and of the main thread alone.
const char* const kRendererFrameName = "BM_RendererFrame/iterations:20/process_time";
const char* const kBareFrameName = "BM_BareGlFrame/iterations:20/process_time";
const char* const kRendererMainThreadName = "BM_RendererFrame/iterations:20";
const char* const kBareMainThreadName = "BM_BareGlFrame/iterations:20";

struct SwitchCapability {
    std::uint32_t bit;
    GLenum capability;
};
constexpr SwitchCapability kCapabilities[] = {
    {engine::GlFrameRecord::kDepthTest, GL_DEPTH_TEST},
    {engine::GlFrameRecord::kBlend, GL_BLEND},
    {engine::GlFrameRecord::kCullFace, GL_CULL_FACE},
    {engine::GlFrameRecord::kPolygonOffset, GL_POLYGON_OFFSET_FILL},
    {engine::GlFrameRecord::kStencilTest, GL_STENCIL_TEST},
    {engine::GlFrameRecord::kScissorTest, GL_SCISSOR_TEST},
};

std::unique_ptr<engine::GlWindow> renderWindow;
std::unique_ptr<engine::GlRenderer> renderer;
engine::GlFrameRecord frameRecord;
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
    renderer->RecordNextFrame();
    renderer->DrawFrame(kRenderWidth, kRenderHeight);
    frameRecord = renderer->lastRecord();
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
BENCHMARK(BM_RendererFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kMeasuredFrames)
    ->MeasureProcessCPUTime();
BENCHMARK(BM_RendererFrame)->Unit(benchmark::kMillisecond)->Iterations(kMeasuredFrames);

void ApplySwitches(std::uint32_t switches) {
    for (const SwitchCapability& switchCapability : kCapabilities) {
        if ((switches & switchCapability.bit) != 0)
            glEnable(switchCapability.capability);
        else
            glDisable(switchCapability.capability);
    }
    glDepthMask((switches & engine::GlFrameRecord::kDepthWrite) != 0 ? GL_TRUE : GL_FALSE);
    const GLboolean colors = (switches & engine::GlFrameRecord::kColorWrite) != 0 ? GL_TRUE : GL_FALSE;
    glColorMask(colors, colors, colors, colors);
}

// The target, viewport, scissor and switches of `step`, set where they differ from `before`'s.
void ApplyPassState(const Step& step, const Step* before) {
    if (before == nullptr || before->framebuffer != step.framebuffer)
        glBindFramebuffer(GL_FRAMEBUFFER, step.framebuffer);
    if (before == nullptr || !std::equal(step.viewport, step.viewport + 4, before->viewport))
        glViewport(step.viewport[0], step.viewport[1], step.viewport[2], step.viewport[3]);
    if (before == nullptr || !std::equal(step.scissor, step.scissor + 4, before->scissor))
        glScissor(step.scissor[0], step.scissor[1], step.scissor[2], step.scissor[3]);
    if (before == nullptr || before->switches != step.switches)
        ApplySwitches(step.switches);
}

void SetUniform(const engine::GlFrameRecord::Uniform& uniform) {
    if (uniform.location < 0)
        return;
    if (uniform.integer)
        glUniform1i(uniform.location, uniform.ints[0]);
    else if (uniform.size == 4)
        glUniform4fv(uniform.location, 1, uniform.floats);
    else
        glUniform2fv(uniform.location, 1, uniform.floats);
}

void IssueDraw(const Step& step, const Step* before, const unsigned char* uploads) {
    if (before == nullptr || before->program != step.program)
        glUseProgram(step.program);
    if (step.matrixLocation >= 0)
        glUniformMatrix4fv(step.matrixLocation, 1, GL_FALSE, step.matrix);
    for (const engine::GlFrameRecord::Uniform& uniform : step.uniforms)
        SetUniform(uniform);
    if (before == nullptr || before->texture != step.texture)
        glBindTexture(GL_TEXTURE_2D, step.texture);
    glBindVertexArray(step.vertexArray);
    if (step.uploadBuffer != 0) {
        glBindBuffer(GL_ARRAY_BUFFER, step.uploadBuffer);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(step.uploadBytes),
                        uploads + step.uploadOffset);
    }
    if (step.call == engine::GlFrameRecord::Call::Arrays)
        glDrawArrays(GL_TRIANGLES, 0, step.count);
    else
        glDrawElementsInstanced(GL_TRIANGLES, step.count, GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(step.firstIndexBytes), step.instances);
}

// The recorded frame issued with raw GL.
void BM_BareGlFrame(benchmark::State& state) {
    const unsigned char* uploads = frameRecord.uploads().data();
    glActiveTexture(GL_TEXTURE0);
    for (auto _ : state) {
        const Step* before = nullptr;
        for (const Step& step : frameRecord.steps()) {
            ApplyPassState(step, before);
            if (step.call == engine::GlFrameRecord::Call::Clear) {
                glClearColor(step.clearColor[0], step.clearColor[1], step.clearColor[2], step.clearColor[3]);
                glClear(step.clearBits);
            } else {
                IssueDraw(step, before, uploads);
            }
            before = &step;
        }
        glBindVertexArray(0);
        glFinish();
    }
    state.counters["draws"] = frameRecord.draws();
}
BENCHMARK(BM_BareGlFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kMeasuredFrames)
    ->MeasureProcessCPUTime();
BENCHMARK(BM_BareGlFrame)->Unit(benchmark::kMillisecond)->Iterations(kMeasuredFrames);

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
            status = brenloch::bench::RunAndReport(
                argc, argv,
                [](const brenloch::bench::RatioReporter& reporter) {
                    if (!reporter.Has(kRendererFrameName, kBareFrameName) ||
                        !reporter.Has(kRendererMainThreadName, kBareMainThreadName))
                        return;
                    std::printf(
                        "level 1 drawn at %d x %d: renderer CPU time %.2f of a bare GL loop's issuing the "
                        "same "
                        "frame (goal <= 1.2), %.2f on the main thread alone; %d draws per frame; %.1f "
                        "allocations per steady frame (goal 0); %.1f frames per second on llvmpipe\n",
                        kRenderWidth, kRenderHeight, reporter.Ratio(kRendererFrameName, kBareFrameName),
                        reporter.Ratio(kRendererMainThreadName, kBareMainThreadName), drawsPerFrame,
                        allocationsPerFrame, 1e9 / reporter.RealNanoseconds(kRendererFrameName));
                },
                brenloch::bench::RatioReporter::Clock::kCpu);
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
