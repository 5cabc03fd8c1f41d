#pragma once

class SceneObject;

/// What stands in for advertisements: a card over all that `canvas` holds so far, and a strip that fills
/// `bannerArea`.
void BuildAdPlaceholders(SceneObject& canvas, SceneObject& bannerArea);
