#pragma once

#include "platform/scene/Component.h"

namespace Ui {

/// On the backdrop of a panel, which is shown and hidden with it: the panel is heard opening and closing.
class PanelSound final : public GameComponent {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Ui
