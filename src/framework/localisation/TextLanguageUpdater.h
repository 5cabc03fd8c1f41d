#pragma once

#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

class Text;

enum class TextName { Default };

/// Writes one text into its interface texts or, when it has none, into its world-space texts. A ";"
/// breaks the line; whatever follows a second one is dropped.
class TextLanguageUpdater : public GameComponent {
public:
    void OnEnable() override;
    void OnFirstFrame() override { UpdateText(); }

    /// Writes the name of `textName`.
    void UpdateText();
    /// Also sets the lines closer, and limits the size of interface texts that fit themselves.
    void SetNewTextContent(const std::string& str);

    TextName textName = TextName::Default;
    std::vector<Ref<Text>> texts;
    std::vector<Ref<Text>> textMeshes;

private:
    const std::vector<Ref<Text>>& Targets() const { return texts.empty() ? textMeshes : texts; }
    void Write(const std::string& content);
};
