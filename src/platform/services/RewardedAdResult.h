#pragma once

/// How a rewarded advertisement ended. Only `Finished` earns the reward.
enum class RewardedAdResult { Failed, Skipped, Finished };
