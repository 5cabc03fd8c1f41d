#pragma once

// The headers of this folder expose GL, so only its own files and the window include them.

#include <span>

#include <GLES3/gl3.h>

/// Owns one GL object of the kind that the two functions make and delete.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &name); }
    ~GlObject() { Delete(1, &name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// Each of the shaders' samplers always reads the same unit.
enum class TextureUnit { Main, Detail, Shadow, Bones, Shapes };

inline void BindTexture(TextureUnit unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

/// For the texture last bound.
inline void SetSampling(GLint whenShrunk, GLint whenEnlarged, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, whenShrunk);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, whenEnlarged);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

/// Binds `buffer` and replaces its contents.
template <class Items>
void FillBuffer(GLenum target, GLuint buffer, const Items& items, GLenum usage) {
    const auto bytes = std::as_bytes(std::span(items));
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

/// GL takes offsets into a buffer as pointers.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// Feeds a shader input with floats from the bound array buffer.
inline void PointAttribute(GLuint location, GLint floats, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride, BufferOffset(offset));
}

inline void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}
