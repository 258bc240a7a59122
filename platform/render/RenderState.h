#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "platform/core/math/Color.h"
#include "platform/core/math/Vector4.h"
#include "platform/core/object/Ref.h"
#include "platform/render/camera/CameraRenderRecord.h"

namespace engine {

class Camera;

// The state that headless rendering keeps between calls, for the whole program: the invert-culling
// switch, the global shader vectors, the ambient light, the camera rendering at the moment and the record of
// the latest camera renders. An engine reset starts it fresh.
class RenderState {
public:
    // The oldest render records go beyond this many.
    static constexpr std::size_t kMaxRenderRecords = 256;
    static constexpr Color kDefaultAmbientLight{0.212f, 0.227f, 0.259f, 1.0f};

    static RenderState& Get();

    bool invertCulling = false;
    std::map<std::string, Vector4, std::less<>> globalVectors;
    Color ambientLight = kDefaultAmbientLight;
    Ref<Camera> currentCamera;

    const std::deque<CameraRenderRecord>& renderRecords() const { return renderRecords_; }
    void AddRenderRecord(CameraRenderRecord record);
    void ClearRenderRecords() { renderRecords_.clear(); }
    // How many render records were ever added (the oldest may be gone), so a drawer can tell which are new.
    std::uint64_t renderRecordsMade() const { return renderRecordsMade_; }

private:
    RenderState();
    void Reset();

    std::deque<CameraRenderRecord> renderRecords_;
    std::uint64_t renderRecordsMade_ = 0;
};

}  // namespace engine
