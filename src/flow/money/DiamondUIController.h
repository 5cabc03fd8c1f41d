#pragma once

#include "platform/scene/Component.h"

class Text;

/// The parts of a diamond counter, which the game does not show.
class DiamondUIController : public GameComponent {
public:
    Ref<Transform> diamondPoint;
    Ref<Text> diamondText;
};
