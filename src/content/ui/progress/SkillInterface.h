#pragma once

class SceneObject;

/// The experience bar, the skill slots and the level-up panel, each in the group kept for it, and the
/// chapter's skill save that ties them together.
void BuildSkillInterface(SceneObject& experienceArea, SceneObject& slotColumn, SceneObject& panels);
