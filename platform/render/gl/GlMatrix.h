#pragma once

#include "platform/core/math/Matrix4x4.h"

namespace engine {

// Matrices as GL reads them: sixteen floats, column after column.
class GlMatrix {
public:
    static void Write(const Matrix4x4& matrix, float* out);
    static void SetUniform(int location, const Matrix4x4& matrix);
};

}  // namespace engine
