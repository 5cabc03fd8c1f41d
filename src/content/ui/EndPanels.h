#pragma once

class SceneObject;

/// The titles and panels of a won chapter and of a failed wave.
void BuildEndPanels(SceneObject& canvas);
