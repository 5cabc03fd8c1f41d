/*
 * Picks the saves' folder from the environment, trying XDG_DATA_HOME before HOME and throwing when
 * neither will do. It only builds the path and creates nothing on the disk.
 */
#include "platform/storage/UsersOwnFolder.h"

#include <string_view>

#include <fmt/core.h>

#include "platform/storage/FolderLock.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view FolderName = "Tetherspear";

/// The variable's value, or an empty path when it is unset or empty.
fs::path Variable(const Environment& environment, const char* name) {
    const char* value = environment(name);
    // A path must not be built from a null pointer, so an unset variable becomes an empty path.
    return value ? fs::path(value) : fs::path();
}

}  // namespace

fs::path UsersOwnFolder(const Environment& environment) {
    // An empty path isn't absolute, so unset, empty and relative values all fall through to HOME.
    // "/data" gives "/data/Tetherspear".
    if (const fs::path data = Variable(environment, "XDG_DATA_HOME"); data.is_absolute())
        return data / FolderName;
    const fs::path home = Variable(environment, "HOME");
    if (home.empty()) {
        throw FolderUnusable(
            "The saves have no folder: neither XDG_DATA_HOME nor HOME names one. Choose one with "
            "--data-dir.");
    }
    if (!home.is_absolute()) {
        throw FolderUnusable(fmt::format(
            "The saves have no folder: HOME ({}) is not an absolute path. Choose one with --data-dir.",
            home.string()));
    }
    return home / ".local" / "share" / FolderName;
}
