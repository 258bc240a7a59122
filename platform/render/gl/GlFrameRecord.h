#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// What one frame of the renderer did on the device, in order, as a frame debugger lists it: each clear and
// each draw with the GL state it ran in (target, viewport and scissor, program and its view matrix, vertex
// array, texture, the switches of depth, blending, culling and masks) and the bytes it streamed into a
// buffer first. Only a frame asked for is recorded; recording changes nothing that is drawn.
class GlFrameRecord {
public:
    enum class Call { Clear, Arrays, ElementsInstanced };
    // The switches a step ran with.
    enum Switch : std::uint32_t {
        kDepthTest = 1u << 0,
        kDepthWrite = 1u << 1,
        kBlend = 1u << 2,
        kCullFace = 1u << 3,
        kPolygonOffset = 1u << 4,
        kStencilTest = 1u << 5,
        kColorWrite = 1u << 6,
        kScissorTest = 1u << 7,
    };
    // A uniform the renderer sets before a draw, besides the view matrix: an int or up to four floats.
    struct Uniform {
        int location = -1;
        bool integer = false;
        int size = 1;
        int ints[1] = {};
        float floats[4] = {};
    };
    // The uniforms of kDrawUniforms: whether a mesh is lit, a canvas graphic's cut and its mask's shape.
    static constexpr int kDrawUniforms = 5;

    struct Step {
        Call call = Call::Clear;
        unsigned framebuffer = 0;
        int viewport[4] = {};
        int scissor[4] = {};
        std::uint32_t switches = 0;
        // A clear's buffers and colour.
        unsigned clearBits = 0;
        float clearColor[4] = {};
        // A draw's program, with the location (-1 for none) and value of the matrix it draws through.
        unsigned program = 0;
        int matrixLocation = -1;
        float matrix[16] = {};
        // Those of the program's draw uniforms it has (a location of -1 for the others).
        Uniform uniforms[kDrawUniforms];
        unsigned vertexArray = 0;
        unsigned texture = 0;
        // Vertices (Arrays) or indices from the byte offset `firstIndexBytes` (ElementsInstanced).
        int count = 0;
        std::size_t firstIndexBytes = 0;
        int instances = 1;
        // The array buffer filled before the draw (0 for none) with `uploadBytes` from `uploadOffset` in
        // uploads().
        unsigned uploadBuffer = 0;
        std::size_t uploadOffset = 0;
        std::size_t uploadBytes = 0;
    };

    // Records from now until Stop, starting empty.
    void Start();
    void Stop() { recording_ = false; }
    bool recording() const { return recording_; }

    // After a glClear of `bits`.
    void AddClear(unsigned bits);
    // After a draw whose array buffer `uploadBuffer` was filled with `bytes` of `data` before it.
    void AddDraw(Call call, int count, std::size_t firstIndexBytes, int instances, unsigned uploadBuffer = 0,
                 const void* data = nullptr, std::size_t bytes = 0);

    const std::vector<Step>& steps() const { return steps_; }
    const std::vector<unsigned char>& uploads() const { return uploads_; }
    // The draws recorded (steps that are not clears).
    int draws() const;

private:
    Step CurrentState(Call call) const;

    bool recording_ = false;
    std::vector<Step> steps_;
    std::vector<unsigned char> uploads_;
};

}  // namespace engine
