#pragma once

#include <list>

#include "platform/scene/Component.h"

class DrawList;

/// A component that shows something. While it runs, it is asked to draw for every camera whose culling
/// mask holds its object's layer, in the order the components were added. A run without pictures never asks.
class Drawable : public Component {
public:
    Drawable();
    ~Drawable() override;

    /// Submits what it shows, placed by `Transform::DrawMatrix`. It must not change the game's state.
    virtual void Draw(DrawList& list) = 0;

private:
    std::list<Drawable*>::iterator entry;
};
