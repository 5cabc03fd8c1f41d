/*
 * Provides the framebuffers that drawing is directed into. A picture target knows only its sample
 * count after construction: its buffers get storage in `Resize`, so that has to come before
 * binding, copying or reading. The shadow map has a fixed size and is complete once constructed.
 */
#include "platform/render/gl/RenderTargets.h"

#include <stdexcept>

#include <fmt/core.h>

#include "platform/render/batching/SunView.h"

PictureTarget::PictureTarget(int samplesWanted) {
    glGetIntegerv(GL_MAX_SAMPLES, &samples);
    samples = std::min(samples, samplesWanted);
}

void PictureTarget::Resize(int newWidth, int newHeight) {
    // An unchanged size returns before any driver call.
    if (newWidth == width && newHeight == height) return;
    width = newWidth;
    height = newHeight;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("The graphics driver cannot draw at {}x{}.", width, height));
}

void PictureTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

void PictureTarget::CopyTo(GLuint destination, int left) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // Both rectangles have the same size, so nothing is scaled. OpenGL ES resolves a multisampled
    // source only if the rectangles coincide, which requires `left` to be 0.
    glBlitFramebuffer(0, 0, width, height, left, 0, left + width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap PictureTarget::Read() const {
    Bitmap bitmap(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // OpenGL returns the bottom row first, so rows trade places about the middle. With a height of
    // 5, rows 0 and 4 swap, then 1 and 3, and row 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + width, &bitmap.At(0, height - 1 - y));
    return bitmap;
}

ShadowMap::ShadowMap() {
    BindTexture(TextureUnit::Shadow, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, SunView::MapWidth, SunView::MapHeight);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // A lookup now yields the outcome of a depth comparison, and linear filtering blends outcomes
    // rather than depths.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

void ShadowMap::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, SunView::MapWidth, SunView::MapHeight);
}
