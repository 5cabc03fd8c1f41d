#pragma once

class SceneObject;

/// How much of the bottom of the victory card the reward takes.
inline constexpr float ChapterRewardHeight = 720;

/// The reward multiplier on the victory card, and its coin shower over the card's panel.
void BuildChapterReward(SceneObject& card);
void RegisterRewardCoin();
