#pragma once

#include "platform/scene/Component.h"

class Button;
class Text;

/// The parts of a button that would pay diamonds for an advertisement. It has no behaviour, and no scene
/// holds one.
class FreeDiamondRWButton : public GameComponent {
public:
    Ref<Transform> diamondPoint;
    Ref<Text> diamondCountText;
    Ref<Button> freeDiamondButton;
};
