#pragma once
// A GL buffer written anew every frame. Its storage is kept and only grows: a software rasteriser
// allocates fresh storage for every glBufferData, and a frame's worth of vertices each frame leaves the
// heap fragmented. Made and used with the GL context current.
#include <algorithm>
#include <cstddef>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

namespace eng {

struct GLStreamBuffer {
    GLuint id = 0;
    size_t capacity = 0;

    void Create() { glGenBuffers(1, &id); }
    void Delete() { glDeleteBuffers(1, &id), id = 0, capacity = 0; }
    // Binds the buffer to `target` and writes `bytes` of `data` at its start.
    void Fill(GLenum target, size_t bytes, const void* data) {
        glBindBuffer(target, id);
        if (bytes > capacity) {
            capacity = std::max(bytes, capacity + capacity / 2);
            glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
        }
        if (bytes) glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
    }
};

}  // namespace eng
