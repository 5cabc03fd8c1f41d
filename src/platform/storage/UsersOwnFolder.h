#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>

/// Reads an environment variable as `std::getenv` does: null when it is not set.
using Environment = std::function<const char*(const char*)>;

/// Where the user's own saves go when no folder is given, by the convention for a user's data files:
/// `$XDG_DATA_HOME/Tetherspear`, or else `$HOME/.local/share/Tetherspear`. A variable that is empty counts as
/// unset, and so does an XDG_DATA_HOME that is not an absolute path, as the convention asks. Throws
/// `FolderUnusable`, with the reason, when neither gives a place, rather than settle on the working folder or
/// the root.
std::filesystem::path UsersOwnFolder(const Environment& environment = std::getenv);
