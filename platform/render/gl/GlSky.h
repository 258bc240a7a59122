#pragma once

#include <memory>

#include "platform/core/math/Color.h"

namespace engine {

class Camera;
class GlFrameRecord;
class GlProgram;

// The default procedural sky a camera that clears to the skybox draws behind its scene: by the direction
// of view, the tinted sky from the zenith down to a pale horizon, and below the horizon the ground colour,
// the sky and the ground meeting in a narrow band.
class GlSky {
public:
    // The default sky's colours, before its exposure.
    static constexpr Color kSkyTint{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr Color kGround{0.369f, 0.349f, 0.341f, 1.0f};
    static constexpr float kExposure = 1.3f;

    explicit GlSky(GlFrameRecord& record);
    ~GlSky();
    GlSky(const GlSky&) = delete;
    GlSky& operator=(const GlSky&) = delete;

    // Fills the bound target's viewport with the sky as the camera sees it; leaves depth as it was.
    void Draw(const Camera& camera) const;

private:
    GlFrameRecord& record_;
    std::unique_ptr<GlProgram> program_;
    int clipToDirection_ = -1;
    unsigned vertexArray_ = 0;
};

}  // namespace engine
