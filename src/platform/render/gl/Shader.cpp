/*
 * Builds shader programs on demand and keeps one for each combination of features. `Use` packs the
 * feature flags into a number and looks it up; on a miss, `Link` assembles a preamble, compiles
 * both stages with it and connects the uniform block and samplers. Failures surface as
 * `AssetError` with the driver's log.
 */
#include "platform/render/gl/Shader.h"

#include <fmt/core.h>

#include "platform/core/Errors.h"
#include "platform/render/gl/DataTable.h"
#include "platform/storage/Assets.h"

namespace {

constexpr std::pair<const char*, TextureUnit> Samplers[] = {{"mainTexture", TextureUnit::Main},
                                                            {"detailTexture", TextureUnit::Detail},
                                                            {"shadowMap", TextureUnit::Shadow},
                                                            {"bones", TextureUnit::Bones},
                                                            {"shapes", TextureUnit::Shapes}};

/// Throws with the driver's log unless `object` has that status.
template <class GetStatus, class GetLog>
void Require(GLuint object, GLenum status, GetStatus getStatus, GetLog getLog, const std::string& file) {
    GLint holds = GL_FALSE;
    getStatus(object, status, &holds);
    if (holds) return;
    std::array<char, 1024> log{};
    getLog(object, log.size(), nullptr, log.data());
    throw AssetError(fmt::format("{}: {}", file, log.data()));
}

void Attach(GLuint program, GLenum stage, const std::string& preamble, const std::string& file) {
    const std::string source = preamble + "#line 1\n" + Assets::Read(file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lasts as long as the program.
    Require(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, file);
}

}  // namespace

Shader::~Shader() {
    for (const auto& [variant, program] : programs) glDeleteProgram(program);
}

GLuint Shader::Use(std::initializer_list<bool> featuresOn) {
    unsigned variant = 0;
    int feature = 0;
    // The first flag becomes bit 0: {true, false, true} gives 1 + 4 = 5. The order must therefore
    // be that of `features`, and flags left out at the end count as off.
    for (const bool on : featuresOn) variant |= unsigned{on} << feature++;

    auto found = programs.find(variant);
    // `Link` runs before the insertion, so a variant that throws leaves no entry and is tried
    // again next time.
    if (found == programs.end()) found = programs.emplace(variant, Link(variant)).first;
    glUseProgram(found->second);
    return found->second;
}

GLuint Shader::Link(unsigned variant) const {
    std::string preamble = fmt::format("#version 300 es\n#define TABLE_WIDTH {}\n", DataTable::Width);
    for (std::size_t feature = 0; feature < features.size(); ++feature) {
        if (variant >> feature & 1) preamble += fmt::format("#define {}\n", features[feature]);
    }
    preamble += Assets::Read("shaders/View.glsl");

    const std::string path = "shaders/" + name;
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, preamble, path + ".vert");
    Attach(program, GL_FRAGMENT_SHADER, preamble, path + ".frag");
    glLinkProgram(program);
    Require(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, path);

    // `glUniform1i` writes to the current program, so this one must be current first. A sampler
    // that the variant lacks has location -1, which the driver ignores.
    glUseProgram(program);
    glUniformBlockBinding(program, glGetUniformBlockIndex(program, "ViewUniforms"), ViewUniformsBinding);
    for (const auto& [sampler, unit] : Samplers)
        glUniform1i(glGetUniformLocation(program, sampler), static_cast<GLint>(unit));
    return program;
}
