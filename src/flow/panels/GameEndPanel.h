#pragma once

#include <array>

#include "framework/scene/Singleton.h"

class Text;

/// Closes a won chapter or a failed wave: a title, perhaps an interstitial, then a panel that counts up the
/// scene's kills and money.
class GameEndPanel : public Singleton<GameEndPanel> {
public:
    enum class PanelType { GameWin, GameFail };

    void OnFirstFrame() override;

    Ref<SceneObject>& Panel(PanelType type) { return panels[static_cast<int>(type)]; }

    std::array<Ref<SceneObject>, 2> panels;  ///< By `PanelType`.
    Ref<Transform> winText;
    Ref<Transform> loseText;
    std::vector<Ref<Text>> killInfoTexts;

private:
    void ShowTitle(const Ref<Transform>& title, PanelType type);
    void OnTitleShown(PanelType type);
    void OpenPanel(PanelType type);
};
