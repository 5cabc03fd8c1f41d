#pragma once

#include <map>
#include <string>

#include "platform/core/EngineService.h"
#include "platform/scene/Templates.h"

/// The engine's store behind `Templates`.
class TemplateRegistry : public EngineService<TemplateRegistry> {
public:
    /// Throws `AssetError` for an unknown name.
    void BuildScene(const std::string& name) const;

    std::map<std::string, TemplateBuilder> templates;
    std::map<std::string, std::function<void()>> scenes;
};
