#pragma once

#include <string>
#include <vector>

/// Registers every template and the scene "Main" with the running engine. Returns the names of the templates
/// whose builders read the enemies' and skills' files, for `ContentCheck::Tuning`.
std::vector<std::string> RegisterContent();
