#pragma once

class SceneObject;

/// The bright wake that a prong leaves on its way out.
void AddSpearStreak(SceneObject& tip);
