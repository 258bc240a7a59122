/*
 * Refills a buffer from its start and leaves it bound; the caller keeps one capacity per buffer,
 * which must match that buffer's real storage.
 */
#define GL_GLEXT_PROTOTYPES
#include "platform/render/gl/GlKept.h"

#include <GL/gl.h>

namespace engine {

void GlKept::FillStreamBuffer(unsigned buffer, std::size_t& capacityBytes, const void* data,
                              std::size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    if (bytes > capacityBytes) {
        capacityBytes = bytes;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace engine
