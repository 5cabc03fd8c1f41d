#pragma once

#include "platform/scene/Component.h"

/// The gem that a money holder drops. On the interface one unit of its model is 100 to 150 canvas units.
class Diamond : public GameComponent {
public:
    /// Jumps onto the interface and flies to the money counter, where it pays `changeMoney` times the
    /// Income upgrade and is destroyed.
    void DiamondFly(int changeMoney);
};
