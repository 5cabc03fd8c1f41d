#pragma once

#include "platform/scene/Component.h"

/// Sits on an end panel's `Button`, and leaves the scene when it is clicked.
class GameEndButtonController : public GameComponent {
public:
    enum class ButtonType { NextButton, RetryButton };

    void OnFirstFrame() override;

    ButtonType type = ButtonType::NextButton;

private:
    void OnClick() const;
};
