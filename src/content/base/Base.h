#pragma once

/// Adds the defended base, and the yard that it stands in, to the scene.
void BuildBase();
