/*
 * Owns the one display backend and passes two frame stages on to it. The hooks look the backend up
 * at each call, so they can stay in place when it is replaced or removed.
 */
#include "platform/display/Display.h"

#include "platform/core/loop/StageHook.h"

namespace engine {

namespace {

std::unique_ptr<DisplayBackend>& CurrentBackend() {
    static std::unique_ptr<DisplayBackend> backend;
    return backend;
}

void PollEvents() {
    if (auto& backend = CurrentBackend())
        backend->PollEvents();
}

void Render() {
    if (auto& backend = CurrentBackend())
        backend->Render();
}

}  // namespace

void Display::Use(std::unique_ptr<DisplayBackend> backend) {
    // The frame start's own hooks run before the input update.
    EnsureStageHook<&PollEvents>(FrameStage::FrameStart);
    EnsureStageHook<&Render>(FrameStage::Render);
    // Destroys the earlier backend right here; the new one is first called when a hook next runs.
    CurrentBackend() = std::move(backend);
}

void Display::UseHeadless() {
    CurrentBackend().reset();
}

DisplayBackend* Display::backend() {
    return CurrentBackend().get();
}

bool Display::closeRequested() {
    const auto& backend = CurrentBackend();
    return backend && backend->closeRequested();
}

}  // namespace engine
