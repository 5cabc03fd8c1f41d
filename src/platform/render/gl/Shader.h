#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "platform/render/gl/GlObject.h"

/// The pair "shaders/<name>.vert" and ".frag". Each variant is compiled when it is first used.
class Shader {
public:
    static constexpr GLuint ViewUniformsBinding = 0;

    /// `featureNames` are the macros that choose a variant.
    explicit Shader(std::string shaderName, std::vector<std::string> featureNames = {})
        : name(std::move(shaderName)), features(std::move(featureNames)) {}
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// Makes current, and returns, the program with those features on. Throws `AssetError`.
    GLuint Use(std::initializer_list<bool> featuresOn = {});

private:
    GLuint Link(unsigned variant) const;

    std::string name;
    std::vector<std::string> features;
    std::map<unsigned, GLuint> programs;
};
