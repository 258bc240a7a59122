/*
 * Logs clears and draws by reading the GL state back from the context. AddClear and AddDraw both
 * begin with CurrentState and then add what is particular to the call, so they have to run while
 * the program, vertex array and targets of that call are still bound. Streamed bytes of all draws
 * go into one shared array, and each step notes its own range there. Outside a recording both
 * return before making any GL query.
 */
#define GL_GLEXT_PROTOTYPES
#include "platform/render/gl/GlFrameRecord.h"

#include <GL/gl.h>

#include <algorithm>

namespace engine {
namespace {

// The matrices the renderer's programs draw through, one to a program.
constexpr const char* kDrawMatrices[] = {"uViewProjection", "uClipToDirection"};

struct DrawUniform {
    const char* name;
    bool integer;
    int size;
};
// A uniform's position here is its index in Step::uniforms. An entry fewer than kDrawUniforms
// would leave a null name for glGetUniformLocation.
constexpr DrawUniform kDrawUniformNames[GlFrameRecord::kDrawUniforms] = {
    {"uLit", true, 1},       {"uClip", true, 1},      {"uAlphaClip", true, 1},
    {"uClipRect", false, 4}, {"uSoftness", false, 2},
};

void ReadUniform(unsigned program, const DrawUniform& named, GlFrameRecord::Uniform& uniform) {
    uniform.location = glGetUniformLocation(program, named.name);
    uniform.integer = named.integer;
    uniform.size = named.size;
    // A location of -1 means the program has no active uniform of that name; reading it would
    // raise a GL error, so the values stay zero.
    if (uniform.location < 0)
        return;
    // Uniform::ints has room for one value, so an integer entry in the table must have size 1,
    // while a float one may have up to 4.
    if (named.integer)
        glGetUniformiv(program, uniform.location, uniform.ints);
    else
        glGetUniformfv(program, uniform.location, uniform.floats);
}

struct SwitchQuery {
    GlFrameRecord::Switch bit;
    GLenum capability;
};
constexpr SwitchQuery kEnabledSwitches[] = {
    {GlFrameRecord::kDepthTest, GL_DEPTH_TEST},     {GlFrameRecord::kBlend, GL_BLEND},
    {GlFrameRecord::kCullFace, GL_CULL_FACE},       {GlFrameRecord::kPolygonOffset, GL_POLYGON_OFFSET_FILL},
    {GlFrameRecord::kStencilTest, GL_STENCIL_TEST}, {GlFrameRecord::kScissorTest, GL_SCISSOR_TEST},
};

unsigned Binding(GLenum binding) {
    GLint name = 0;
    glGetIntegerv(binding, &name);
    return static_cast<unsigned>(name);
}

unsigned TextureOnUnitZero() {
    GLint active = GL_TEXTURE0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    // The 2D binding belongs to the active unit, so unit 0 is selected for the query and the
    // former unit is put back, leaving the state as the renderer set it.
    glActiveTexture(GL_TEXTURE0);
    const unsigned texture = Binding(GL_TEXTURE_BINDING_2D);
    glActiveTexture(static_cast<GLenum>(active));
    return texture;
}

std::uint32_t Switches() {
    std::uint32_t switches = 0;
    for (const SwitchQuery& query : kEnabledSwitches) {
        if (glIsEnabled(query.capability) == GL_TRUE)
            switches |= query.bit;
    }
    GLboolean depthWrite = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
    if (depthWrite == GL_TRUE)
        switches |= GlFrameRecord::kDepthWrite;
    GLboolean colorWrite[4] = {};
    glGetBooleanv(GL_COLOR_WRITEMASK, colorWrite);
    // The query fills four channels, but red alone decides the switch.
    if (colorWrite[0] == GL_TRUE)
        switches |= GlFrameRecord::kColorWrite;
    return switches;
}

}  // namespace

void GlFrameRecord::Start() {
    // Steps and uploads are emptied together, because the steps hold offsets into the uploads.
    steps_.clear();
    uploads_.clear();
    recording_ = true;
}

GlFrameRecord::Step GlFrameRecord::CurrentState(Call call) const {
    Step step;
    step.call = call;
    step.framebuffer = Binding(GL_DRAW_FRAMEBUFFER_BINDING);
    glGetIntegerv(GL_VIEWPORT, step.viewport);
    glGetIntegerv(GL_SCISSOR_BOX, step.scissor);
    step.switches = Switches();
    return step;
}

void GlFrameRecord::AddClear(unsigned bits) {
    if (!recording_)
        return;
    Step step = CurrentState(Call::Clear);
    step.clearBits = bits;
    glGetFloatv(GL_COLOR_CLEAR_VALUE, step.clearColor);
    steps_.push_back(step);
}

void GlFrameRecord::AddDraw(Call call, int count, std::size_t firstIndexBytes, int instances,
                            unsigned uploadBuffer, const void* data, std::size_t bytes) {
    if (!recording_)
        return;
    Step step = CurrentState(call);
    step.program = Binding(GL_CURRENT_PROGRAM);
    for (const char* name : kDrawMatrices) {
        step.matrixLocation = glGetUniformLocation(step.program, name);
        // The first name the program knows is used. When it knows neither, the last lookup leaves
        // the location at -1 and the matrix at zero.
        if (step.matrixLocation >= 0) {
            glGetUniformfv(step.program, step.matrixLocation, step.matrix);
            break;
        }
    }
    for (int i = 0; i < kDrawUniforms; ++i)
        ReadUniform(step.program, kDrawUniformNames[i], step.uniforms[i]);
    step.vertexArray = Binding(GL_VERTEX_ARRAY_BINDING);
    step.texture = TextureOnUnitZero();
    step.count = count;
    step.firstIndexBytes = firstIndexBytes;
    step.instances = instances;
    step.uploadBuffer = uploadBuffer;
    // The offset is taken before the bytes are appended: after a first upload of 48 bytes, the
    // next one starts at 48. An offset stays valid when the vector reallocates, as a pointer would
    // not.
    step.uploadOffset = uploads_.size();
    step.uploadBytes = bytes;
    if (bytes > 0) {
        const auto* from = static_cast<const unsigned char*>(data);
        uploads_.insert(uploads_.end(), from, from + bytes);
    }
    steps_.push_back(step);
}

int GlFrameRecord::draws() const {
    return static_cast<int>(std::count_if(steps_.begin(), steps_.end(),
                                          [](const Step& step) { return step.call != Call::Clear; }));
}

}  // namespace engine
