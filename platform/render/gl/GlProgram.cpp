/*
 * Builds a GL program from two shader sources and hands out its uniform locations. The constructor
 * compiles both stages, links them and turns a refusal by the driver into an InitError carrying
 * its log. A constructor that throws never reaches the destructor, so each failing path deletes
 * the GL objects made so far.
 */
#define GL_GLEXT_PROTOTYPES
#include "platform/render/gl/GlProgram.h"

#include <GL/gl.h>

#include <string>

#include "platform/render/gl/GlRenderer.h"

namespace engine {
namespace {

std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The length GL reports counts the closing zero and is 0 when there is no log; one byte then
    // still gives a valid empty string.
    std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    // Going through c_str() cuts the text at the closing zero, which would otherwise stay inside
    // the string.
    return log.c_str();
}

GLuint CompileStage(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        const std::string log = ShaderLog(shader);
        glDeleteShader(shader);
        throw GlRenderer::InitError(std::string("the GL driver does not compile the renderer's ") +
                                    (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log);
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) : id_(glCreateProgram()) {
    const GLuint vertex = CompileStage(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = CompileStage(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vertex);
        glDeleteProgram(id_);
        throw;
    }
    glAttachShader(id_, vertex);
    glAttachShader(id_, fragment);
    glLinkProgram(id_);
    // An attached shader is only marked for deletion here and goes with the program, so the
    // failing link below has just the program to delete.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        char log[1024] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        glDeleteProgram(id_);
        throw GlRenderer::InitError(std::string("the GL driver does not link the renderer's shaders: ") +
                                    log);
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(id_);
}

void GlProgram::Use() const {
    glUseProgram(id_);
}

int GlProgram::Uniform(const char* name) const {
    // Searched in order; a location of -1 is remembered too, so an unused name is not asked for
    // again.
    for (const auto& [known, location] : locations_) {
        if (known == name)
            return location;
    }
    const int location = glGetUniformLocation(id_, name);
    locations_.emplace_back(name, location);
    return location;
}

}  // namespace engine
