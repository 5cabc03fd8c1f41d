#pragma once

/// The long-lived services and the store-review request. They wake before everything else in the scene.
void BuildServices();
