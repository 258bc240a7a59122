/*
 * Flattens a matrix column by column, so row 1 of column 3 lands at index 13 and no transpose is
 * asked for. SetUniform writes to the program currently in use.
 */
#define GL_GLEXT_PROTOTYPES
#include "platform/render/gl/GlMatrix.h"

#include <GL/gl.h>

namespace engine {

void GlMatrix::Write(const Matrix4x4& matrix, float* out) {
    for (int column = 0; column < 4; ++column) {
        const Vector4 values = matrix.GetColumn(column);
        out[column * 4 + 0] = values.x;
        out[column * 4 + 1] = values.y;
        out[column * 4 + 2] = values.z;
        out[column * 4 + 3] = values.w;
    }
}

void GlMatrix::SetUniform(int location, const Matrix4x4& matrix) {
    float values[16];
    Write(matrix, values);
    glUniformMatrix4fv(location, 1, GL_FALSE, values);
}

}  // namespace engine
