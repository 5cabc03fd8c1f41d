#include "platform/render/gl/DataTable.h"

#include <bit>

void DataTable::Fill(std::span<const Vec4> values) {
    const int fullRows = static_cast<int>(values.size() / Width);
    const int rest = static_cast<int>(values.size() % Width);
    Bind();
    SetSampling(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
    // Always a power of two, because a driver may compile its shaders anew for a size that is not.
    const auto rows = static_cast<GLsizei>(std::bit_ceil(fullRows + 1u));
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, Width, rows, 0, GL_RGBA, GL_FLOAT, nullptr);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Width, fullRows, GL_RGBA, GL_FLOAT, values.data());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, fullRows, rest, 1, GL_RGBA, GL_FLOAT, values.last(rest).data());
}
