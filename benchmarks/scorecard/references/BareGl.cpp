/*
 * Links a small program, fills static buffers with triangles and draws them in one indexed call to
 * a multisampled target, which is then resolved into a second one. `Prepare` must run before
 * `Draw`: it leaves the vertex array, program, depth and culling state bound, and `Draw` sets none
 * of that again. Both targets take the screen's size once, in the constructor, so a later change
 * of size does not reach them.
 */
#include "references/BareGl.h"

#include <stdexcept>

#include "platform/input/Screen.h"

namespace {

constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 color;
out vec3 tint;
void main() {
    gl_Position = vec4(position, 1.0);
    tint = color;
})";

constexpr const char* FragmentShader = R"(#version 300 es
precision highp float;
in vec3 tint;
out vec4 pixel;
void main() {
    pixel = vec4(tint, 1.0);
})";

struct Vertex {
    Vec3 position;
    Vec3 color;
};

/// Sheets of square cells, two triangles each, from edge to edge of the screen.
struct Sheets {
    // Appends to what is there, so the indices start from `first`. Swapping the two steps reverses
    // the winding. With 2 columns and 1 row, cell 0 gives 0 1 4, 0 4 3 when facing, which is
    // counter-clockwise, and 0 3 4, 0 4 1 when not, which is culled.
    void Add(int columns, int rows, bool facing) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column <= columns; ++column) {
                const Vec2 share = Vec2(column, row) / Vec2(columns, rows);
                vertices.push_back({{share * 2.f - 1.f, 0}, {share, 1}});
            }
        }
        const std::uint32_t stride = columns + 1;
        const std::uint32_t along = facing ? 1 : stride;
        const std::uint32_t across = facing ? stride : 1;
        for (int cell = 0; cell < columns * rows; ++cell) {
            // A row has one vertex more than it has cells, so rows are a stride apart: with 2
            // columns, cell 2 starts at vertex 3.
            const std::uint32_t corner = first + cell / columns * stride + cell % columns;
            const std::uint32_t opposite = corner + along + across;
            indices.insert(indices.end(),
                           {corner, corner + along, opposite, corner, opposite, corner + across});
        }
    }

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader; GL keeps it while it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

BareGl::BareGl() {
    Attach(program, GL_VERTEX_SHADER, VertexShader);
    Attach(program, GL_FRAGMENT_SHADER, FragmentShader);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A stage that failed to compile also fails the link, so this one test covers both.
    if (!linked) throw std::runtime_error("The bare shader does not link.");
    multisampled.Resize(Screen::Width(), Screen::Height());
    picture.Resize(Screen::Width(), Screen::Height());
}

BareGl::~BareGl() {
    glDeleteProgram(program);
}

void BareGl::Prepare(int triangles) {
    // Two sheets of two triangles a cell make four. At 540x1170, 100000 triangles give 25000 cells
    // a sheet, 107 columns and 233 rows, so 99724 are drawn: rounding down loses a few.
    const int cellsPerSheet = triangles / 4;
    const int columns = static_cast<int>(std::sqrt(cellsPerSheet * Screen::Width() / Screen::Height()));
    Sheets sheets;
    for (const bool facing : {true, false}) sheets.Add(columns, cellsPerSheet / columns, facing);
    indexCount = static_cast<GLsizei>(sheets.indices.size());

    // The vertex array records the index buffer and the attribute pointers, so it is bound before
    // them.
    glBindVertexArray(layout);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices, sheets.indices, GL_STATIC_DRAW);
    FillBuffer(GL_ARRAY_BUFFER, vertices, sheets.vertices, GL_STATIC_DRAW);
    PointAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    PointAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, color));

    glUseProgram(program);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    // Waits here so that the first `Draw` does not pay for the uploads.
    glFinish();
}

void BareGl::Draw() {
    multisampled.Bind();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
    multisampled.CopyTo(picture);
    glFinish();
}
