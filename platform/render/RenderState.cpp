/*
 * Creates the one program-wide render state on the first call of Get and ties its Reset to the
 * engine's resets.
 */
#include "platform/render/RenderState.h"

#include <utility>

#include "platform/core/loop/Engine.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/materials/RenderTexture.h"

namespace engine {

RenderState& RenderState::Get() {
    // Never destroyed: objects that outlive the program's statics may still read it.
    static RenderState* state = new RenderState;
    return *state;
}

RenderState::RenderState() {
    // The hook can hold this pointer because the state is never destroyed.
    Engine::Get().AddResetHook([this] { Reset(); });
}

// renderRecordsMade_ is left alone, so the total keeps growing across resets and a reader's last
// seen count stays comparable.
void RenderState::Reset() {
    invertCulling = false;
    globalVectors.clear();
    ambientLight = kDefaultAmbientLight;
    currentCamera = {};
    renderRecords_.clear();
}

void RenderState::AddRenderRecord(CameraRenderRecord record) {
    renderRecords_.push_back(std::move(record));
    ++renderRecordsMade_;
    // The 257th record pushes out the oldest, while the total still reads 257.
    if (renderRecords_.size() > kMaxRenderRecords)
        renderRecords_.pop_front();
}

}  // namespace engine
