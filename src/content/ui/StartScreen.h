#pragma once

class SceneObject;

/// The title and how to play, on a start button that covers the whole screen.
void BuildStartScreen(SceneObject& canvas);
