/*
 * Finds the editor's own state folder from the environment and builds the settings dump's path
 * inside it, creating that folder for the owner alone the first time it is needed. Both functions
 * return an empty string when no usable location exists, and callers then skip the dump.
 */
#include "document/state_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/format/settings_dump.h"

namespace {

namespace fs = std::filesystem;

// An environment variable that names an absolute path; empty otherwise.
fs::path absolutePathFrom(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset or empty variable counts as absent, and so does a relative path (next line):
    // HOME=foo gives an empty result.
    if (value == nullptr || *value == 0) return {};
    const fs::path path(value);
    return path.is_absolute() ? path : fs::path();
}

}  // namespace

std::string StateFolder() {
    fs::path base = absolutePathFrom("XDG_STATE_HOME");
    if (base.empty()) {
        const fs::path home = absolutePathFrom("HOME");
        if (home.empty()) return {};
        base = home / ".local" / "state";
    }
    return (base / "tavrino").string();
}

std::string SettingsDumpPath() {
    const fs::path folder = StateFolder();
    if (folder.empty()) return {};
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        // A folder that cannot be made leaves the dump path empty; a failure to set its
        // permissions does not.
        if (!fs::create_directories(folder, ec)) return {};
        // What the program keeps for itself is the user's alone.
        fs::permissions(folder, fs::perms::owner_all, ec);
    }
    return (folder / kSettingsDumpFile).string();
}
