#pragma once

class Button;
class SceneObject;

/// The settings pop-up, which `opener` opens.
void BuildSettingsPanel(SceneObject& canvas, Button& opener);
