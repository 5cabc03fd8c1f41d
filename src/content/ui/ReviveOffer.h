#pragma once

class SceneObject;

/// The panel that offers to revive a fallen base.
void BuildReviveOffer(SceneObject& canvas);
