#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

/// One slot under the swinging arrow. It sits on the slot's text.
class DynamicRewardMultiplier : public GameComponent {
public:
    int Multiplier() const { return multiplier; }
    void SetMultiplier(int value) {
        multiplier = value;
        GetComponent<Text>()->text = "x" + std::to_string(value);
    }

private:
    int multiplier = 0;
};
