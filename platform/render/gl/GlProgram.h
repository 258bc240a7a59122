#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// A linked GL shader program of a vertex and a fragment stage (GLSL 3.30 core). Throws the renderer's
// InitError with the driver's log when a stage does not compile or the program does not link.
class GlProgram {
public:
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    // The location of a uniform; -1 (which GL ignores) for one the program does not use. Asked of the
    // driver once a name: every frame sets the same uniforms again.
    int Uniform(const char* name) const;

private:
    unsigned id_;
    mutable std::vector<std::pair<std::string, int>> locations_;
};

}  // namespace engine
