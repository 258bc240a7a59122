#define GL_GLEXT_PROTOTYPES
#include "platform/render/gl/GlSky.h"

#include <GL/gl.h>

#include "platform/core/math/Matrix4x4.h"
#include "platform/core/math/Vector4.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/gl/GlFrameRecord.h"
#include "platform/render/gl/GlMatrix.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlShaders.h"

namespace engine {
namespace {

// How much of the light each colour keeps on its way through the air, straight up and along the horizon:
// the zenith deep blue, the horizon pale; the tint scales both, grey (0.5) keeping them as they are.
constexpr Color kZenithScatter{0.16f, 0.34f, 0.64f, 1.0f};
constexpr Color kHorizonScatter{0.62f, 0.68f, 0.74f, 1.0f};

void SetColor(const GlProgram& program, const char* name, const Color& color) {
    glUniform3f(program.Uniform(name), color.r, color.g, color.b);
}

Color Tinted(const Color& scatter) {
    return scatter * (GlSky::kSkyTint * 2.0f) * GlSky::kExposure;
}

}  // namespace

GlSky::GlSky(GlFrameRecord& record)
    : record_(record),
      program_(std::make_unique<GlProgram>(GlShaders::kSkyVertex, GlShaders::kSkyFragment)),
      clipToDirection_(program_->Uniform("uClipToDirection")) {
    glGenVertexArrays(1, &vertexArray_);
    program_->Use();
    SetColor(*program_, "uZenith", Tinted(kZenithScatter));
    SetColor(*program_, "uHorizon", Tinted(kHorizonScatter));
    SetColor(*program_, "uGround", kGround * kExposure);
}

GlSky::~GlSky() {
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlSky::Draw(const Camera& camera) const {
    // Seen from the camera's place, so only its turn counts.
    Matrix4x4 turn = camera.worldToCameraMatrix();
    turn.SetColumn(3, {0.0f, 0.0f, 0.0f, 1.0f});
    program_->Use();
    GlMatrix::SetUniform(clipToDirection_, (camera.projectionMatrix() * turn).inverse());
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    record_.AddDraw(GlFrameRecord::Call::Arrays, 3, 0, 1);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine
