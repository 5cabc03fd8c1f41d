#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Writes each sound's clip into `folder` as "<name>.wav", and beside it the picture of its spectrum that sox
/// draws, "<name>.png". A loop is written twice over, so that its seam can be heard and seen. Returns false
/// when a recipe is faulty; the others are written all the same.
bool WriteSounds(const std::filesystem::path& folder, const std::vector<std::string>& filters);
