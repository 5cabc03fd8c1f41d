#pragma once

class SceneObject;

/// The giant banner on the canvas, and the wave banner over the field.
void BuildBanners(SceneObject& canvas);
